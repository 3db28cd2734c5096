// The size bounds of one record: records far past them, and one at the
// atom bound, each read in a process of its own through a record source
// and through `talvo calc` on one thread and on every processor. Prints,
// per record and road, the answer (the value's start or the record's
// error), the time and the process's peak resident memory, beside the
// goals: answered within seconds, under 1 GB resident. The files are made
// at run time in a temporary folder (about 2.2 GB of disk) and removed.
//
//   talvo_bound_bench [TMPDIR]

#include "ChildRun.h"
#include "HugeRecords.h"

#include <Talvo/Compound.h>
#include <Talvo/RecordWorkers.h>
#include <Talvo/Source.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The record between two small ones, read through a source.
std::string throughSource(const std::string& path)
{
    Talvo::Source source;
    if (!source.append(path))
        return "the file does not open";
    const Talvo::Source::Ref ref = source.getPrivateRefByURId(1);
    if (ref.valid())
        return "built, " + std::to_string(ref.compound()->nAtom()) + " atoms";
    return source.getErrorByURId(1);
}

// The record's line of `talvo calc`.
std::string throughCalc(const std::string& path, unsigned threads)
{
    const std::string program = std::string(TALVO_BUILD_DIR) + "/bin/talvo";
    const std::string command = "env -u TALVO_MODULES " + program + " calc --threads " +
        std::to_string(threads) + " CalcMDLKeys M_MDLKEYS Bitlength=Basic '" + path + "' 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return "cannot start " + program;
    std::string out;
    char buffer[4096];
    for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        out.append(buffer, n);
    const int status = pclose(pipe);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return "calc failed (" + std::to_string(status) + "): " + out.substr(0, 200);
    // The second line: NAME<TAB>VALUE.
    const std::size_t first = out.find('\n');
    const std::size_t second = out.find('\n', first + 1);
    if (first == std::string::npos || second == std::string::npos)
        return "unexpected output: " + out.substr(0, 200);
    return out.substr(first + 1, second - first - 1);
}

void writeFile(const fs::path& path, const std::string& head, std::size_t repeat, char fill,
    const std::string& tail)
{
    std::ofstream out(path, std::ios::binary);
    out << head;
    const std::string block(std::size_t(1) << 20, fill);
    for (std::size_t done = 0; done < repeat; done += block.size())
        out.write(block.data(), std::streamsize(std::min(block.size(), repeat - done)));
    out << tail;
}

} // namespace

int main(int argc, char** argv)
{
    const fs::path base = argc > 1 ? fs::path(argv[1]) : fs::temp_directory_path();
    std::string pattern = (base / "talvo_bound_XXXXXX").string();
    if (!mkdtemp(&pattern[0])) {
        std::cerr << "cannot make a folder in " << base << ": " << std::strerror(errno) << "\n";
        return 1;
    }
    const fs::path dir(pattern);
    struct Case
    {
        const char* name;
        fs::path path;
    };
    std::vector<Case> cases;
    const std::string before = "C before\n", after = "\nC after\n";
    cases.push_back({"SMILES chain of 1,000,000 atoms", dir / "chain.smi"});
    writeFile(cases.back().path, before, 1000000, 'C', " chain" + after);
    cases.push_back({"SMILES line of 2 GiB", dir / "line.smi"});
    writeFile(cases.back().path, before, std::size_t(2) << 30, 'C', after);
    cases.push_back({"V3000 chain of 100,000 atoms (at the bound)", dir / "chain.sdf"});
    std::ofstream(cases.back().path, std::ios::binary)
        << HugeRecords::sdAtom("before") << HugeRecords::v3000Chain(100000)
        << HugeRecords::sdAtom("after");
    cases.push_back({"V3000 ladder of 100,000 atoms in one ring system", dir / "ladder.sdf"});
    std::ofstream(cases.back().path, std::ios::binary)
        << HugeRecords::sdAtom("before") << HugeRecords::v3000Ladder(50000)
        << HugeRecords::sdAtom("after");

    const unsigned processors = Talvo::defaultWorkerCount();
    std::cout << "record bound, load average " << loadAverage() << ", " << processors
              << " processors; goals: answered within seconds, under 1024 MB resident\n";
    bool met = true;
    for (const Case& c : cases) {
        struct Road
        {
            std::string name;
            ChildOutcome outcome;
        };
        const std::string path = c.path.string();
        const Road roads[] = {
            {"source", inChild([&] { return throughSource(path); })},
            {"calc --threads 1", inChild([&] { return throughCalc(path, 1); })},
            {"calc --threads " + std::to_string(processors),
                inChild([&] { return throughCalc(path, processors); })},
        };
        for (const Road& r : roads) {
            // The calc road's figure is of the child that waited for
            // talvo: the kernel counts the largest of its children.
            const double mb = double(r.outcome.peakKB) / 1024.0;
            const bool ok = r.outcome.ended && r.outcome.seconds < 10.0 && mb < 1024.0;
            met = met && ok;
            std::printf("record bound, %s, %s: %.2f s, %.0f MB resident%s\n    %s\n", c.name,
                r.name.c_str(), r.outcome.seconds, mb, ok ? "" : " (goal missed)",
                r.outcome.answer.substr(0, 160).c_str());
        }
        fs::remove(c.path);
    }
    fs::remove_all(dir);
    std::cout << "record bound, load average " << loadAverage() << ": goals "
              << (met ? "met" : "missed") << "\n";
    return met ? 0 : 1;
}
