// Reading large CSRML files: files of 10,000 to 100,000 small subgraphs, one
// subgraph with a 50 MB nick, and files of 100,000, 1,000,000 and 4,000,000
// one-atom subgraphs (the last 244 MiB, near the reader's size bound), each
// read and compiled in a process of its own so that its peak resident
// memory is its own. Prints per case the time to read the file into a
// document, the time to compile its queries, the processor time of both
// (the figure to trust on a loaded machine), the peak resident memory above
// the process's start and its ratio to the file's size, then for each
// series the growth of the processor time and of the peak memory per
// subgraph from its smallest to its largest file.
// Goals: linear growth, 100,000 small subgraphs under 3 s, memory under 20
// times the file's size, every one-atom file under 2 GB of peak memory.
//
//   jov_read_bench              every case
//   jov_read_bench --one FILE   one case in this process (used by the above)

#include "OneAtomSubgraphs.h"
#include "ProcessMemory.h"

#include <CSRML/CompiledFile.h>
#include <CSRML/Reader.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

double seconds(std::chrono::steady_clock::time_point since)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// Small subgraphs of two or three atoms, of several elements and bond
// types, some with aromatic annotations, as a file of functional groups
// holds them: some 230 bytes each, 100,000 of them 23 MB.
std::string smallSubgraphs(unsigned count)
{
    static const char* const elements[] = {"C", "O", "N", "S", "Cl", "A", "Q", "X"};
    static const char* const types[] = {"single", "double", "triple", "any"};
    std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<csrml>\n"
                       "<annotationEntity id=\"ar\" featureKey=\"aromaticAtom\"/>\n";
    for (unsigned i = 0; i < count; ++i) {
        const std::string n = std::to_string(i + 1);
        text += "<subgraph id=\"g" + n + "\" nick=\"group " + n + "\"><structure id=\"s1\">";
        const unsigned atoms = 2 + i % 2;
        for (unsigned a = 0; a < atoms; ++a) {
            text += "<atom id=\"a" + std::to_string(a + 1) + "\" element=\"" +
                elements[(i + a * 3) % 8] + "\" x=\"" + std::to_string(a) + ".5\" y=\"" +
                std::to_string(a % 2) + ".0\"";
            if (i % 7 == 0 && a == 0)
                text += "><annotation entity=\"ar\"/></atom>";
            else
                text += "/>";
        }
        for (unsigned b = 1; b < atoms; ++b)
            text += "<bond id=\"b" + std::to_string(b) + "\" type=\"" + types[(i + b) % 4] +
                "\" atomRefs=\"a" + std::to_string(b) + " a" + std::to_string(b + 1) + "\"/>";
        text += "</structure></subgraph>\n";
    }
    return text + "</csrml>\n";
}

std::string longNick(std::size_t bytes)
{
    return "<csrml><subgraph id=\"long\" nick=\"" + std::string(bytes, 'n') +
        "\"><structure id=\"s1\"><atom id=\"a1\" element=\"C\" x=\"0\" y=\"0\"/>"
        "<atom id=\"a2\" element=\"O\" x=\"1\" y=\"0\"/>"
        "<bond id=\"b1\" atomRefs=\"a1 a2\"/></structure></subgraph></csrml>\n";
}

double processorSeconds()
{
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
        double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// The child's side: read and compile one file, print
// "<read s> <compile s> <processor s> <subgraphs> <peak kB above start after
// reading> <peak kB above start> <error>".
int runOne(const std::string& path)
{
    // The libraries' own tables (transcoders, the periodic table) are loaded
    // by a first small file, so that the peak counts only what the file
    // itself takes; writing 5 to clear_refs resets the peak.
    const std::string warmUp = smallSubgraphs(2);
    CSRML::CompiledFile(CSRML::Reader::readMemory(warmUp.data(), warmUp.size()));
    std::ofstream("/proc/self/clear_refs") << "5";
    const long startKb = statusKb("VmRSS");
    const double startProcessor = processorSeconds();
    const auto start = std::chrono::steady_clock::now();
    const auto document = CSRML::Reader::readFile(path);
    const double read = seconds(start);
    const long readPeakKb = statusKb("VmHWM");
    const auto compileStart = std::chrono::steady_clock::now();
    const CSRML::CompiledFile compiled(document);
    const double compile = seconds(compileStart);
    const long peakKb = statusKb("VmHWM");
    std::printf("%.3f %.3f %.3f %zu %ld %ld %s\n", read, compile,
        processorSeconds() - startProcessor, compiled.size(), readPeakKb - startKb,
        peakKb - startKb, document->getError().empty() ? "-" : "error");
    return 0;
}

struct Figures
{
    double read = 0, compile = 0, processor = 0;
    std::size_t subgraphs = 0;
    long readPeakKb = 0, peakKb = 0;
    bool ok = false;
};

// Runs the case in a fresh process of this program.
Figures runChild(const std::string& self, const std::string& path)
{
    Figures f;
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0)
        return f;
    const pid_t child = ::fork();
    if (child == 0) {
        ::dup2(pipeEnds[1], 1);
        ::close(pipeEnds[0]);
        ::close(pipeEnds[1]);
        ::execl(self.c_str(), self.c_str(), "--one", path.c_str(), static_cast<char*>(nullptr));
        std::_Exit(127);
    }
    ::close(pipeEnds[1]);
    std::string out;
    char buffer[256];
    for (ssize_t n; (n = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        out.append(buffer, std::size_t(n));
    ::close(pipeEnds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    std::istringstream in(out);
    std::string error;
    if (in >> f.read >> f.compile >> f.processor >> f.subgraphs >> f.readPeakKb >> f.peakKb >>
        error)
        f.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0 && error == "-";
    return f;
}

std::string writeFile(const fs::path& dir, const std::string& name, const std::string& text)
{
    const fs::path path = dir / name;
    std::ofstream(path, std::ios::binary) << text;
    return path.string();
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && std::string(argv[1]) == "--one")
        return runOne(argv[2]);

    const std::string self = fs::read_symlink("/proc/self/exe").string();
    const fs::path dir =
        fs::temp_directory_path() / ("jov_read_bench." + std::to_string(::getpid()));
    fs::create_directories(dir);

    struct Case
    {
        std::string label;
        std::string path;
        unsigned subgraphs;
        // Cases of one series are compared with each other.
        int series;
    };
    std::vector<Case> cases;
    for (unsigned n : {10000u, 20000u, 40000u, 100000u})
        cases.push_back({std::to_string(n) + " small subgraphs",
            writeFile(dir, "small" + std::to_string(n) + ".xml", smallSubgraphs(n)), n, 0});
    cases.push_back({"one 50 MB nick", writeFile(dir, "nick.xml", longNick(50u << 20)), 1, -1});
    for (unsigned n : {100000u, 1000000u, 4000000u}) {
        const fs::path path = dir / ("one" + std::to_string(n) + ".xml");
        writeOneAtomSubgraphs(path, n);
        cases.push_back({std::to_string(n) + " one-atom subgraphs", path.string(), n, 1});
    }

    struct Series
    {
        const char* name;
        double firstTime = 0, lastTime = 0, firstMemory = 0, lastMemory = 0;
        unsigned first = 0, last = 0;
    };
    Series series[] = {{"small"}, {"one-atom"}};
    bool allOk = true;
    for (const Case& c : cases) {
        const double mb = double(fs::file_size(c.path)) / (1 << 20);
        const Figures f = runChild(self, c.path);
        if (!f.ok || f.subgraphs != c.subgraphs) {
            std::printf("%-26s %6.1f MB: FAILED\n", c.label.c_str(), mb);
            allOk = false;
            continue;
        }
        const double peakMb = double(f.peakKb) / 1024;
        std::printf("%-26s %5.1f MB: read %7.3f s, compile %6.3f s, total %7.3f s "
                    "(processor %7.3f s), peak %7.1f MB above start (%4.1f x the file, "
                    "%4.1f x after reading)\n",
            c.label.c_str(), mb, f.read, f.compile, f.read + f.compile, f.processor, peakMb,
            peakMb / mb, double(f.readPeakKb) / 1024 / mb);
        if (c.series < 0)
            continue;
        Series& s = series[c.series];
        const double time = f.processor / c.subgraphs;
        const double memory = double(f.peakKb) * 1024 / c.subgraphs;
        if (s.first == 0) {
            s.first = c.subgraphs;
            s.firstTime = time;
            s.firstMemory = memory;
        }
        s.last = c.subgraphs;
        s.lastTime = time;
        s.lastMemory = memory;
        if (c.series == 1 && peakMb >= 2048) {
            std::printf("  peak above the goal of 2 GB\n");
            allOk = false;
        }
    }
    for (const Series& s : series)
        if (s.first > 0 && s.last > s.first)
            std::printf("%s subgraphs, %u beside %u: processor time per subgraph %.2f x, "
                        "peak memory per subgraph %.2f x (%.0f bytes)\n",
                s.name, s.last, s.first, s.lastTime / s.firstTime, s.lastMemory / s.firstMemory,
                s.lastMemory);
    fs::remove_all(dir);
    return allOk ? 0 : 1;
}
