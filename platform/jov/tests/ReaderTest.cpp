/*
 * Checks how Reader turns CSRML text into a Document. It covers record order, defaults, local-name
 * matching and encodings, and it covers errors and refusals for bad input: DOCTYPE, size, depth,
 * attribute count and subgraph count. It also covers annotation entities read ahead of the
 * subgraphs that use them, one warning line per kind of problem, and the shortening of long quoted
 * text. A Document is held by a boost::shared_ptr and reports a failure through getError and
 * isRefused, with an empty subgraph list, rather than by throwing. readText reads from memory
 * under the name "memory.xml".
 */
#include <CSRML/AnnotationEntity.h>
#include <CSRML/Reader.h>

#include "DocumentSummary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

using namespace CSRML;

namespace {

std::string fixture(const std::string& name)
{
    // FIXTURE_DIR is a build-supplied directory. Names such as "bad/x.xml" reach into its
    // subdirectory.
    return std::string(FIXTURE_DIR) + "/" + name;
}

boost::shared_ptr<const Document> readText(const std::string& text)
{
    return Reader::readMemory(text.data(), text.size(), "memory.xml");
}

// The second subgraph exercises defaults and parsing details. Its atom "z" has no x and a y
// written as -1e1, its bond has no type and atomRefs padded with extra spaces, its feature key
// stands on the annotation itself, and its second structure holds only an annotation.
const char* const Example = R"(<?xml version="1.0"?>
<csrml>
  <annotationEntity id="AROM_A" featureKey="aromaticAtom"/>
  <annotationEntity id="SSM" featureKey="substructureMatch"/>
  <subgraph id="phenol" nick="Phenol">
    <structure id="s1">
      <annotation entity="SSM"/>
      <atom id="a1" element="C" x="0.0" y="1.4"><annotation entity="AROM_A"/></atom>
      <atom id="a7" element="O" x="0.5" y="2.8"/>
      <bond id="b1" type="single" atomRefs="a1 a7"/>
    </structure>
  </subgraph>
  <subgraph id="second" nick="Second">
    <structure id="t1">
      <atom id="z" element="N" y="-1e1"/>
      <atom id="y" element="Cl"><annotation featureKey="aromaticAtom" negation="true"/></atom>
      <bond id="b" atomRefs=" z   y "/>
    </structure>
    <structure id="t2"><annotation featureKey="comment"/></structure>
  </subgraph>
</csrml>)";

} // namespace

TEST(Reader, ReadsTheObjectModelInDocumentOrder)
{
    const auto doc = readText(Example);
    ASSERT_EQ(doc->getError(), "");
    EXPECT_TRUE(doc->getWarnings().empty());
    ASSERT_EQ(doc->getSubgraphs().size(), 2u);

    const Subgraph& phenol = doc->getSubgraphs()[0];
    EXPECT_EQ(phenol.getId(), "phenol");
    EXPECT_EQ(phenol.getNick(), "Phenol");
    EXPECT_TRUE(phenol.isValid());
    ASSERT_EQ(phenol.getStructures().size(), 1u);
    const Structure& s = phenol.getStructures()[0];
    ASSERT_EQ(s.getAnnotations().size(), 1u);
    // The annotation names the entity SSM, which resolves to "substructureMatch". That resolution
    // is what makes isSubstructureMatch true; t2 carries no such annotation and gives false.
    EXPECT_EQ(s.getAnnotations()[0].getAnnotationEntity()->getFeatureKey(), "substructureMatch");
    EXPECT_TRUE(s.isSubstructureMatch());

    std::vector<std::string> ids;
    // atoms() and noMoreAtoms() act as a begin and end pair and yield the atoms in document order.
    for (auto a = s.atoms(); a != s.noMoreAtoms(); ++a)
        ids.push_back(a->getId());
    EXPECT_EQ(ids, (std::vector<std::string>{"a1", "a7"}));
    const Atom* o = s.getAtom("a7");
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->getElement(), "O");
    EXPECT_DOUBLE_EQ(o->getX(), 0.5);
    EXPECT_DOUBLE_EQ(o->getY(), 2.8);
    EXPECT_EQ(s.getAtom("a9"), nullptr);
    const Atom* c = s.getAtom("a1");
    ASSERT_EQ(c->getAnnotations().size(), 1u);
    EXPECT_EQ(c->getAnnotations()[0].getAnnotationEntity()->getFeatureKey(), "aromaticAtom");
    EXPECT_FALSE(c->getAnnotations()[0].getNegation());

    // bonds() is dereferenced as an iterator here; the structure has a single bond.
    const Bond& b = *s.bonds();
    EXPECT_EQ(b.getId(), "b1");
    EXPECT_EQ(b.getBondType(), "single");
    EXPECT_EQ(b.getAtomReferences(), (std::vector<std::string>{"a1", "a7"}));

    // Defaults: missing x is 0.0, a missing type is "single"; a feature key
    // may stand on the annotation itself.
    const Subgraph& second = doc->getSubgraphs()[1];
    const Structure& t = second.getStructures()[0];
    EXPECT_DOUBLE_EQ(t.getAtom("z")->getX(), 0.0);
    EXPECT_DOUBLE_EQ(t.getAtom("z")->getY(), -10.0);
    EXPECT_EQ(t.bonds()->getBondType(), "single");
    // The padded " z   y " is split on whitespace, with no empty ids from the leading, trailing or
    // doubled spaces.
    EXPECT_EQ(t.bonds()->getAtomReferences(), (std::vector<std::string>{"z", "y"}));
    const Annotation& neg = t.getAtom("y")->getAnnotations().at(0);
    EXPECT_EQ(neg.getAnnotationEntity()->getFeatureKey(), "aromaticAtom");
    EXPECT_TRUE(neg.getNegation());
    EXPECT_FALSE(second.getStructures()[1].isSubstructureMatch());

    EXPECT_EQ(doc->findSubgraph("second"), 1);
    EXPECT_EQ(doc->findSubgraph("third"), -1);

    // The XML text of a record is its own element.
    EXPECT_EQ(phenol.getXml().rfind("<subgraph", 0), 0u) << phenol.getXml();
    EXPECT_NE(phenol.getXml().find("a7"), std::string::npos);
    EXPECT_EQ(phenol.getXml().find("Second"), std::string::npos);
}

TEST(Reader, MatchesElementsByLocalNameAndKeepsUtf8Text)
{
    // A byte order mark, a namespace prefix and a name beyond ASCII.
    const auto doc = readText("\xEF\xBB\xBF"
                              R"(<c:csrml xmlns:c="urn:example:csrml">
        <c:subgraph id="n" nick="β-Lactam"><c:structure><c:atom id="a" element="N"/></c:structure></c:subgraph>
      </c:csrml>)");
    ASSERT_EQ(doc->getError(), "");
    ASSERT_EQ(doc->getSubgraphs().size(), 1u);
    // The nick is compared as its UTF-8 bytes, which shows the text is kept byte for byte rather
    // than converted.
    EXPECT_EQ(doc->getSubgraphs()[0].getNick(), "\xCE\xB2-Lactam");
    EXPECT_EQ(doc->getSubgraphs()[0].getStructures()[0].atoms()->getElement(), "N");
}

TEST(Reader, SharedSubgraphKeepsItsDocumentAlive)
{
    boost::shared_ptr<const Subgraph> subgraph;
    {
        const auto doc = readText(Example);
        // The shared subgraph must stay usable after doc goes out of scope, entity pointers
        // included. An index past the end (2 of 2) gives an empty pointer.
        subgraph = Document::shareSubgraph(doc, 1);
        EXPECT_FALSE(Document::shareSubgraph(doc, 2));
    }
    ASSERT_TRUE(subgraph);
    EXPECT_EQ(subgraph->getNick(), "Second");
    EXPECT_EQ(subgraph->getStructures()[0]
                  .getAtom("y")
                  ->getAnnotations()[0]
                  .getAnnotationEntity()
                  ->getFeatureKey(),
        "aromaticAtom");
}

struct BadFile
{
    const char* file;
    const char* error; // a part of the expected error text
    bool refused; // for a construct, rather than empty or unreadable
};

class BadInput : public ::testing::TestWithParam<BadFile>
{ };

TEST_P(BadInput, GivesAnEmptyDocumentAndAClearError)
{
    // The time bound catches a reader that tries to fetch an external DTD over the network.
    const auto start = std::chrono::steady_clock::now();
    const auto doc = Reader::readFile(fixture(std::string("bad/") + GetParam().file));
    EXPECT_TRUE(doc->getSubgraphs().empty());
    EXPECT_NE(doc->getError().find(GetParam().error), std::string::npos) << doc->getError();
    EXPECT_EQ(doc->isRefused(), GetParam().refused);
    // Nothing is fetched: a network DTD would take a connection's time-out
    // (minutes); the bound is generous so that a loaded machine passes.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(30));
}

// Only the DOCTYPE fixtures are refused. Malformed, empty, binary, missing and wrongly rooted
// files fail without being refused, which is the distinction FileCache passes on as refused.
INSTANTIATE_TEST_SUITE_P(Files, BadInput,
    ::testing::Values(BadFile{"malformed.xml", "not well-formed XML (line 6", false},
        BadFile{"doctype_external_entity.xml", "DOCTYPE", true},
        BadFile{"doctype_network_dtd.xml", "DOCTYPE", true},
        BadFile{"entity_expansion.xml", "DOCTYPE", true},
        BadFile{"undeclared_entity.xml", "not well-formed XML", false},
        BadFile{"no_subgraphs.xml", "holds no subgraph", false},
        BadFile{"wrong_root.xml", "<molecules>, not <csrml>", false},
        BadFile{"empty.xml", "empty", false},
        BadFile{"binary.xml", "holds a NUL byte (binary data)", false},
        BadFile{"does_not_exist.xml", "cannot be opened", false},
        BadFile{"", "does not name a file", false}));

// The XML parser ends its input at a NUL byte; the reader says what the
// byte is and where it stands, except in UTF-16 and UTF-32, where NUL bytes
// are part of the characters.
TEST(Reader, ANulByteIsNamedWhereItStands)
{
    // Widens ASCII text by placing each byte at the low end (little-endian) or high end of a unit
    // of width bytes, after a start prefix. For example, 'A' with width 2 becomes "A\0"
    // little-endian and "\0A" big-endian.
    auto wide = [](const std::string& ascii, const std::string& start, int width, bool little) {
        std::string out = start;
        for (char c : ascii) {
            std::string unit(std::size_t(width), '\0');
            unit[little ? 0 : std::size_t(width - 1)] = c;
            out += unit;
        }
        return out;
    };
    const std::string good = Example;
    const std::size_t bond = good.find("<bond");
    std::string withNul = good;
    withNul.insert(bond + 5, 1, '\0');
    const std::string declared = "<?xml version=\"1.0\"?>";
    // The body starts at <csrml>, which drops the ASCII declaration so that it cannot conflict
    // with a wide encoding.
    const std::string body = good.substr(good.find("<csrml>"));
    const struct
    {
        const char* what;
        std::string text;
        const char* error; // nullptr: read
    } cases[] = {
        {"NUL inside a bond", withNul, "holds a NUL byte (binary data) at line 10, column 12."},
        {"NUL after the root", good + std::string(1, '\0'),
            "holds a NUL byte (binary data) at line 21"},
        {"NUL first", std::string(1, '\0') + good, "at line 1, column 1."},
        {"UTF-16 with a byte order mark", wide(body, "\xFF\xFE", 2, true), nullptr},
        {"UTF-16 big-endian, declared", wide(declared + body, "", 2, false), nullptr},
        {"UTF-32 little-endian with a byte order mark",
            wide("<?xml version=\"1.0\" encoding=\"UTF-32\"?>" + body,
                std::string("\xFF\xFE\0\0", 4), 4, true),
            nullptr},
    };
    for (const auto& c : cases) {
        // In the UTF-16 and UTF-32 cases the NUL bytes belong to the characters, so these texts
        // must read like Example with both subgraphs.
        const auto doc = readText(c.text);
        if (c.error) {
            EXPECT_NE(doc->getError().find(c.error), std::string::npos)
                << c.what << ": " << doc->getError();
            EXPECT_TRUE(doc->getSubgraphs().empty()) << c.what;
        } else {
            EXPECT_EQ(doc->getError(), "") << c.what;
            EXPECT_EQ(doc->getSubgraphs().size(), 2u) << c.what;
        }
    }
}

TEST(Reader, NeverExpandsAnExternalEntity)
{
    // The entity points to a file whose text must never reach the document.
    const std::string secretPath = std::string(TALVO_BUILD_DIR) + "/jov_secret.txt";
    // The marker text is written to a file that the entity names. The document must be refused,
    // and the marker must not appear even in the error.
    std::ofstream(secretPath) << "TOP-SECRET-TEXT";
    const std::string text = "<?xml version=\"1.0\"?><!DOCTYPE csrml [<!ENTITY s SYSTEM \"" +
        secretPath + "\">]><csrml><subgraph id=\"a\" nick=\"&s;\"/></csrml>";
    const auto doc = readText(text);
    EXPECT_TRUE(doc->getSubgraphs().empty());
    EXPECT_EQ(doc->getError().find("TOP-SECRET"), std::string::npos);
    std::remove(secretPath.c_str());
}

TEST(Reader, IgnoresXIncludeAndSchemaLocations)
{
    const auto doc = Reader::readFile(fixture("bad/xinclude.xml"));
    ASSERT_EQ(doc->getError(), "");
    ASSERT_EQ(doc->getSubgraphs().size(), 1u);
    // The include stays an element of its own; nothing was read in its place.
    EXPECT_NE(doc->getSubgraphs()[0].getXml().find("<xi:include"), std::string::npos);
    ASSERT_EQ(doc->getWarnings().size(), 1u);
    EXPECT_NE(doc->getWarnings()[0].find("<include>"), std::string::npos);
}

TEST(Reader, RefusesFilesAboveTheSizeLimitAndDeepNesting)
{
    // The third argument is the byte limit. patterns.xml is larger than 1000 bytes, so it is
    // refused before it is parsed.
    const auto big = Reader::readFile(fixture("patterns.xml"), 1000);
    EXPECT_TRUE(big->getSubgraphs().empty());
    EXPECT_NE(big->getError().find("larger than"), std::string::npos);
    EXPECT_TRUE(big->isRefused());

    std::string deep = "<csrml><subgraph id=\"a\">";
    // A nesting depth of 2000 passes the 64-level limit by far. It is refused, not merely reported
    // as an error.
    for (int i = 0; i < 2000; ++i)
        deep += "<x>";
    for (int i = 0; i < 2000; ++i)
        deep += "</x>";
    deep += "</subgraph></csrml>";
    const auto nested = readText(deep);
    EXPECT_TRUE(nested->getSubgraphs().empty());
    EXPECT_NE(nested->getError().find("deeper than"), std::string::npos) << nested->getError();
    EXPECT_TRUE(nested->isRefused());
}

TEST(Reader, RefusesFilesAboveTheSubgraphLimit)
{
    const std::string one = "<subgraph><structure><atom element=\"C\"/></structure></subgraph>";
    for (const std::string& entities : {std::string(), std::string("<annotationEntity id=\"e\"/>")})
        for (std::size_t count : {2u, 3u}) {
            std::string text = "<csrml>";
            for (std::size_t i = 0; i < count; ++i)
                text += one;
            // An entity after the subgraphs reads the file in two passes.
            text += entities + "</csrml>";
            const auto doc = Reader::readMemory(
                text.data(), text.size(), "many.xml", Reader::DefaultMaxBytes, 2);
            SCOPED_TRACE(text);
            if (count == 2) {
                EXPECT_EQ(doc->getError(), "");
                EXPECT_EQ(doc->getSubgraphs().size(), 2u);
            } else {
                EXPECT_TRUE(doc->getSubgraphs().empty());
                EXPECT_EQ(doc->getError(),
                    "The file holds more than 2 subgraphs; CSRML files with more are not read.");
                EXPECT_TRUE(doc->isRefused());
            }
        }
    // The bound is written with its thousands grouped, as the default's
    // 4,000,000.
    std::string text = "<csrml>";
    // 1001 subgraphs against a limit of 1000, which checks the thousands separator in the message.
    for (int i = 0; i < 1001; ++i)
        text += one;
    text += "</csrml>";
    const auto doc =
        Reader::readMemory(text.data(), text.size(), "many.xml", Reader::DefaultMaxBytes, 1000);
    EXPECT_EQ(doc->getError(),
        "The file holds more than 1,000 subgraphs; CSRML files with more are not read.");
}

// The subgraphs are counted on the raw bytes before any is built: only the
// root's <subgraph> children count, by local name, and a file the raw pass
// leaves to the parser (UTF-16) meets the same bound there.
TEST(Reader, CountsTheRootsSubgraphChildrenAgainstTheLimit)
{
    const std::string one = "<subgraph><structure><atom element=\"C\"/></structure></subgraph>";
    const std::string two = one + one;
    // Builds UTF-16LE with a byte order mark. The raw pass leaves such files to the parser, which
    // must apply the same limit.
    auto utf16 = [](const std::string& ascii) {
        std::string out = "\xFF\xFE";
        for (char c : ascii)
            out += std::string(1, c) + '\0';
        return out;
    };
    const std::string tooMany =
        "The file holds more than 2 subgraphs; CSRML files with more are not read.";
    const struct
    {
        const char* what;
        std::string text;
        std::string error; // "" when the file is read with two subgraphs
    } cases[] = {
        {"three", "<csrml>" + two + one + "</csrml>", tooMany},
        {"three, self-closing", "<csrml>" + two + "<subgraph/></csrml>", tooMany},
        {"three with a prefix",
            "<c:csrml xmlns:c=\"urn:csrml\"><c:subgraph/><c:subgraph/><c:subgraph/></c:csrml>",
            tooMany},
        {"three in UTF-16", utf16("<csrml>" + two + one + "</csrml>"), tooMany},
        {"a third in a comment and in CDATA",
            "<csrml>" + two + "<!--" + one + "--><![CDATA[" + one + "]]></csrml>", ""},
        {"a third inside another element", "<csrml>" + two + "<group>" + one + "</group></csrml>",
            ""},
        {"a third named alike", "<csrml>" + two + "<subgraphs/><xsubgraph/></csrml>", ""},
        {"three below another root", "<other>" + two + one + "</other>",
            "The root element is <other>, not <csrml>."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto doc = Reader::readMemory(
            c.text.data(), c.text.size(), "many.xml", Reader::DefaultMaxBytes, 2);
        EXPECT_EQ(doc->getError(), c.error);
        EXPECT_EQ(doc->getSubgraphs().size(), c.error.empty() ? 2u : 0u);
    }
}

TEST(Reader, BondsNameAtomsOfLargeStructuresByTheirIds)
{
    // Past a few atoms a structure looks its atoms up in an index; both ways
    // give the first atom of an id and know unknown ids.
    for (int atoms : {3, 8, 9, 40}) {
        std::string text = "<csrml><subgraph id=\"g\"><structure>";
        // Atoms are written in reverse, so a_i stands at index atoms - i. For 3 atoms, a3 is at 0,
        // a2 at 1 and a1 at 2.
        for (int i = atoms; i >= 1; --i)
            text += "<atom id=\"a" + std::to_string(i) + "\" element=\"C\"/>";
        // The oxygen has no id, so atomIndex("") finds it at index atoms, the slot after the last
        // named atom.
        text += "<atom element=\"O\"/><bond atomRefs=\"a1 a" + std::to_string(atoms) +
            "\"/></structure></subgraph></csrml>";
        const auto doc = readText(text);
        SCOPED_TRACE(atoms);
        ASSERT_EQ(doc->getError(), "");
        const Structure& s = doc->getSubgraphs()[0].getStructures()[0];
        EXPECT_TRUE(doc->getSubgraphs()[0].isValid()) << doc->getSubgraphs()[0].getProblem();
        for (int i = 1; i <= atoms; ++i)
            EXPECT_EQ(s.atomIndex("a" + std::to_string(i)), atoms - i);
        EXPECT_EQ(s.atomIndex(""), atoms);
        EXPECT_EQ(s.atomIndex("a0"), -1);
        EXPECT_EQ(s.getAtom("a" + std::to_string(atoms + 1)), nullptr);
    }
}

// Hostile files are refused while they are parsed, before the document
// holds their elements.
TEST(Reader, RefusesElementsBeyondTheLimitsWhileParsing)
{
    std::string attributes = "<csrml><subgraph id=\"a\"";
    // 200000 attributes on one element is far past the limit of 1000. The error must name the
    // attribute limit.
    for (int i = 0; i < 200000; ++i)
        attributes += " a" + std::to_string(i) + "=\"1\"";
    attributes += "/></csrml>";

    std::string nested = "<csrml>";
    for (int i = 0; i < 100000; ++i)
        nested += "<x>";
    for (int i = 0; i < 100000; ++i)
        nested += "</x>";
    nested += "</csrml>";

    // The deepest element allowed, empty, and one level more.
    auto chain = [](int levels, const char* innermost) {
        std::string text = "<csrml>";
        for (int i = 1; i < levels; ++i)
            text += "<x>";
        text += innermost;
        for (int i = 1; i < levels; ++i)
            text += "</x>";
        return text + "</csrml>";
    };

    const struct
    {
        const char* what;
        std::string text;
        const char* error;
    } cases[] = {
        {"200000 attributes", attributes, "more than 1000 attributes"},
        {"100000 levels", nested, "deeper than 64"},
        {"65 levels of empty elements", chain(65, "<y/>"), "deeper than 64"},
    };
    for (const auto& c : cases) {
        const auto doc = readText(c.text);
        EXPECT_TRUE(doc->getSubgraphs().empty()) << c.what;
        EXPECT_NE(doc->getError().find(c.error), std::string::npos)
            << c.what << ": " << doc->getError();
    }
    // 64 levels is the deepest depth allowed, and 999 attributes stays under 1000, so neither may
    // produce a limit error.
    EXPECT_EQ(readText(chain(64, "<y/>"))->getError().find("deeper"), std::string::npos);

    std::string manyAttributes = "<csrml><subgraph id=\"a\"";
    for (int i = 0; i < 999; ++i)
        manyAttributes += " a" + std::to_string(i) + "=\"1\"";
    manyAttributes += "/></csrml>";
    EXPECT_EQ(readText(manyAttributes)->getError().find("attributes"), std::string::npos);
}

// The limits are first checked on the raw bytes; that pass must not take
// quoted values, comments or CDATA for markup, and files in encodings it does
// not read still meet the same limits in the parser.
TEST(Reader, LimitsSeeOnlyMarkupAndHoldInEveryEncoding)
{
    // Builds a text by repeating a piece n times.
    auto repeat = [](const std::string& s, int n) {
        std::string out;
        for (int i = 0; i < n; ++i)
            out += s;
        return out;
    };
    auto nested = [&](int levels, const std::string& declaration) {
        return declaration + "<csrml>" + repeat("<x>", levels - 1) + "<y/>" +
            repeat("</x>", levels - 1) + "</csrml>";
    };
    auto manyAttributes = [](int n) {
        std::string text = "<csrml><subgraph id=\"a\"";
        for (int i = 0; i < n; ++i)
            text += " a" + std::to_string(i) + "=\"1\"";
        return text + "/></csrml>";
    };
    // Two bytes per character, with a byte order mark.
    auto utf16 = [](const std::string& ascii) {
        std::string out = "\xFF\xFE";
        for (char c : ascii)
            out += std::string(1, c) + '\0';
        return out;
    };
    const std::string deepText = repeat("<x>", 2000);
    const struct
    {
        const char* what;
        std::string text;
        const char* error; // nullptr: no limit passed
    } cases[] = {
        {"'=' and '>' inside quoted values",
            "<csrml><subgraph id=\"a\" nick=\"" + repeat("=>'", 1500) + "\" name='" +
                repeat("=\"", 1500) + "'/></csrml>",
            nullptr},
        {"markup inside a comment", "<csrml><!--" + deepText + repeat("a=", 2000) + "--></csrml>",
            nullptr},
        {"markup inside CDATA",
            "<csrml><subgraph id=\"a\"><![CDATA[" + deepText + "]]></subgraph></csrml>", nullptr},
        {"64 levels after a declaration and a processing instruction",
            nested(64, "<?xml version=\"1.0\"?><?note a=b c=d?>"), nullptr},
        {"65 levels declared as ISO-8859-1",
            nested(65, "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>"), "deeper than 64"},
        {"65 levels in UTF-16", utf16(nested(65, "<?xml version=\"1.0\" encoding=\"UTF-16\"?>")),
            "deeper than 64"},
        {"64 levels in UTF-16", utf16(nested(64, "")), nullptr},
        {"1001 attributes in UTF-16", utf16(manyAttributes(1001)), "more than 1000 attributes"},
        {"1001 attributes with a byte order mark", "\xEF\xBB\xBF" + manyAttributes(1001),
            "more than 1000 attributes"},
    };
    for (const auto& c : cases) {
        const auto doc = readText(c.text);
        const std::string error = doc->getError();
        // A file is refused exactly when a limit is broken. Cases without an expected error must
        // also show neither limit in their error text.
        EXPECT_EQ(doc->isRefused(), c.error != nullptr) << c.what;
        if (c.error)
            EXPECT_NE(error.find(c.error), std::string::npos) << c.what << ": " << error;
        else
            EXPECT_TRUE(error.find("deeper") == std::string::npos &&
                error.find("attributes") == std::string::npos)
                << c.what << ": " << error;
    }
}

// An element's level is the number of its ancestors, the root's children
// being level 1: 64 is the deepest allowed, whatever comes before the element
// inside its parent or lies inside it, both on the raw bytes and in the parser
// alone (UTF-16, which the raw pass leaves to it).
TEST(Reader, TheDepthLimitCountsAncestorsOnly)
{
    // Puts element at the given level, after the text before. For level 64 that means 63 <x>
    // levels below the root.
    auto at = [](int level, const std::string& before, const std::string& element) {
        std::string open, close;
        for (int i = 1; i < level; ++i) {
            open += "<x>";
            close += "</x>";
        }
        return "<csrml>" + open + before + element + close + "</csrml>";
    };
    auto utf16 = [](const std::string& ascii) {
        std::string out = "\xFF\xFE";
        for (char c : ascii)
            out += std::string(1, c) + '\0';
        return out;
    };
    const struct
    {
        const char* what;
        std::string before;
        std::string element;
    } cases[] = {
        {"first child", "", "<y/>"},
        {"after a sibling element", "<z/>", "<y/>"},
        {"after siblings holding text", "<z>text</z><z/>", "<y/>"},
        {"after text", "text", "<y/>"},
        {"after a line end and indentation", "\n  ", "<y/>"},
        {"after a comment", "<!-- note -->", "<y/>"},
        {"after a processing instruction", "<?note a=b?>", "<y/>"},
        {"after a CDATA section", "<![CDATA[<x>]]>", "<y/>"},
        {"holding text", "", "<y>text</y>"},
        {"after text, holding text", "text", "<y> </y>"},
    };
    for (const auto& c : cases) {
        for (const bool wide : {false, true}) {
            // Each case runs on plain bytes, which pass through the raw pass, and on UTF-16, which
            // only the parser sees.
            SCOPED_TRACE(testing::Message() << c.what << (wide ? " in UTF-16" : ""));
            auto encode = [&](const std::string& text) { return wide ? utf16(text) : text; };
            // Siblings, text, comments, processing instructions and CDATA holding "<x>" must add
            // no level. Only ancestors count: 64 is allowed and 65 is refused.
            const std::string allowed = readText(encode(at(64, c.before, c.element)))->getError();
            EXPECT_EQ(allowed.find("deeper"), std::string::npos) << allowed;
            const std::string refused = readText(encode(at(65, c.before, c.element)))->getError();
            EXPECT_NE(refused.find("deeper than 64"), std::string::npos) << refused;
        }
    }
}

TEST(Reader, ReadsALargeFile)
{
    std::string text = "<csrml>";
    // 20000 subgraphs of two atoms and one bond each. The test also shows that the last one is
    // found by id at its index, 19999.
    const int n = 20000;
    for (int i = 0; i < n; ++i)
        text += "<subgraph id=\"s" + std::to_string(i) +
            "\" nick=\"N\"><structure><atom id=\"a\" element=\"C\" x=\"1\" y=\"2\"/>"
            "<atom id=\"b\" element=\"O\"/><bond atomRefs=\"a b\"/></structure></subgraph>";
    text += "</csrml>";
    const auto doc = readText(text);
    ASSERT_EQ(doc->getError(), "");
    EXPECT_EQ(doc->getSubgraphs().size(), std::size_t(n));
    EXPECT_EQ(doc->findSubgraph("s19999"), n - 1);
}

// Every entity of a file is read before its other children, wherever it
// stands: a file whose entities come after the subgraphs that name them, in
// a file long enough to be read in many pieces, reads as the same file with
// its entities first, warnings and unique ids included.
TEST(Reader, EntitiesAnywhereInTheFileReadAsIfTheyCameFirst)
{
    const std::string named = "<annotationEntity id=\"AR\" featureKey=\"aromaticAtom\"/>";
    const std::string others = "<annotationEntity id=\"AR\" featureKey=\"again\"/>"
                               "<annotationEntity featureKey=\"without id\"/>";
    const int n = 3000;
    std::string firstHalf, secondHalf;
    for (int i = 0; i < n; ++i) {
        const std::string number = std::to_string(i);
        // Missing and repeated ids, and ids the unique-id fallback would give.
        const std::string id = i % 5 == 0 ? std::string()
            : i % 7 == 0                  ? " id=\"dup\""
            : i % 11 == 0                 ? " id=\"subgraph_" + std::to_string(i + 5) + "\""
                                          : " id=\"s" + number + "\"";
        // The halves split at n / 2 = 1500. In the second file the named entity stands between
        // them and the other entities come last.
        std::string& half = i < n / 2 ? firstHalf : secondHalf;
        half += "<subgraph" + id + " nick=\"n" + number +
            "\">\n<structure><atom id=\"a\" element=\"C\" x=\"1\" y=\"" + number +
            "\"><annotation entity=\"AR\"/><annotation featureKey=\"k" + std::to_string(i % 3) +
            "\"/></atom><atom id=\"b\" element=\"O\"/><bond atomRefs=\"a b\"/></structure>"
            "</subgraph>\n";
        // An unknown element adds one more kind of warning to compare.
        if (i == 10)
            half += "<unknown/>";
    }
    // Both files hold the same entities in the same relative order, so in each the first "AR"
    // comes before the second.
    const auto first = readText("<csrml>" + named + others + firstHalf + secondHalf + "</csrml>");
    const auto last = readText("<csrml>" + firstHalf + named + secondHalf + others + "</csrml>");
    ASSERT_EQ(first->getError(), "");
    ASSERT_EQ(first->getSubgraphs().size(), std::size_t(n));
    // summary renders the whole document, warnings included, so any difference in ids, annotations
    // or warnings makes the two files unequal.
    EXPECT_EQ(summary(*last), summary(*first));

    // The subgraphs before the entity name it, and the last subgraph is
    // whole.
    const Atom& atom = *first->getSubgraphs()[0].getStructures()[0].atoms();
    ASSERT_EQ(atom.getAnnotations().size(), 2u);
    // The first declaration of "AR" keeps the name, so the atom carries aromaticAtom and not the
    // later "again".
    EXPECT_EQ(atom.getAnnotations()[0].getAnnotationEntity()->getFeatureKey(), "aromaticAtom");
    const Subgraph& end = first->getSubgraphs().back();
    // The last subgraph has both atoms and its own nick, so the record at the end of the text was
    // read whole.
    EXPECT_EQ(end.getStructures()[0].atomCount(), 2u);
    EXPECT_NE(end.getXml().find("nick=\"n" + std::to_string(n - 1) + "\""), std::string::npos)
        << end.getXml();
    EXPECT_EQ(first->getWarnings().size(), 4u) << summary(*first);
}

// A coordinate that is a number too large to hold is told apart from one
// that is no number.
TEST(Reader, ACoordinatePastTheRangeOfNumbersSaysSo)
{
    // A run of 100000 nines overflows a double and 1e-999 underflows, giving two range warnings;
    // "abc" is no number. Each kind makes one warning line that starts with the expected prefix.
    const auto doc =
        readText("<csrml><subgraph id=\"s\"><structure><atom id=\"a\" element=\"C\" x=\"" +
            std::string(100000, '9') +
            "\" y=\"1e-999\"/><atom id=\"b\" element=\"C\" x=\"abc\"/>"
            "</structure></subgraph></csrml>");
    ASSERT_EQ(doc->getError(), "");
    const std::vector<std::string>& w = doc->getWarnings();
    EXPECT_EQ(w.size(), 2u);
    for (const char* line : {"Coordinates too large or too small to be held as numbers, read as "
                             "0.0: 2 (first: ",
             "Coordinates that are not numbers, read as 0.0: 1 (first: x of atom \"b\""})
        EXPECT_EQ(std::count_if(w.begin(), w.end(),
                      [&](const std::string& l) { return l.rfind(line, 0) == 0; }),
            1)
            << line;
}

TEST(Reader, FaultyRecordsStayAlignedWithOneWarningPerKind)
{
    const auto doc = Reader::readFile(fixture("bad/faulty_records.xml"));
    ASSERT_EQ(doc->getError(), "");
    const auto& s = doc->getSubgraphs();
    // The fixture holds eleven records, valid and invalid. Each stays at its position and is found
    // there by id, so faulty records do not shift the indexes.
    ASSERT_EQ(s.size(), 11u);

    struct Expected
    {
        const char* id;
        bool valid;
        const char* problem;
    };
    const Expected expected[] = {
        {"good", true, ""},
        {"subgraph_2_2", true, ""}, // "subgraph_2" is taken by a later record
        {"subgraph_3", true, ""},
        {"unknown_atom", false, "unknown atom \"a3\""},
        {"self_bond", false, "to itself"},
        {"three_refs", false, "names 3 atoms"},
        {"second_bond", false, "second bond"},
        {"repeated_bond_id", false, "bond id \"b1\" is repeated"},
        {"repeated_atom_id", false, "atom id \"a1\" is repeated"},
        {"subgraph_2", true, ""},
        {"empty", true, ""},
    };
    for (std::size_t i = 0; i < s.size(); ++i) {
        SCOPED_TRACE(i);
        // The second record's id "subgraph_2" is taken by a later record, so it gets
        // "subgraph_2_2". The third gets "subgraph_3".
        EXPECT_EQ(s[i].getId(), expected[i].id);
        EXPECT_EQ(s[i].isValid(), expected[i].valid);
        EXPECT_NE(s[i].getProblem().find(expected[i].problem), std::string::npos)
            << s[i].getProblem();
        EXPECT_EQ(doc->findSubgraph(expected[i].id), int(i));
    }
    // An unknown entity is dropped, a bad number reads 0.0.
    const Atom* a1 = s[0].getStructures()[0].getAtom("a1");
    EXPECT_TRUE(a1->getAnnotations().empty());
    EXPECT_DOUBLE_EQ(a1->getX(), 0.0);

    // One line per kind of problem, whatever the number of records.
    const std::vector<std::string>& w = doc->getWarnings();
    auto count = [&](const std::string& part) {
        std::size_t n = 0;
        for (const std::string& line : w)
            n += line.find(part) != std::string::npos;
        return n;
    };
    // The six false entries above give the count of 6, and the two renamed ids give the count of
    // 2. Each kind appears in exactly one warning line.
    EXPECT_EQ(count("Invalid subgraphs, which never match: 6 "), 1u);
    EXPECT_EQ(count("missing or repeated id, given a unique one: 2 "), 1u);
    EXPECT_EQ(count("Repeated annotation entity ids"), 1u);
    EXPECT_EQ(count("unknown annotation entity"), 1u);
    EXPECT_EQ(count("not numbers"), 1u);
    EXPECT_EQ(w.size(), 5u);
}

// A file's texts (ids, feature keys, element names) quoted in a warning, a
// subgraph's problem or the reader's error are cut, with their length: no
// line grows with what the file holds.
TEST(Reader, QuotedTextsAreCutWithTheirLength)
{
    // The text is 1 << 20 = 1,048,576 characters long. A quoted copy keeps the first 100
    // characters, adds "...", and states the full length with thousands grouped.
    const std::string huge(1 << 20, 'i');
    const std::string cut = "\"" + std::string(100, 'i') + "...\" (1,048,576 characters)";
    // The huge text appears as a repeated subgraph id, as an unknown atom reference, as an element
    // name and as an unknown entity name. There are three subgraphs and four warnings, each under
    // 400 characters and each giving the length.
    const std::string text = "<csrml><subgraph id=\"" + huge +
        "\"><structure><atom id=\"a1\" element=\"C\"/>"
        "<bond atomRefs=\"a1 " +
        huge + "\"/></structure></subgraph><subgraph id=\"" + huge + "\"/><" + huge +
        "/><subgraph id=\"s\"><structure><atom id=\"a\" element=\"C\"><annotation entity=\"" +
        huge + "\"/></atom></structure></subgraph></csrml>";
    const auto doc = readText(text);
    ASSERT_EQ(doc->getError(), "");
    ASSERT_EQ(doc->getSubgraphs().size(), 3u);
    // The bond has no id, so it is quoted as "" in the problem, followed by the shortened atom
    // name.
    EXPECT_EQ(doc->getSubgraphs()[0].getProblem(), "bond \"\" names the unknown atom " + cut);
    const std::vector<std::string>& warnings = doc->getWarnings();
    ASSERT_EQ(warnings.size(), 4u);
    for (const std::string& line : warnings) {
        EXPECT_LT(line.size(), 400u) << line.substr(0, 400);
        EXPECT_NE(line.find("(1,048,576 characters)"), std::string::npos) << line;
    }
    EXPECT_NE(warnings[0].find("(first: subgraph " + cut + ": bond"), std::string::npos)
        << warnings[0];

    const auto root = readText("<" + huge + "/>");
    // Element names are shortened the same way, inside the angle brackets.
    EXPECT_EQ(root->getError(),
        "The root element is <" + std::string(100, 'i') +
            "...> (1,048,576 characters), not <csrml>.");
    // The parser's account quotes the name too.
    const std::string unclosed = readText("<csrml><" + huge + "></csrml>")->getError();
    // An element left unclosed fails in the parser itself, and its message must stay short as
    // well.
    EXPECT_LT(unclosed.size(), 400u) << unclosed.substr(0, 400);
}
