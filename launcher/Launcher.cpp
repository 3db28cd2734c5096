/*
 * Starts the program. It derives the core library's path from the program's own path, loads the
 * library, resolves its four entries and calls startup, init, run and teardown in that order. A
 * start without arguments gets the word "zof" for a windowed name and "help" otherwise. Any
 * failure prints a code through reportFailure and ends the process: 10 for an unknown own path,
 * 101 for a library that does not load, 102 to 105 for a missing entry, or an entry's own non-zero
 * result.
 */
#include "Launcher.h"
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include "Platform.h"

namespace launcher {

// Only the suffix changes between platforms; the base name "libnexa." is added where paths and
// messages are built.
const char* const LibrarySuffix = "so";
const char* const CriticalPrefix = "A critical error occurred while starting TALVO: ";

namespace {
// The order matters: index i fills a fixed context field and gives the failure code 102 + i when
// it is missing.
const char* const EntryNames[4] = {"talvo_startup", "talvo_init", "talvo_run", "talvo_teardown"};

bool endsWith(const std::string& s, const std::string& tail)
{
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}
} // namespace

std::string pathFromBuffer(const char* buf, int count)
{
    // A count of PathBufferSize means readOwnPath filled the whole buffer and the path may be cut;
    // the empty result makes runLauncher stop with code 10.
    if (count < 1 || count >= PathBufferSize)
        return std::string();
    return std::string(buf, static_cast<std::size_t>(count));
}

std::string executablePath()
{
    char buf[PathBufferSize];
    int n = readOwnPath(buf);
    return pathFromBuffer(buf, n);
}

bool isWindowed(const std::string& path, int argc)
{
    std::string lower(path);
    for (char& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // Only a start without arguments is windowed, and only the end of the path is tested.
    return argc == 1 && (endsWith(lower, "talvow") || endsWith(lower, "talvow.exe"));
}

std::string coreLibraryPath(const std::string& programPath, const std::string& suffix)
{
    // Either separator counts, and the one found is reused in the built path, so
    // "D:\Apps/talvo.exe" gives "D:\Apps/../lib/libnexa.dll".
    const std::string::size_type pos = programPath.find_last_of("/\\");
    // A bare program name lies in the current directory.
    const char sep = pos == std::string::npos ? '/' : programPath[pos];
    const std::string rel = std::string("lib") + sep + "libnexa." + suffix;
    if (pos == std::string::npos)
        return std::string("..") + sep + rel;
    // Only the three characters before the separator are compared, with case:
    // "/opt/talvo/bin/talvo" gives "/opt/talvo/lib/libnexa.so", "C:\Talvo\cabin\talvo.exe" gives
    // "C:\Talvo\calib\libnexa.dll", and "BIN" goes to the next line.
    if (pos >= 3 && programPath.compare(pos - 3, 3, "bin") == 0)
        return programPath.substr(0, pos - 3) + rel;
    // Any other folder is left by "..", so "C:\Talvo\talvo.exe" gives
    // "C:\Talvo\..\lib\libnexa.dll".
    return programPath.substr(0, pos + 1) + ".." + sep + rel;
}

const char* formatLastError(int number, const char* text)
{
    static char buffer[256];
    // snprintf writes at most 255 characters and the terminator. The buffer is static, so each
    // call replaces the text of the last one.
    std::snprintf(buffer, sizeof buffer, "<%d>: %s", number, text ? text : "");
    buffer[255] = '\0';
    return buffer;
}

const char* lastErrorText()
{
    int number = 0;
    std::string text;
    lastError(number, text);
    // The system text is first read into a buffer of its own size.
    char local[256];
    std::snprintf(local, sizeof local, "%s", text.c_str());
    return formatLastError(number, local);
}

std::string loadFailureLine(
    const std::string& libraryPath, const std::string& suffix, const std::string& errorText)
{
    return std::string(CriticalPrefix) + "Could not load libnexa." + suffix + " from " +
        libraryPath + " (" + errorText + ") :-(";
}

std::string resolveFailureLine(
    const char* name, const std::string& suffix, const std::string& errorText)
{
    return std::string(CriticalPrefix) + "Could not resolve symbol " + name + " in libnexa." +
        suffix + " (" + errorText + ") :-(";
}

std::string failureReportText(int code)
{
    return "TALVO Error Code: " + std::to_string(code) + "\n";
}

int processExitCode(int code)
{
    // An exit status keeps only its low 8 bits. 256 would read as 0, so it becomes 1; 257 is kept
    // and reads as 1.
    if (code != 0 && (code & 0xFF) == 0)
        return 1;
    return code;
}

int loadCoreLibrary(LauncherContext& ctx, const std::string& libraryPath, int argc, char** argv)
{
    ctx.module = loadLibrary(libraryPath);
    if (!ctx.module) {
        if (ctx.err) {
            const std::string error = lastErrorText();
            *ctx.err << loadFailureLine(libraryPath, LibrarySuffix, error) << std::endl;
        }
        return 101;
    }
    void* entries[4];
    // All four entries are looked up before any is checked, so each missing entry gets its own
    // line on the error stream.
    for (int i = 0; i < 4; ++i) {
        entries[i] = resolveSymbol(ctx.module, EntryNames[i]);
        if (!entries[i] && ctx.err) {
            const std::string error = lastErrorText();
            *ctx.err << resolveFailureLine(EntryNames[i], LibrarySuffix, error) << std::endl;
        }
    }
    ctx.startup = reinterpret_cast<StartupFn>(entries[0]);
    ctx.init = reinterpret_cast<EntryFn>(entries[1]);
    ctx.run = reinterpret_cast<EntryFn>(entries[2]);
    ctx.teardown = reinterpret_cast<EntryFn>(entries[3]);
    // The first missing entry in order decides the code. startup is called only when all four
    // exist, and its result is the result of this function.
    if (!ctx.startup)
        return 102;
    if (!ctx.init)
        return 103;
    if (!ctx.run)
        return 104;
    if (!ctx.teardown)
        return 105;
    return ctx.startup(argc, argv, ctx.out, ctx.err);
}

void reportFailure(LauncherContext& ctx, int code)
{
    const std::string text = failureReportText(code);
    if (ctx.useMessageBox) {
        showMessageBox(text.c_str(), "TALVO Application Error");
    } else if (ctx.err) {
        *ctx.err << text;
        ctx.err->flush();
    }
    // reportFailure never returns, so no later entry is called and the library is not freed.
    std::exit(processExitCode(code));
}

int runLauncher(int argc, char** argv)
{
    LauncherContext ctx;
    ctx.out = &std::cout;
    ctx.err = &std::cerr;

    const std::string path = executablePath();
    if (path.empty()) {
        std::cerr << CriticalPrefix << "Could not locate path to TALVO executable :-(" << std::endl;
        std::exit(10);
    }

    // The rewritten vector lives until the process ends, in static storage
    // that nothing frees or destroys while the core library may still read it.
    static char zofWord[] = "zof";
    static char helpWord[] = "help";
    static char* defaultArgs[3];
    // Only a start with no arguments can use the message box. With arguments, useMessageBox stays
    // false and failures go to the error stream.
    if (argc == 1) {
        ctx.useMessageBox = isWindowed(path, argc);
        defaultArgs[0] = argv[0];
        defaultArgs[1] = ctx.useMessageBox ? zofWord : helpWord;
        defaultArgs[2] = nullptr;
        argv = defaultArgs;
        argc = 2;
    }

    const std::string libraryPath = coreLibraryPath(path, LibrarySuffix);
    int code = loadCoreLibrary(ctx, libraryPath, argc, argv);
    if (code != 0)
        reportFailure(ctx, code);
    // Each entry runs only after the one before it returned 0.
    for (EntryFn entry : {ctx.init, ctx.run, ctx.teardown}) {
        code = entry();
        if (code != 0)
            reportFailure(ctx, code);
    }
    freeLibrary(ctx.module);
    ctx.module = nullptr;
    return 0;
}

} // namespace launcher
