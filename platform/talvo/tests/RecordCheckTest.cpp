// A record checked without being built must be judged as its build judges
// it, and give the name its compound carries (also when the name is read
// from the text alone), on every kind of title and every kind of damage.

#include "Records/RecordLimits.h"
#include "RingRecords.h"
#include "TestSupport.h"

#include <Talvo/Source.h>

#include <NexaBase/Any.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

using namespace Talvo;

namespace {

// An SD record titled title; its atom block has count atoms with these
// bonds (each "a b order [stereo]"), or a broken counts line when atoms is empty.
std::string sdRecord(const std::string& title, const std::vector<std::string>& atoms,
    const std::vector<std::string>& bonds, const std::string& lineEnd = "\n")
{
    std::string text = title + lineEnd + "  checks" + lineEnd + lineEnd;
    if (atoms.empty())
        return text + "  no counts line here" + lineEnd + "M  END" + lineEnd + "$$$$" + lineEnd;
    char counts[64];
    std::snprintf(counts, sizeof counts, "%3zu%3zu  0  0  0  0  0  0  0  0999 V2000", atoms.size(),
        bonds.size());
    text += counts + lineEnd;
    double x = 0;
    for (const std::string& element : atoms) {
        char line[96];
        std::snprintf(line, sizeof line,
            "%10.4f%10.4f%10.4f %-3s 0  0  0  0  0  0  0  0  0  0  0  0", x, 0.0, 0.0,
            element.c_str());
        text += line + lineEnd;
        x += 1.5;
    }
    for (const std::string& bond : bonds) {
        int a = 0, b = 0, order = 0, stereo = 0;
        std::sscanf(bond.c_str(), "%d %d %d %d", &a, &b, &order, &stereo);
        char line[32];
        std::snprintf(line, sizeof line, "%3d%3d%3d%3d", a, b, order, stereo);
        text += line + lineEnd;
    }
    return text + "M  END" + lineEnd + "$$$$" + lineEnd;
}

std::string ethanol(const std::string& title, const std::string& lineEnd = "\n")
{
    return sdRecord(title, {"C", "C", "O"}, {"1 2 1", "2 3 1"}, lineEnd);
}

class TempFile
{
public:
    TempFile(const std::string& suffix, const std::string& text)
    {
        char pattern[] = "/tmp/talvo_checkXXXXXX";
        const int fd = mkstemp(pattern);
        close(fd);
        std::remove(pattern);
        mPath = std::string(pattern) + suffix;
        std::ofstream(mPath, std::ios::binary) << text;
    }
    ~TempFile() { std::remove(mPath.c_str()); }
    const std::string& path() const { return mPath; }

private:
    std::string mPath;
};

// Checks every record of a file on one source and builds it on another: the
// verdicts, names and reasons agree, and the checked source then loads
// exactly the records that were found valid.
void expectCheckAgreesWithBuild(const std::string& path, unsigned expectedValid)
{
    Source checked;
    Source built;
    ASSERT_TRUE(checked.append(path));
    ASSERT_TRUE(built.append(path));
    const PropertyKey nameKey = PropertyManager::instance().getReadPropertyKey("M_NAME");
    unsigned valid = 0;
    for (URId id = 0; id <= built.maxURId(); ++id) {
        SCOPED_TRACE(testing::Message() << "record " << id + 1);
        std::string name = "left over";
        const Source::Check check = checked.checkByURId(id, name);
        const Source::Ref ref = built.getRefByURId(id);
        ASSERT_NE(check, Source::Check::Unchecked);
        EXPECT_EQ(check == Source::Check::Valid, ref.valid());
        if (ref.valid()) {
            ++valid;
            const NexaBase::Any* builtName = ref->searchProperty(nameKey, true);
            EXPECT_EQ(name, builtName ? builtName->toString(NexaBase::Any::SEPARATOR) : "");
            // The name read from the text alone is the same.
            EXPECT_EQ(checked.getNameByURId(id), name);
        } else {
            EXPECT_EQ(name, "");
        }
        EXPECT_EQ(checked.getErrorByURId(id), built.getErrorByURId(id));
        EXPECT_EQ(checked.getRefByURId(id).valid(), ref.valid());
        // A second check answers the same.
        EXPECT_EQ(checked.checkByURId(id, name), check);
    }
    EXPECT_EQ(valid, expectedValid);
}

} // namespace

TEST(RecordCheck, SdTitlesAndDamageAsTheBuildSeesThem)
{
    const std::string file = ethanol("Ethanol") + ethanol("Trailing blanks \t  ") +
        ethanol("  Leading blanks") + ethanol("") + ethanol("   ") +
        ethanol("Back\\slash \"quoted\" <b>&amp;</b> \\t") + ethanol("\xc3\x84thanol") +
        ethanol("Inner\rreturn") + ethanol("Windows line ends \r", "\r\n") +
        ethanol("Inner\rreturn, Windows line ends\r \t", "\r\n") + ethanol("\r\r", "\r\n") +
        sdRecord("Broken counts line", {}, {}) +
        sdRecord("Five bonds to carbon", {"C", "C", "C", "C", "C", "C"},
            {"1 2 1", "1 3 1", "1 4 1", "1 5 1", "1 6 1"}) +
        sdRecord("Aromatic bonds that cannot be kekulized", {"C", "C", "C", "C", "C"},
            {"1 2 4", "2 3 4", "3 4 4", "4 5 4", "5 1 4"}) +
        sdRecord("Bond to a missing atom", {"C", "C"}, {"1 7 1"}) + "junk before the record\n" +
        ethanol("After junk") + sdRecord("Charged", {"N", "C"}, {"1 2 1"});
    TempFile sdf(".sdf", file);
    expectCheckAgreesWithBuild(sdf.path(), 13);
}

TEST(RecordCheck, SmilesNamesAndDamageAsTheBuildSeesThem)
{
    const std::string file = std::string("CCO ethanol\n") + "c1ccccc1\tbenzene ring \t \n" +
        "CCC\n" + "CC(=O)O   acetic  acid\r\n" + "CCN inner\rreturn\n" + "C1CC unclosed ring\n" +
        "C(C)(C)(C)(C)C five bonds\n" + "c1cccc1 no kekule form\n" + "[Xx] no element\n" +
        std::string("CC\0O nul byte\n", 14) + "N#N \"quoted\" \\name\n";
    TempFile smi(".smi", file);
    expectCheckAgreesWithBuild(smi.path(), 6);
}

// The check leaves out what the build does after sanitizing (rings,
// aromaticity, hybridization, stereochemistry): records that reach those
// steps with odd valences, charges, aromatic rings and stereo marks are
// judged alike.
TEST(RecordCheck, HostileChemistryAsTheBuildSeesIt)
{
    const std::vector<std::string> smiles = {// Valences and charges.
        "[CH5] five hydrogens", "[NH4] neutral ammonium", "[N+10]1CCCCC1 high charge in a ring",
        "[O+12]1C=CC=C1 charged ring oxygen", "[N-15]1C=CC=C1 low charge in a ring",
        "[Fe-15]1C=CC=C1 metal in a ring", "[Og-15]1C=CC=C1 heavy element in a ring",
        "[Se+9]1C=CC=C1", "[se+9]1cccc1", "F[Cl](F)(F)(F)F", "[H+15]1C=CC=C1",
        // Aromatic rings with and without a Kekule form.
        "c1ccn1 pyrrole without its hydrogen", "c1cc[nH]c1 pyrrole", "n1cccc1", "c1cc[n+10]cc1",
        "c1ccc1 cyclobutadiene", "c1ccccc1=O", "o1cccc1", "[te]1cccc1", "*1ccccc1 dummy atom",
        "c1cc2ccc3cccc4ccc(c1)c2c34 pyrene", "C1=CC=CC=C1=C", "c1ccccc1c", "[cH-]1cccc1",
        "c1ccc2c(c1)-c1ccccc1-2",
        // Stereo marks that do and do not describe a stereo element.
        "F/C=C/F", "F/C=C\\F", "F/C(/F)=C/F conflicting directions", "C/C=C/1CC1",
        "C1CC/C=C/CC1 ring double bond", "F/C=C/C=C/F", "N[C@@H](C)C(=O)O", "[C@H](F)(Cl)(Br)I",
        "C[C@](F)(Cl)(Br)I five neighbours", "[C@@H]1CC[C@H]1",
        "F[C@H]=CF chirality on a double bond", "C[S@@](=O)c1ccccc1", "C/C=N/O",
        "[N@+](C)(F)(Cl)Br", "F/C=C/[C@H](F)/C=C/F", "C=[C@]=CC allene"};
    std::string file;
    for (const std::string& line : smiles)
        file += line + "\n";
    TempFile smi(".smi", file);
    expectCheckAgreesWithBuild(smi.path(), 29);

    // Mol blocks: wedges, wavy bonds, crossed double bonds, flat and 3D
    // positions, everything on the origin.
    const std::vector<std::string> wedged = {"C", "C", "F", "Cl", "Br"};
    const std::vector<std::string> bonds = {"1 2 1", "1 3 1", "1 4 1", "1 5 1"};
    std::string sd;
    for (const char* stereo : {"1", "4", "6", "3"}) {
        std::vector<std::string> marked = bonds;
        marked[1] = std::string("1 3 1  ") + stereo;
        sd += sdRecord(std::string("Wedge ") + stereo, wedged, marked);
    }
    sd += sdRecord("Crossed double bond", {"C", "C", "F", "F"}, {"1 2 2", "1 3 1", "2 4 1"});
    TempFile sdf(".sdf", sd);
    expectCheckAgreesWithBuild(sdf.path(), 5);
}

// Records whose rings are found one ring system at a time, sanitized step
// by step: readable, unreadable chemistry among the rings, and past the
// ring bounds.
TEST(RecordCheck, ManyRingSystemsAsTheBuildSeesThem)
{
    const std::string chain = RingRecords::ringChain(250, true);
    const std::string file = chain + " benzene chain\n" + RingRecords::ringChain(250, false) +
        " cyclohexane chain\n" + chain.substr(0, chain.size() - 1) + "c1cccc1 no Kekule form\n" +
        chain.substr(0, chain.size() - 1) + "[CH5] five hydrogens\n" +
        RingRecords::ringChain(RecordLimits::MaxRings + 1, true) + " past the ring bound\n";
    TempFile smi(".smi", file);
    expectCheckAgreesWithBuild(smi.path(), 2);
    TempFile sdf(".sdf",
        RingRecords::v3000("clusters", RingRecords::diamondClusters(10, 3)) +
            RingRecords::v3000("large clusters", RingRecords::diamondClusters(6, 4)));
    expectCheckAgreesWithBuild(sdf.path(), 1);
}

TEST(RecordCheck, TheBadInputCorpusAsTheBuildSeesIt)
{
    for (const char* name : {"bad/truncated.sdf", "bad/no_final_terminator.sdf",
             "bad/blank_lines.sdf", "bad/junk_between.sdf", "bad/wrong_counts.sdf", "bad/crlf.sdf",
             "bad/mixed.smi", "molecules.sdf", "molecules.smi", "single.mol"}) {
        SCOPED_TRACE(name);
        Source s;
        ASSERT_TRUE(s.append(fixture(name)));
        unsigned valid = 0;
        for (URId id = 0; id <= s.maxURId(); ++id)
            valid += s.getRefByURId(id).valid();
        expectCheckAgreesWithBuild(fixture(name), valid);
    }
}

TEST(RecordCheck, ARecordPastTheByteBoundIsRefusedUnread)
{
    TempFile smi(".smi",
        "CCO first\n" + std::string(RecordLimits::MaxRecordBytes + 1, 'C') + " huge\nCC last\n");
    expectCheckAgreesWithBuild(smi.path(), 2);
    Source s;
    ASSERT_TRUE(s.append(smi.path()));
    std::string name;
    EXPECT_EQ(s.checkByURId(1, name), Source::Check::Invalid);
    EXPECT_NE(s.getErrorByURId(1).find("Too large"), std::string::npos) << s.getErrorByURId(1);
}

TEST(RecordCheck, AFileChangedOnDiskIsInvalidForTheCheckAsForTheBuild)
{
    TempFile sdf(".sdf", ethanol("One") + ethanol("Two"));
    Source s;
    ASSERT_TRUE(s.append(sdf.path()));
    std::ofstream(sdf.path(), std::ios::binary | std::ios::app) << ethanol("Three");
    std::string name;
    EXPECT_EQ(s.checkByURId(1, name), Source::Check::Invalid);
    EXPECT_EQ(name, "");
    EXPECT_EQ(s.getErrorByURId(1), "The file changed on disk after it was opened");
    EXPECT_EQ(s.checkByURId(7, name), Source::Check::Invalid);
}
