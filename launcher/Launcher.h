#pragma once
#include <iosfwd>
#include <string>

// The start-up program: finds the core library beside its own installation,
// supplies a default command word, calls the core library's four start-up
// entries in order and turns every failure into a message and an exit code.
namespace launcher {

using StartupFn = int (*)(int, char**, std::ostream*, std::ostream*);
using EntryFn = int (*)();

struct LauncherContext
{
    StartupFn startup = nullptr;
    EntryFn init = nullptr;
    EntryFn run = nullptr;
    EntryFn teardown = nullptr;
    void* module = nullptr;
    std::ostream* out = nullptr;
    std::ostream* err = nullptr;
    bool useMessageBox = false;
};

// The platform's library suffix, written apart from the base name.
extern const char* const LibrarySuffix;
extern const char* const CriticalPrefix;

// The own path from the characters read into the path buffer: a count of
// 1 to PathBufferSize - 1 gives the path, 0 (failure) and PathBufferSize
// (cut) the empty path.
std::string pathFromBuffer(const char* buf, int count);
// The running program's full path, or empty.
std::string executablePath();

// True when the lower-cased path ends in "talvow" or "talvow.exe" and the
// program got no arguments.
bool isWindowed(const std::string& path, int argc);

// The core library's path derived from the program's path.
std::string coreLibraryPath(const std::string& programPath, const std::string& suffix);

// "<number>: <text>" in one static buffer of 256 bytes, cut at 255.
const char* formatLastError(int number, const char* text);
const char* lastErrorText();

std::string loadFailureLine(
    const std::string& libraryPath, const std::string& suffix, const std::string& errorText);
std::string resolveFailureLine(
    const char* name, const std::string& suffix, const std::string& errorText);
std::string failureReportText(int code);

// The process exit code for a failure code: the code itself, or 1 when a
// non-zero code would read as success through its low 8 bits.
int processExitCode(int code);

int loadCoreLibrary(LauncherContext& ctx, const std::string& libraryPath, int argc, char** argv);
[[noreturn]] void reportFailure(LauncherContext& ctx, int code);

// The whole road of one run; returns 0 or ends the process.
int runLauncher(int argc, char** argv);

} // namespace launcher
