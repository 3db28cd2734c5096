#pragma once

// The NCI SMILES set of RDKit's data package (Debian's rdkit-data) written
// as SD records, 2D positions computed by RDKit and names "NCI <id>", for
// the benchmarks that read drug-like files. RDKIT_DATA_DIR is the data
// folder the build found.

#include <GraphMol/Depictor/RDDepictor.h>
#include <GraphMol/FileParsers/MolWriters.h>
#include <GraphMol/RWMol.h>
#include <GraphMol/SmilesParse/SmilesParse.h>

#include <fstream>
#include <istream>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

class NciSdSet
{
public:
    // A SMILES line's structure and name.
    using Entry = std::pair<std::string, std::string>;

    static std::string smilesPath()
    {
        return std::string(RDKIT_DATA_DIR) + "/Data/NCI/first_5K.smi";
    }

    // The lines of a SMILES file (structure, blanks, name), blank ones left out.
    static std::vector<Entry> readSmiles(std::istream& smiles)
    {
        std::vector<Entry> entries;
        for (std::string line; std::getline(smiles, line);) {
            std::istringstream fields(line);
            std::string smi, name;
            fields >> smi >> name;
            if (!smi.empty())
                entries.emplace_back(smi, name);
        }
        return entries;
    }

    // Writes the entries `repeats` times to out as SD records named
    // namePrefix + name, with 2D positions; a SMILES that RDKit does not
    // read is left out. The number of records written.
    static unsigned writeSd(const std::vector<Entry>& entries, std::ostream& out,
        const std::string& namePrefix, unsigned repeats = 1)
    {
        unsigned count = 0;
        RDKit::SDWriter writer(&out);
        for (unsigned r = 0; r < repeats; ++r) {
            for (const auto& [smi, name] : entries) {
                std::unique_ptr<RDKit::RWMol> mol;
                try {
                    mol.reset(RDKit::SmilesToMol(smi));
                } catch (...) { }
                if (!mol)
                    continue;
                RDDepict::compute2DCoords(*mol);
                mol->setProp("_Name", namePrefix + name);
                writer.write(*mol);
                ++count;
            }
        }
        writer.close();
        return count;
    }

    // Writes the records to out; the number written, 0 when the set is not
    // installed (and nothing was written).
    static unsigned write(std::ostream& out)
    {
        std::ifstream smiles(smilesPath());
        if (!smiles)
            return 0;
        return writeSd(readSmiles(smiles), out, "NCI ");
    }
};
