/*
 * Tests XML settings files read and written through XMLFile, along with the Serialization helpers
 * for checked elements and string leaves. The fixture gives each test its own folder, made by
 * mkdtemp and removed afterwards. A written file reaches the disk only on flush. Failures are
 * expected as RuntimeException whose message names the file involved, and for a link that means
 * the file the link names. The checks cover round trips of nested elements, missing and broken
 * files, writes through chains of links and loops, refused names and text, external entities, the
 * entity expansion limit, and the spellings that normedType accepts.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include "NexaBase/RuntimeException.h"
#include "NexaBase/Serialization.h"
#include "NexaBase/XMLFile.h"
#include "NexaBase/XMLParser.h"

using namespace NexaBase;
using namespace NexaBase::Serialization;
namespace fs = std::filesystem;

namespace {

class XMLFileTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "nexa_xml_XXXXXX").string();
        // mkdtemp replaces the X's in place, so pattern then holds the new folder's name.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
    }
    void TearDown() override { fs::remove_all(dir); }

    std::string file(const std::string& name) const { return (dir / name).string(); }
    void put(const std::string& name, const std::string& text) const
    {
        // Binary mode writes the bytes exactly as given.
        std::ofstream(file(name), std::ios::binary) << text;
    }
    std::string slurp(const std::string& name) const
    {
        std::ifstream in(file(name), std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    fs::path dir;
};

} // namespace

TEST_F(XMLFileTest, WrittenLeavesAndElementsReadBack)
{
    // The path mixes non-ASCII text, markup characters and both quote kinds, all of which must
    // read back unchanged.
    const std::string path = "/tmp/Dünn <&> \"quoted\" ' 化合物.sdf";
    {
        XMLFile out(file("a.xml"), true);
        XMLNode section = out.node("Test");
        ASSERT_TRUE(section);
        EXPECT_EQ(out.node("Test"), section); // found again, not made twice
        // An element with an empty name and type reads back with the tag UnnamedElement.
        XMLNode map = writeCheckedElement(section, "", "");
        // Written with spaces inside the angle brackets but read at 987 without them: the types
        // are expected to match in either spelling.
        XMLNode list = writeCheckedElement(map, "Entries", "std::vector< Entry >");
        for (const char* when : {"first", "second"}) {
            XMLNode record = writeCheckedElement(list, "Entry", "Detail::Entry");
            XMLWriteString(when, "DateTime", "std::string", record, true);
            XMLWriteString(path, "FilePath", "std::string", record, true);
            // Written and read with false, so the padding comes back as written.
            XMLWriteString("  padded  ", "Note", "std::string", record, false);
        }
        out.flush();
    }
    EXPECT_NE(slurp("a.xml").find("UTF-8"), std::string::npos);

    XMLFile in(file("a.xml"), false);
    EXPECT_FALSE(in.node("Other")); // read mode never makes a section
    XMLNode map = readCheckedElement(in.node("Test"), "", "");
    ASSERT_TRUE(map);
    EXPECT_EQ(XMLParser::getTagName(map), UnnamedElement);
    XMLNode list = readCheckedElement(map, "Entries", "std::vector<Entry>");
    ASSERT_TRUE(list);
    // A matching name with another type gives a null node rather than throwing.
    EXPECT_FALSE(readCheckedElement(map, "Entries", "std::vector<Other>"));
    std::vector<XMLNode> records = XMLParser::getChildElements(list);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(XMLParser::getAttribute(records[0], DataTypeAttribute), "Detail::Entry");
    EXPECT_TRUE(isCheckedElement(records[1], "Entry", "Detail::Entry"));
    EXPECT_EQ(XMLReadString("DateTime", "std::string", records[0], true), "first");
    EXPECT_EQ(XMLReadString("DateTime", "std::string", records[1], true), "second");
    EXPECT_EQ(XMLReadString("FilePath", "std::string", records[1], true), path);
    EXPECT_EQ(XMLReadString("Note", "std::string", records[0], false), "  padded  ");
    EXPECT_THROW(XMLReadString("Missing", "std::string", records[0], true), RuntimeException);
    // A missing leaf throws with either flag.
    EXPECT_THROW(XMLReadString("Missing", "std::string", records[0], false), RuntimeException);
    // A leaf of another type is not the leaf asked for.
    EXPECT_THROW(XMLReadString("DateTime", "int", records[0], true), RuntimeException);
}

TEST_F(XMLFileTest, MissingFileIsEmptyAndBrokenFileThrows)
{
    XMLFile missing(file("none.xml"), false);
    EXPECT_FALSE(missing.node("Test"));
    EXPECT_FALSE(fs::exists(file("none.xml")));

    // Empty text, an unclosed element, non-XML text and a second root element must each throw.
    for (const char* text : {"", "<Talvo><Test></Talvo>", "not xml at all", "<Talvo/><Second/>"}) {
        put("broken.xml", text);
        EXPECT_THROW(XMLFile(file("broken.xml"), false), RuntimeException) << text;
    }
}

TEST_F(XMLFileTest, NothingIsWrittenBeforeFlushAndUnwritablePathThrows)
{
    {
        // Destroyed without flush, so no file appears.
        XMLFile out(file("later.xml"), true);
        out.node("Test");
    }
    EXPECT_FALSE(fs::exists(file("later.xml")));

    // The constructor accepts a path in a missing folder; only flush throws.
    XMLFile out(file("no_such_dir/x.xml"), true);
    out.node("Test");
    EXPECT_THROW(out.flush(), RuntimeException);
}

// Writing through a chain of links replaces the file at its end and keeps
// every link; links that name each other throw and write nothing.
TEST_F(XMLFileTest, FlushWritesThroughSymbolicLinks)
{
    fs::create_directory(dir / "real");
    // middle.xml links by a relative path to a file that does not yet exist; start.xml links to
    // middle.xml by an absolute path.
    fs::create_symlink("real/end.xml", dir / "middle.xml");
    fs::create_symlink(dir / "middle.xml", dir / "start.xml");
    for (const char* text : {"first", "second"}) {
        XMLFile out(file("start.xml"), true);
        XMLWriteString(text, "Leaf", "std::string", out.node("Test"), true);
        out.flush();
        XMLFile in(file("real/end.xml"), false);
        EXPECT_EQ(XMLReadString("Leaf", "std::string", in.node("Test"), true), text);
    }
    EXPECT_TRUE(fs::is_symlink(dir / "start.xml"));
    EXPECT_TRUE(fs::is_symlink(dir / "middle.xml"));
    // One entry in real means the end file was replaced and no other file was left beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir / "real"), fs::directory_iterator()), 1);

    fs::create_symlink("loop_b.xml", dir / "loop_a.xml");
    fs::create_symlink("loop_a.xml", dir / "loop_b.xml");
    XMLFile loop(file("loop_a.xml"), true);
    loop.node("Test");
    EXPECT_THROW(loop.flush(), RuntimeException);
    // Five entries (real, middle, start and the two loop links) show that nothing new was written.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 5);
}

// A failed flush tells of the file that could not be written: through a
// link, the file the link names.
TEST_F(XMLFileTest, AFailedFlushNamesTheFileWhoseFailureItIs)
{
    // A 254-character name can exist, but the expected message says no file could be made beside
    // it under a longer name.
    const std::string longName = std::string(250, 'x') + ".xml";
    put(longName, "kept");
    fs::create_directory(dir / "folder.xml");
    fs::create_symlink("missing/end.xml", dir / "dangling.xml");
    fs::create_symlink(longName, dir / "long.xml");
    const struct
    {
        std::string path;
        std::string message;
    } cases[] = {
        {file("no_such_dir/x.xml"),
            file("no_such_dir/x.xml") +
                ": cannot be opened for writing (No such file or directory)"},
        {file("dangling.xml"),
            file("dangling.xml") + ": links to " + file("missing/end.xml") +
                ", which cannot be opened for writing (No such file or directory)"},
        {file("long.xml"),
            file("long.xml") + ": links to " + file(longName) +
                ", which cannot be replaced: no file can be made beside it (File name too long)"},
        {file("folder.xml"), file("folder.xml") + ": cannot be written (Is a directory)"},
    };
    for (const auto& c : cases) {
        XMLFile out(c.path, true);
        out.node("Test");
        try {
            out.flush();
            ADD_FAILURE() << c.path << " was written";
        } catch (const RuntimeException& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
    // The failed replacement leaves the target's content untouched.
    EXPECT_EQ(slurp(longName), "kept");
}

TEST_F(XMLFileTest, BadNamesAndUnstorableTextThrowBeforeWriting)
{
    XMLFile out(file("b.xml"), true);
    XMLNode section = out.node("Test");
    EXPECT_THROW(writeCheckedElement(section, "two words", "x"), RuntimeException);
    EXPECT_THROW(writeCheckedElement(XMLNode(), "Name", "x"), RuntimeException);
    // A control character cannot be stored, and the next case is bytes that are not valid UTF-8;
    // both throw before anything is written.
    EXPECT_THROW(XMLWriteString(std::string("a\x01z"), "Leaf", "std::string", section, true),
        RuntimeException);
    EXPECT_THROW(
        XMLWriteString("\xff\xfe", "Leaf", "std::string", section, true), RuntimeException);
    EXPECT_THROW(out.node("bad name"), RuntimeException);
}

TEST_F(XMLFileTest, ExternalEntitiesAndDtdsAreNeverLoaded)
{
    put("secret.txt", "SECRET-CONTENT");
    put("evil.dtd", "<!ENTITY leak SYSTEM \"" + file("secret.txt") + "\">");
    // A system entity in the internal subset, an external DTD, and a parameter entity that loads
    // that DTD.
    const std::string cases[] = {
        "<!DOCTYPE Talvo [<!ENTITY leak SYSTEM \"file://" + file("secret.txt") +
            "\">]><Talvo><Test>&leak;</Test></Talvo>",
        "<!DOCTYPE Talvo SYSTEM \"" + file("evil.dtd") + "\"><Talvo><Test>&leak;</Test></Talvo>",
        "<!DOCTYPE Talvo [<!ENTITY % p SYSTEM \"" + file("evil.dtd") +
            "\"> %p;]><Talvo><Test>&leak;</Test></Talvo>",
    };
    for (const std::string& text : cases) {
        put("x.xml", text);
        try {
            XMLFile in(file("x.xml"), false);
            EXPECT_EQ(XMLParser::getText(in.node("Test")).find("SECRET"), std::string::npos)
                << text;
        } catch (const RuntimeException&) {
            // Refusing the document is as good as leaving the entity out.
        }
    }
}

TEST_F(XMLFileTest, EntityExpansionIsLimited)
{
    // Each of a1 to a9 is ten copies of the one before and a0 is ten characters, so &a9; would
    // expand to 10^10 characters.
    std::string dtd = "<!DOCTYPE Talvo [<!ENTITY a0 \"xxxxxxxxxx\">";
    for (int i = 1; i < 10; ++i) {
        std::string prev = "&a" + std::to_string(i - 1) + ";";
        std::string body;
        for (int k = 0; k < 10; ++k)
            body += prev;
        dtd += "<!ENTITY a" + std::to_string(i) + " \"" + body + "\">";
    }
    put("bomb.xml", dtd + "]><Talvo><Test>&a9;</Test></Talvo>");
    EXPECT_THROW(XMLFile(file("bomb.xml"), false), RuntimeException);
}

TEST(Serialization, NormedTypeHasOneSpelling)
{
    // The expected spellings drop class and struct keywords, spaces next to angle brackets and
    // after commas, collapse runs of spaces, trim the ends and attach "*" to the type.
    const std::pair<const char*, const char*> cases[] = {
        {"std::vector<XMLHistoryEntry>", "std::vector<XMLHistoryEntry>"},
        {"std::vector< XMLHistoryEntry >", "std::vector<XMLHistoryEntry>"},
        {"class NexaBase::A", "NexaBase::A"},
        {"struct  A", "A"},
        {"std::map<int, unsigned  int>", "std::map<int,unsigned int>"},
        {"  const char *  ", "const char*"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(normedType(c.first), c.second) << c.first;
}
