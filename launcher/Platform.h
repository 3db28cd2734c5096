#pragma once
#include <climits>
#include <string>

// The few operating-system services the launcher uses, behind one seam.
namespace launcher {

// Size of the own-path buffer: the system's path limit and the terminator,
// so that an installation under any path the system can name starts.
constexpr int PathBufferSize = PATH_MAX + 1;

// Reads the running program's path into buf (PathBufferSize bytes) and
// returns the number of characters read, 0 on failure, PathBufferSize when
// the path did not fit.
int readOwnPath(char* buf);

void* loadLibrary(const std::string& path);
void* resolveSymbol(void* module, const char* name);
void freeLibrary(void* module);

// The error number and system text of the last failed call of the three
// above (or of the last C library call). text is empty when there is none.
void lastError(int& number, std::string& text);

// Shows a failure to the user. The default writes title and text to the
// error stream; it never blocks and needs no display.
using MessageBoxFn = void (*)(const char* text, const char* title);
void setMessageBox(MessageBoxFn fn);
void showMessageBox(const char* text, const char* title);

} // namespace launcher
