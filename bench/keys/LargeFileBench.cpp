// Opening a file of a million SD records, and `talvo calc CalcMDLKeys` over
// 100,000 records on one thread and on every processor. Prints its figures:
//   - the time to read the file from the page cache (the limit for reading,
//     what `cat FILE > /dev/null` does), Source::append's time and the
//     resident memory the source adds;
//   - calc's time with --threads 1 and with one thread per processor, the
//     speed-up, and whether both outputs are byte-identical.
// The files are made once from the NCI SMILES set of RDKit's data package
// (2D positions computed by RDKit), repeated; without it the test fixtures
// are repeated.
//
//   talvo_large_bench [RECORDS_TO_OPEN [RECORDS_TO_CALC]]

#include "CalcCommand.h"
#include "CalcMDLKeys.h"
#include "NciSdSet.h"

#include <NexaBase/Command.h>
#include <Talvo/RecordWorkers.h>
#include <Talvo/Source.h>

#include <RDGeneral/RDLog.h>

#include <chrono>
#include <ctime>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

double seconds(std::chrono::steady_clock::time_point since)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// The SD text of the drug-like set, and its number of records.
const std::string& unit(unsigned& records)
{
    static unsigned count = 0;
    static const std::string text = [] {
        std::ostringstream file;
        count = NciSdSet::write(file);
        if (count == 0) {
            std::ifstream in(std::string(FIXTURE_DIR) + "/molecules.sdf");
            file << in.rdbuf();
            count = 8;
        }
        return file.str();
    }();
    records = count;
    return text;
}

// A file of at least `records` records, made once.
std::string dataFile(unsigned records)
{
    fs::create_directories(BENCH_DATA_DIR);
    const std::string path =
        std::string(BENCH_DATA_DIR) + "/large" + std::to_string(records) + ".sdf";
    if (fs::exists(path) && fs::file_size(path) > 0)
        return path;
    unsigned per = 0;
    const std::string& text = unit(per);
    const std::string part = path + ".part";
    {
        std::ofstream out(part, std::ios::binary);
        for (unsigned n = 0; n < records; n += per)
            out << text;
    }
    fs::rename(part, path);
    return path;
}

long residentKiB()
{
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    statm >> size >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// What `cat FILE > /dev/null` does.
double readTime(const std::string& path)
{
    const auto start = std::chrono::steady_clock::now();
    const int fd = ::open(path.c_str(), O_RDONLY);
    std::vector<char> buffer(std::size_t(1) << 17);
    while (::read(fd, buffer.data(), buffer.size()) > 0) { }
    ::close(fd);
    return seconds(start);
}

// Processor time beside the wall time: what the workers lose to waiting or
// to each other shows as processor time the single thread did not need.
std::string runCalc(const std::string& path, const std::string& threads, double& time, double& cpu)
{
    std::ostringstream out, err;
    const NexaBase::Command command(
        "calc", {"--threads", threads, "CalcMDLKeys", "M_MDLKEYS", path}, &out, &err);
    const auto start = std::chrono::steady_clock::now();
    const std::clock_t cpuStart = std::clock();
    const int code = CalcCommand::run(command);
    time = seconds(start);
    cpu = double(std::clock() - cpuStart) / CLOCKS_PER_SEC;
    if (code != 0)
        std::cerr << "calc failed: " << err.str();
    return out.str();
}

} // namespace

int main(int argc, char** argv)
{
    RDLog::LogStateSetter quiet;
    const unsigned openRecords = argc > 1 ? unsigned(std::atol(argv[1])) : 1000000;
    const unsigned calcRecords = argc > 2 ? unsigned(std::atol(argv[2])) : 100000;

    const std::string big = dataFile(openRecords);
    readTime(big); // into the page cache
    const double limit = readTime(big);
    const long before = residentKiB();
    const auto start = std::chrono::steady_clock::now();
    Talvo::Source source;
    const bool read = source.append(big);
    const double append = seconds(start);
    const long after = residentKiB();
    std::printf("open %s: %u records, %.0f MB\n", big.c_str(), source.base_size(),
        double(fs::file_size(big)) / 1e6);
    std::printf("  read from the page cache (cat): %.3f s\n", read ? limit : 0.0);
    std::printf(
        "  Source::append:                 %.3f s  (%.2f x the read; goal <= 3 x and < 1 s)\n",
        append, append / limit);
    std::printf("  resident memory added:          %.1f MB (file %.0f MB)\n",
        double(after - before) / 1024, double(fs::file_size(big)) / 1e6);

    // The keys module registers its calculator when the core loads it; the
    // benchmark links the module's calculator and registers it itself.
    Talvo::CalcMDLKeys::registerCreator();
    const std::string small = dataFile(calcRecords);
    double one = 0, all = 0, oneCpu = 0, allCpu = 0;
    const std::string sequential = runCalc(small, "1", one, oneCpu);
    const unsigned n = Talvo::defaultWorkerCount();
    const std::string parallel = runCalc(small, std::to_string(n), all, allCpu);
    std::printf("calc CalcMDLKeys over %s:\n", small.c_str());
    std::printf(
        "  --threads 1: %.2f s; --threads %u: %.2f s; speed-up %.2f (goal >= %.1f); output %s\n",
        one, n, all, one / all, 0.7 * n, sequential == parallel ? "identical" : "DIFFERS");
    std::printf("  processor time %.2f s on 1 thread, %.2f s on %u\n", oneCpu, allCpu, n);
    return sequential == parallel ? 0 : 1;
}
