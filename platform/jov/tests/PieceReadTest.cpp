// Reading a file on several threads, its root's children in pieces, gives
// the document a single parse gives: the same subgraphs, texts, entities,
// warnings and errors, whatever the file holds and wherever the pieces
// are cut.

#include <CSRML/Reader.h>

#include "DocumentSummary.h"
#include "LimitScan.h"
#include "PieceReader.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <fstream>
#include <string>
#include <unistd.h>

using namespace CSRML;

namespace {

// The parser's limits, which these files stay far within.
constexpr int MaxDepth = 64;
constexpr std::size_t MaxAttributes = 1000;

// A subgraph of two atoms, its id and nick as given (empty: none).
std::string subgraph(const std::string& id, const std::string& nick, const std::string& inside = "")
{
    return "<subgraph" + (id.empty() ? std::string() : " id=\"" + id + "\"") +
        (nick.empty() ? std::string() : " nick=\"" + nick + "\"") +
        "><structure><atom id=\"a\" element=\"C\"><annotation entity=\"AR\"/></atom>"
        "<atom id=\"b\" element=\"O\"><annotation featureKey=\"aromaticAtom\"/></atom>"
        "<bond atomRefs=\"a b\"/>" +
        inside + "</structure></subgraph>\n";
}

// Entities first, then subgraphs with every kind of problem a reader
// counts, spread over many pieces, with markup between them.
std::string faultyFile()
{
    std::string text = "<?xml version=\"1.0\"?>\n<!-- head -->\n<csrml>\n"
                       "<annotationEntity id=\"AR\" featureKey=\"aromaticAtom\"/>\n"
                       "<annotationEntity id=\"AR\" featureKey=\"again\"/>\n"
                       "<annotationEntity featureKey=\"without id\"/>\n";
    for (int i = 0; i < 40; ++i) {
        const std::string n = std::to_string(i);
        const std::string id = i % 5 == 0 ? std::string()
            : i % 7 == 0                  ? "dup"
            : i % 11 == 0                 ? "subgraph_" + std::to_string(i + 5)
                                          : "s" + n;
        const std::string inside = i % 9 == 0 ? "<bond atomRefs=\"a q\"/>"
            : i % 13 == 0                     ? "<annotation entity=\"nowhere\"/><odd/>"
                                              : "";
        text += subgraph(id, "n" + n, inside);
        if (i % 6 == 0)
            text += "<!-- between --><?pi x?><![CDATA[<subgraph/>]]>text &amp; more\n";
        if (i % 10 == 3)
            text += "<unknown><subgraph/></unknown>\n";
    }
    return text + "</csrml>\n";
}

std::string many(int count, const std::string& before, const std::string& after)
{
    std::string text = before;
    for (int i = 0; i < count; ++i)
        text += subgraph("s" + std::to_string(i), "");
    return text + after;
}

struct Case
{
    const char* name;
    std::string text;
};

std::vector<Case> cases()
{
    const std::string entity = "<annotationEntity id=\"AR\" featureKey=\"aromaticAtom\"/>";
    return {
        {"faulty records", faultyFile()},
        {"entity after subgraphs", many(5, "<csrml>", entity + "</csrml>")},
        {"no entities", many(5, "<csrml>", "</csrml>")},
        {"only entities", "<csrml>" + entity + entity + "</csrml>"},
        {"not well-formed at the end", many(6, "<csrml>" + entity, "<subgraph></structure>")},
        {"mismatched tags in a later piece",
            many(4, "<csrml>" + entity,
                "<subgraph><a></b></subgraph>" + subgraph("", "") + "</csrml>")},
        {"undefined entity in a later piece",
            many(4, "<csrml>" + entity, subgraph("x&nope;", "") + "</csrml>")},
        {"root end tag of another name", many(4, "<csrml>" + entity, "</csrmlx>")},
        {"root end tag with blanks", many(4, "<csrml>" + entity, "</csrml \n>\n\n")},
        {"comment after the root", many(4, "<csrml>" + entity, "</csrml><!-- c -->")},
        {"text after the root", many(4, "<csrml>" + entity, "</csrml>x")},
        {"second root", many(4, "<csrml>" + entity, "</csrml><csrml/>")},
        {"unclosed root", many(4, "<csrml>" + entity, "")},
        {"empty root", "<csrml/>"},
        {"prefixed names",
            "<c:csrml xmlns:c=\"urn:c\"><c:annotationEntity id=\"AR\" featureKey=\"k\"/>"
            "<c:subgraph id=\"p\"><c:structure><c:atom id=\"a\" element=\"N\"/></c:structure>"
            "</c:subgraph><c:subgraph id=\"q\"/><subgraph id=\"r\"/></c:csrml>"},
        {"undeclared prefix in a later piece",
            many(4, "<csrml>" + entity, "<u:subgraph id=\"u\"/></csrml>")},
        {"declared Latin-1 encoding",
            many(3, "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><csrml>",
                "<subgraph id=\"caf\xE9\" nick=\"\xE9t\xE9\"/></csrml>")},
        {"namespace on the root",
            many(3, "<csrml xmlns=\"urn:default\" xmlns:x=\"urn:x\">",
                "<subgraph x:id=\"y\" id=\"z\"/></csrml>")},
    };
}

// Read once on one thread and once on four with a piece per child, from
// memory and from a file.
class PieceRead : public ::testing::TestWithParam<Case>
{ };

} // namespace

TEST_P(PieceRead, GivesTheDocumentOfASingleParse)
{
    const std::string& text = GetParam().text;
    const auto single = Reader::readMemory(text.data(), text.size(), "f.xml");
    const auto pieces = Reader::readMemory(text.data(), text.size(), "f.xml",
        Reader::DefaultMaxBytes, Reader::DefaultMaxSubgraphs, 4, 1);
    EXPECT_EQ(summary(*pieces), summary(*single));

    const std::string path =
        ::testing::TempDir() + "piece_read_" + std::to_string(::getpid()) + ".xml";
    std::ofstream(path, std::ios::binary) << text;
    const auto fromFile =
        Reader::readFile(path, Reader::DefaultMaxBytes, Reader::DefaultMaxSubgraphs, 3, 1);
    const auto singleFromFile = Reader::readFile(path);
    std::remove(path.c_str());
    EXPECT_EQ(summary(*fromFile), summary(*singleFromFile));
}

INSTANTIATE_TEST_SUITE_P(Reader, PieceRead, ::testing::ValuesIn(cases()),
    [](const ::testing::TestParamInfo<Case>& info) {
        std::string name;
        for (const char c : std::string(info.param.name))
            name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name;
    });

// The files above that are read in pieces are the ones the layout allows:
// without this, a reader that always fell back to one parse would pass.
TEST(Reader, PiecesStartAtChildrenAfterTheEntities)
{
    const std::string text = faultyFile();
    LimitScan::Layout layout;
    ASSERT_EQ(LimitScan::check(text.data(), text.size(), MaxDepth, MaxAttributes,
                  Reader::DefaultMaxSubgraphs, &layout, 1),
        "");
    ASSERT_TRUE(layout.usable);
    EXPECT_EQ(layout.rootName, "csrml");
    EXPECT_EQ(text.compare(layout.othersBegin, 9, "<subgraph"), 0);
    EXPECT_EQ(text.compare(layout.contentEnd, 8, "</csrml>"), 0);
    EXPECT_EQ(layout.subgraphs, 40u);
    // One piece per child of the root after the entities.
    EXPECT_EQ(layout.pieces.size(), 44u);
    EXPECT_EQ(layout.pieces.back().subgraphsBefore, 39u);
    // Every piece of it is read on its own, none falls back to one parse.
    const auto pieces = PieceReader::read(layout, text.substr(0, layout.rootEnd), text.data(),
        "f.xml", Reader::DefaultMaxSubgraphs, 4);
    ASSERT_TRUE(pieces);
    EXPECT_EQ(summary(*pieces), summary(*Reader::readMemory(text.data(), text.size(), "f.xml")));

    // Bigger pieces start at the first child past their size.
    ASSERT_EQ(LimitScan::check(text.data(), text.size(), MaxDepth, MaxAttributes,
                  Reader::DefaultMaxSubgraphs, &layout, 1000),
        "");
    ASSERT_GT(layout.pieces.size(), 2u);
    for (std::size_t k = 1; k < layout.pieces.size(); ++k)
        EXPECT_GE(layout.pieces[k].begin - layout.pieces[k - 1].begin, 1000u);

    for (const Case& c : cases()) {
        LimitScan::Layout other;
        LimitScan::check(c.text.data(), c.text.size(), MaxDepth, MaxAttributes,
            Reader::DefaultMaxSubgraphs, &other, 1);
        const std::string name = c.name;
        const bool expected = name == "faulty records" || name == "no entities" ||
            name == "root end tag with blanks" || name == "prefixed names" ||
            name == "undeclared prefix in a later piece" || name == "declared Latin-1 encoding" ||
            name == "namespace on the root" || name == "undefined entity in a later piece" ||
            name == "mismatched tags in a later piece";
        EXPECT_EQ(other.usable, expected) << name;
    }
}
