// Records whose rings are costly to find: clusters of a diamond lattice
// (2,980 ring atoms, 2,433 rings each) joined by two-carbon chains, and
// chains of benzene and cyclohexane rings. Each is read through a record
// source in a process of its own, its structure perceived and its drawing
// prepared as the grid does; printed per record: the answer (the atoms
// built or the record's error), the time and the peak resident memory,
// beside the goal: read or refused within 5 s.
//
//   talvo_ring_bench [TMPDIR]

#include "ChildRun.h"
#include "RingRecords.h"

#include <Talvo/Atom.h>
#include <Talvo/Compound.h>
#include <Talvo/PropertyManager.h>
#include <Talvo/Source.h>
#include <Talvo/StereoMarks.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

const double GoalSeconds = 5.0;

// Reads the file's one record in a process of its own.
ChildOutcome readInChild(const std::string& path)
{
    return inChild([&] {
        std::string answer;
        Talvo::Source source;
        if (!source.append(path)) {
            answer = "the file does not open";
        } else {
            const Talvo::Source::Ref ref = source.getPrivateRefByURId(0);
            if (ref.valid()) {
                const Talvo::Compound& c = *ref.compound();
                // Ring perception and the positions, as the grid asks.
                Talvo::PropertyManager& pm = Talvo::PropertyManager::instance();
                c.getAtomByIndex(0).getProperty(pm.getCalculablePropertyKey("A_NRING", "", ""));
                c.getAtomByIndex(0).getProperty(pm.getCalculablePropertyKey("A_XY", "", ""));
                Talvo::StereoMarks::forDrawing(c, std::vector<bool>(c.nAtom(), false));
                answer = "read, " + std::to_string(c.nAtom()) + " atoms" +
                    (c.layoutTooLarge() ? ", too large to lay out" : "");
            } else {
                answer = source.getErrorByURId(0);
            }
        }
        return answer;
    });
}

} // namespace

int main(int argc, char** argv)
{
    const fs::path base = argc > 1 ? fs::path(argv[1]) : fs::temp_directory_path();
    std::string pattern = (base / "talvo_rings_XXXXXX").string();
    if (!mkdtemp(&pattern[0])) {
        std::cerr << "cannot make a folder in " << base << ": " << std::strerror(errno) << "\n";
        return 1;
    }
    const fs::path dir = pattern;

    struct Record
    {
        std::string name, file, text;
    };
    std::vector<Record> records;
    for (const std::size_t clusters : {1, 2, 4, 8})
        records.push_back({"diamond clusters x" + std::to_string(clusters),
            "diamond" + std::to_string(clusters) + ".sdf",
            RingRecords::v3000("clusters", RingRecords::diamondClusters(clusters, 7))});
    for (const bool aromatic : {true, false})
        for (const std::size_t rings : {1000, 2000, 4000, 10000})
            records.push_back({std::string(aromatic ? "benzene" : "cyclohexane") + " chain x" +
                    std::to_string(rings),
                std::string(aromatic ? "benzene" : "cyclohexane") + std::to_string(rings) + ".smi",
                RingRecords::ringChain(rings, aromatic) + " chain\n"});

    std::cout << "load average " << loadAverage() << "; goal: each record read or refused within "
              << GoalSeconds << " s\n";
    bool allMet = true;
    for (const Record& r : records) {
        const fs::path path = dir / r.file;
        std::ofstream(path, std::ios::binary) << r.text;
        const ChildOutcome o = readInChild(path.string());
        fs::remove(path);
        const bool met = o.seconds < GoalSeconds;
        allMet = allMet && met;
        std::printf("%-24s %7.2f s %8.1f MB  %s  %s\n", r.name.c_str(), o.seconds,
            double(o.peakKB) / 1024.0, met ? "ok  " : "SLOW", o.answer.substr(0, 100).c_str());
        std::fflush(stdout);
    }
    fs::remove_all(dir);
    std::cout << (allMet ? "every record within the goal\n" : "some records past the goal\n");
    return allMet ? 0 : 1;
}
