#pragma once

// The NCI SMILES set of RDKit's data package (Debian's rdkit-data) written
// as SD records, 2D positions computed by RDKit and names "NCI <id>", for
// the benchmarks that read drug-like files.

#include <GraphMol/Depictor/RDDepictor.h>
#include <GraphMol/FileParsers/MolWriters.h>
#include <GraphMol/RWMol.h>
#include <GraphMol/SmilesParse/SmilesParse.h>

#include <fstream>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>

class NciSdSet
{
public:
    // Writes the records to out; the number written, 0 when the set is not
    // installed (and nothing was written).
    static unsigned write(std::ostream& out)
    {
        std::ifstream smiles("/usr/share/RDKit/Data/NCI/first_5K.smi");
        if (!smiles)
            return 0;
        unsigned count = 0;
        RDKit::SDWriter writer(&out);
        for (std::string line; std::getline(smiles, line);) {
            std::istringstream fields(line);
            std::string smi, name;
            fields >> smi >> name;
            std::unique_ptr<RDKit::RWMol> mol;
            try {
                mol.reset(RDKit::SmilesToMol(smi));
            } catch (...) { }
            if (!mol)
                continue;
            RDDepict::compute2DCoords(*mol);
            mol->setProp("_Name", "NCI " + name);
            writer.write(*mol);
            ++count;
        }
        writer.close();
        return count;
    }
};
