// Reads every drawing of the NCI sets of RDKit's data package back as a
// chemist reads it (platform/depict/tests/StereoReadBack.h) and counts, over
// the stereocentres and stated double-bond geometries of the records, those
// drawn as stated, those lost (drawn as unknown) and those drawn as the
// other one; the lost and the wrong ones are named with their record. Also
// the time per record drawn. Runs offscreen.
//
//   talvo_stereo_readback [--every-stereo] [FILE...]
//
// Without files it reads the NCI SMILES set and the 200-record SD set.
// --every-stereo reads SMILES files only (the NCI SMILES set without
// files): each record is given a configuration of every potential
// stereocentre and double bond, drawn at random from a fixed seed, and the
// records with any are read back (the NCI set states almost none itself).
// Exit code 1 when any element is drawn as the other one.

#include "StereoReadBack.h"

#include <Talvo/Compound.h>
#include <Talvo/Source.h>

#include <QGuiApplication>
#include <QTemporaryDir>

#include <GraphMol/Chirality.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

// A record's name: the word after a SMILES, an SD record's title line.
std::string recordName(const std::string& text, bool smiles)
{
    std::istringstream in(text);
    std::string name;
    if (smiles)
        in >> name >> name;
    else
        std::getline(in, name);
    return name;
}

// The SMILES file's records, each with every potential stereocentre and
// double-bond geometry configured at random (a fixed seed), written to
// `to`; records without any are left out.
void writeEveryStereo(const std::string& from, const std::string& to)
{
    std::ifstream in(from);
    std::ofstream out(to);
    std::mt19937 random(41);
    for (std::string line; std::getline(in, line);) {
        std::istringstream fields(line);
        std::string smiles, name;
        fields >> smiles >> name;
        std::unique_ptr<RDKit::RWMol> mol;
        try {
            mol.reset(RDKit::SmilesToMol(smiles));
        } catch (const std::exception&) {
            continue;
        }
        if (!mol)
            continue;
        bool any = false;
        for (const RDKit::Chirality::StereoInfo& info :
            RDKit::Chirality::findPotentialStereo(*mol, true, true)) {
            const bool pick = random() & 1u;
            if (info.type == RDKit::Chirality::StereoType::Atom_Tetrahedral) {
                mol->getAtomWithIdx(info.centeredOn)
                    ->setChiralTag(
                        pick ? RDKit::Atom::CHI_TETRAHEDRAL_CW : RDKit::Atom::CHI_TETRAHEDRAL_CCW);
                any = true;
            } else if (info.type == RDKit::Chirality::StereoType::Bond_Double &&
                info.controllingAtoms.size() == 4 &&
                info.controllingAtoms[0] != RDKit::Chirality::StereoInfo::NOATOM &&
                info.controllingAtoms[2] != RDKit::Chirality::StereoInfo::NOATOM) {
                RDKit::Bond* b = mol->getBondWithIdx(info.centeredOn);
                b->setStereoAtoms(info.controllingAtoms[0], info.controllingAtoms[2]);
                b->setStereo(pick ? RDKit::Bond::STEREOCIS : RDKit::Bond::STEREOTRANS);
                any = true;
            }
        }
        if (any)
            out << RDKit::MolToSmiles(*mol, true) << ' ' << name << '\n';
    }
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    QGuiApplication app(qtArgc, argv);
    std::vector<std::string> files(argv + 1, argv + argc);
    const bool everyStereo = !files.empty() && files.front() == "--every-stereo";
    if (everyStereo)
        files.erase(files.begin());
    if (files.empty()) {
        files = {std::string(RDKIT_DATA_DIR) + "/Data/NCI/first_5K.smi"};
        if (!everyStereo)
            files.push_back(std::string(RDKIT_DATA_DIR) + "/Data/NCI/first_200.props.sdf");
    }
    const QTemporaryDir folder;
    if (everyStereo)
        for (std::string& file : files) {
            const std::string stereo =
                folder.filePath(QString::fromStdString(file.substr(file.find_last_of('/') + 1)))
                    .toStdString();
            writeEveryStereo(file, stereo);
            file = stereo;
        }
    unsigned records = 0, withStereo = 0, asStated = 0, lost = 0, other = 0;
    double drawMs = 0.0;
    for (const std::string& file : files) {
        Talvo::SharedSource source(new Talvo::Source);
        std::string reason;
        if (!source->append(file, &reason)) {
            std::fprintf(stderr, "%s: %s\n", file.c_str(), reason.c_str());
            return 2;
        }
        const bool smiles = file.size() > 4 && file.compare(file.size() - 4, 4, ".smi") == 0;
        for (unsigned r = 0; r < source->size(); ++r) {
            const std::string text = source->getText(r);
            std::unique_ptr<RDKit::RWMol> record = StereoReadBack::recordMolecule(text, smiles);
            if (!record)
                continue;
            ++records;
            const auto start = std::chrono::steady_clock::now();
            const StereoReadBack::Drawing d = StereoReadBack::draw(source->getRef(r).object());
            drawMs +=
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                    .count();
            bool readable = false;
            const std::vector<StereoReadBack::Element> elements =
                StereoReadBack::compare(*record, d, &readable);
            const std::string where = file.substr(file.find_last_of('/') + 1) + " #" +
                std::to_string(r + 1) + " " + recordName(text, smiles);
            if (!readable) {
                ++other;
                std::printf("unreadable drawing: %s\n", where.c_str());
                continue;
            }
            withStereo += !elements.empty();
            bool allAsStated = true;
            for (const StereoReadBack::Element& e : elements) {
                if (e.read == StereoReadBack::Read::AsStated) {
                    ++asStated;
                    continue;
                }
                allAsStated = false;
                const bool isLost = e.read == StereoReadBack::Read::Lost;
                (isLost ? lost : other) += 1;
                std::printf(
                    "%s: %s %s\n", isLost ? "lost" : "OTHER", where.c_str(), e.what.c_str());
            }
            RDKit::RWMol own(*record);
            if (allAsStated && StereoReadBack::readBack(d) != StereoReadBack::canonical(own)) {
                ++other;
                std::printf("OTHER: %s isomer\n", where.c_str());
            }
        }
    }
    std::printf("%u records, %u with stereo elements: %u drawn as stated, %u lost, %u drawn "
                "as the other one; %.2f ms per record drawn\n",
        records, withStereo, asStated, lost, other, records ? drawMs / records : 0.0);
    return other ? 1 : 0;
}
