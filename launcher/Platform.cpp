/*
 * Implements the launcher's system services on POSIX with readlink and the dynamic loader. For
 * lastError it keeps the errno and the loader text of the last failed load or lookup. Failure
 * messages go through a function that can be replaced and by default writes to standard error.
 */
#include "Platform.h"
#include <dlfcn.h>
#include <unistd.h>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace launcher {

namespace {
int gErrno = 0;
std::string gErrorText;

void remember()
{
    gErrno = errno;
    const char* e = dlerror();
    gErrorText = e ? e : "";
}

void defaultMessageBox(const char* text, const char* title)
{
    std::fprintf(stderr, "%s: %s", title, text);
    std::fflush(stderr);
}

MessageBoxFn gMessageBox = &defaultMessageBox;
} // namespace

int readOwnPath(char* buf)
{
    // readlink does not add a terminator and returns at most PathBufferSize, so a full buffer is
    // reported as cut.
    ssize_t n = readlink("/proc/self/exe", buf, PathBufferSize);
    if (n <= 0) {
        buf[0] = '\0';
        return 0;
    }
    if (n >= PathBufferSize) {
        buf[PathBufferSize - 1] = '\0';
        return PathBufferSize;
    }
    buf[n] = '\0';
    return static_cast<int>(n);
}

void* loadLibrary(const std::string& path)
{
    errno = 0;
    // Old loader text is cleared first, so remember sees only this call's error.
    dlerror();
    void* h = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!h)
        remember();
    return h;
}

void* resolveSymbol(void* module, const char* name)
{
    errno = 0;
    dlerror();
    void* p = dlsym(module, name);
    if (!p)
        remember();
    return p;
}

void freeLibrary(void* module)
{
    if (module)
        dlclose(module);
}

void lastError(int& number, std::string& text)
{
    number = gErrno;
    text = gErrorText;
}

void setMessageBox(MessageBoxFn fn)
{
    gMessageBox = fn ? fn : &defaultMessageBox;
}
void showMessageBox(const char* text, const char* title)
{
    gMessageBox(text, title);
}

} // namespace launcher
