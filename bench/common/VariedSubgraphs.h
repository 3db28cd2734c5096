#pragma once

// A CSRML file of subgraphs of six kinds in turn, as a chemist's file of
// many small patterns holds them: a carbon atom, a nitrogen atom with an id
// and a nick, a C-C bond, a C-N bond with a nick, a C=O group with an id,
// and an aromatic carbon; some 110 bytes a subgraph on average.

#include <filesystem>
#include <fstream>
#include <string>

inline void writeVariedSubgraphs(const std::filesystem::path& path, unsigned count)
{
    std::ofstream out(path, std::ios::binary);
    out << "<csrml>\n";
    const std::string pair = "<atom id=\"a1\" element=\"C\"/><atom id=\"a2\" element=\"";
    for (unsigned i = 0; i < count; ++i) {
        const std::string n = std::to_string(i + 1);
        switch (i % 6) {
        case 0:
            out << "<subgraph><structure><atom element=\"C\"/></structure></subgraph>\n";
            break;
        case 1:
            out << "<subgraph id=\"n" << n << "\" nick=\"Nitrogen " << n
                << "\"><structure><atom id=\"a1\" element=\"N\"/></structure></subgraph>\n";
            break;
        case 2:
            out << "<subgraph><structure>" << pair
                << "C\"/><bond id=\"b1\" atomRefs=\"a1 a2\"/></structure></subgraph>\n";
            break;
        case 3:
            out << "<subgraph nick=\"C-N " << n << "\"><structure>" << pair
                << "N\"/><bond id=\"b1\" atomRefs=\"a1 a2\"/></structure></subgraph>\n";
            break;
        case 4:
            out << "<subgraph id=\"co" << n << "\"><structure>" << pair
                << "O\"/><bond id=\"b1\" type=\"double\" atomRefs=\"a1 a2\"/></structure>"
                   "</subgraph>\n";
            break;
        default:
            out << "<subgraph><structure><atom element=\"C\"><annotation "
                   "featureKey=\"aromaticAtom\"/></atom></structure></subgraph>\n";
            break;
        }
    }
    out << "</csrml>\n";
}
