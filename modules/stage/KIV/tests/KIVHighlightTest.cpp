// Match highlighting: subgraph tints, matched groups on structures and the
// hydrogen rule.
#include "components/CSRMLCompoundHighlighter2.h"
#include "components/CSRMLSpecialHydrogenVisible2.h"
#include "components/CSRMLSubgraphHighlighter.h"
#include "components/CSRMLSubgraphHydrogenVisible.h"
#include "components/KIVColorTable.h"
#include "model/SubgraphGroupKeys.h"

#include "KivTestFiles.h"

#include "TestApplication.h"

#include <Graphics/CompoundPrimitive.h>
#include <NexaBase/ScalarAny.h>
#include <Talvo/Atom.h>
#include <Talvo/Compound.h>
#include <Talvo/GroupContainer.h>
#include <Talvo/MetaCompound.h>
#include <Talvo/Modifier2.h>
#include <CSRML/Subgraph.h>
#include <NexaBase/AnyDataHolder.h>
#include <Talvo/PropertyManager.h>
#include <Talvo/Source.h>

#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// A hand-made molecule: its compound, the matching primitive and the layer
// data of one 100 x 100 cell with model (0, 0) at the cell's centre.
struct Cell
{
    Cell(const std::vector<int>& elements, const std::vector<std::pair<unsigned, unsigned>>& bonds)
        : image(100, 100, QImage::Format_ARGB32)
    {
        Talvo::MetaCompound meta;
        for (int e : elements)
            meta.atoms.emplace_back(e);
        for (const auto& b : bonds)
            meta.bonds.emplace_back(1, b.first, b.second);
        compound.reset(Talvo::Modifier2::toCompound(meta, false));
        for (unsigned i = 0; i < elements.size(); ++i) {
            Graphics::AtomPrimitive atom;
            atom.index = i;
            atom.element = elements[i];
            atom.position = Graphics::AtomPrimitive().position;
            atom.position[0] = double(i);
            primitive.atoms.push_back(atom);
        }
        for (const auto& b : bonds) {
            Graphics::BondPrimitive bond;
            bond.first = b.first;
            bond.second = b.second;
            primitive.bonds.push_back(bond);
        }
        primitive.index = 0;
        primitive.setValue<const Talvo::Compound*>("const Talvo::Compound*", compound.get());
        image.fill(Qt::white);
        painter.reset(new QPainter(&image));
        layer.painter = painter.get();
        layer.cell = QRect(0, 0, 100, 100);
        layer.compound = &primitive;
        layer.setTransform(10.0, QPointF(50, 50));
        layer.resetAtoms();
    }
    ~Cell() { painter->end(); }

    // Stores the groups on the compound under a key of their own.
    Talvo::PropertyKey setGroups(const std::vector<std::vector<unsigned>>& groups)
    {
        Talvo::GroupContainer container;
        for (const auto& g : groups) {
            Talvo::Group group;
            for (unsigned i : g)
                group.addAtom(compound->getAtomByIndex(i));
            container.add(group);
        }
        const Talvo::PropertyKey key =
            Talvo::PropertyManager::instance().getReadPropertyKey("KIV_TEST_GROUPS");
        compound->setProperty(key, new NexaBase::ScalarAny<Talvo::GroupContainer>(container));
        return key;
    }

    std::vector<bool> visible() const
    {
        std::vector<bool> out;
        for (bool b : layer.hydrogenVisible)
            out.push_back(b);
        return out;
    }

    QImage image;
    std::unique_ptr<QPainter> painter;
    std::unique_ptr<Talvo::Compound> compound;
    Graphics::CompoundPrimitive primitive;
    Graphics::CompoundLayerData layer;
};

Talvo::SharedSource structureSource()
{
    Talvo::SharedSource source(new Talvo::Source);
    source->append(STRUCTURE_FIXTURE_DIR "/structures.sdf");
    return source;
}

// One structure (record 0) containing one subgraph (record 0).
KIVMatches oneHit()
{
    KIVMatches record;
    record.hits.resize(1, 1);
    record.hits.set(0, 0, 1);
    return record;
}

struct HydrogenCase
{
    const char* name;
    std::vector<int> elements;
    std::vector<std::pair<unsigned, unsigned>> bonds;
    std::vector<bool> shown;
};

TEST(KIVHydrogenRuleTest, PlainCarbonHydrogensStayHidden)
{
    const HydrogenCase cases[] = {
        {"methane", {6, 1, 1, 1, 1}, {{0, 1}, {0, 2}, {0, 3}, {0, 4}},
            {false, true, true, true, true}},
        {"methanol", {6, 8, 1, 1, 1, 1}, {{0, 1}, {0, 2}, {0, 3}, {0, 4}, {1, 5}},
            {false, false, false, false, false, true}},
        {"methylamine H on N", {6, 7, 1, 1, 1, 1, 1},
            {{0, 1}, {0, 2}, {0, 3}, {0, 4}, {1, 5}, {1, 6}},
            {false, false, false, false, false, true, true}},
        {"free hydrogen and H2", {1, 1, 1}, {{1, 2}}, {true, true, true}},
    };
    for (const HydrogenCase& c : cases) {
        Cell cell(c.elements, c.bonds);
        Graphics::CSRMLSpecialHydrogenVisible2 rule;
        rule.visible(cell.layer);
        EXPECT_EQ(c.shown, cell.visible()) << c.name;
    }
}

// In a subgraph drawing a hydrogen on carbon is drawn as an atom; the
// others sit on their neighbour's label as in any grid.
TEST(KIVHydrogenRuleTest, SubgraphHydrogensOnCarbonAreDrawn)
{
    const HydrogenCase cases[] = {
        {"aldehyde H-C=O", {1, 6, 8}, {{0, 1}, {1, 2}}, {true, false, false}},
        {"alcohol C-O-H", {6, 8, 1}, {{0, 1}, {1, 2}}, {false, false, false}},
        {"methane", {6, 1, 1, 1, 1}, {{0, 1}, {0, 2}, {0, 3}, {0, 4}},
            {false, true, true, true, true}},
        {"free hydrogen and H2", {1, 1, 1}, {{1, 2}}, {true, true, true}},
    };
    for (const HydrogenCase& c : cases) {
        Cell cell(c.elements, c.bonds);
        Graphics::CSRMLSubgraphHydrogenVisible rule;
        rule.visible(cell.layer);
        EXPECT_EQ(c.shown, cell.visible()) << c.name;
    }
}

TEST(KIVHydrogenRuleTest, MatchedMethylHydrogensShowOnlyWhileHighlighted)
{
    Cell cell({6, 8, 1, 1, 1, 1}, {{0, 1}, {0, 2}, {0, 3}, {0, 4}, {1, 5}});
    const Talvo::PropertyKey key = cell.setGroups({{0, 2, 3, 4}});
    const KIVMatches record = oneHit();
    const Talvo::SharedSource source = structureSource();

    Graphics::CSRMLSpecialHydrogenVisible2 rule;
    rule.setKeys({{0u, key}});
    rule.setSource(source);
    rule.setMatches(&record);

    rule.setHighlight({0}, {});
    rule.visible(cell.layer);
    EXPECT_EQ((std::vector<bool>{false, false, false, false, false, true}), cell.visible());

    cell.layer.resetAtoms();
    rule.setHighlight({0}, {0});
    rule.visible(cell.layer);
    EXPECT_EQ((std::vector<bool>{false, false, true, true, true, true}), cell.visible());
}

TEST(KIVCompoundHighlighterTest, MatchedAtomsGetDiscsOnTheCellBackground)
{
    testApplication();
    Cell cell({6, 8}, {{0, 1}});
    const Talvo::PropertyKey key = cell.setGroups({{0}});
    const KIVMatches record = oneHit();
    const Talvo::SharedSource source = structureSource();
    const QColor red(200, 0, 0);

    Graphics::CSRMLCompoundHighlighter2 highlighter;
    highlighter.setKeys({{0u, key}});
    highlighter.setColors({red});
    highlighter.setSource(source);
    highlighter.setMatches(&record);

    // A highlighted structure without a highlighted subgraph: nothing.
    highlighter.setHighlight({0}, {});
    highlighter.draw(cell.layer);
    EXPECT_EQ(QColor(Qt::white), cell.image.pixelColor(5, 5));

    highlighter.setHighlight({0}, {0});
    highlighter.draw(cell.layer);
    EXPECT_EQ(Graphics::CSRMLCompoundHighlighter2::background(), cell.image.pixelColor(5, 5));
    // The disc over atom 0, half transparent over the background.
    const QColor disc = cell.image.pixelColor(50, 50);
    EXPECT_GT(disc.red(), 200);
    EXPECT_LT(disc.green(), 160);
    // Atom 1 (at 60, 50) is no member of the group.
    EXPECT_EQ(Graphics::CSRMLCompoundHighlighter2::background(), cell.image.pixelColor(66, 50));
}

// Two subgraphs that meet on one atom and one bond: the atom's disc is split
// between their colours, the bond's bar striped with both, each colour as
// it looks at alpha 128 over the background and no pixel of a blend of the
// two; an atom only one of them covers keeps a whole disc of its colour.
TEST(KIVCompoundHighlighterTest, HighlightsThatMeetShowEachColour)
{
    testApplication();
    Cell cell({6, 6, 6}, {{0, 1}, {1, 2}});
    // Subgraph 0 covers atoms 0 and 1, subgraph 1 atoms 1 and 2: they meet
    // on atom 1; a third key covers 0 and 1 again, so bond 0-1 is shared.
    const Talvo::PropertyKey first = cell.setGroups({{0, 1}});
    Talvo::GroupContainer second;
    Talvo::Group group;
    group.addAtom(cell.compound->getAtomByIndex(1));
    group.addAtom(cell.compound->getAtomByIndex(2));
    second.add(group);
    const Talvo::PropertyKey secondKey =
        Talvo::PropertyManager::instance().getReadPropertyKey("KIV_TEST_GROUPS_2");
    cell.compound->setProperty(secondKey, new NexaBase::ScalarAny<Talvo::GroupContainer>(second));
    KIVMatches record;
    record.hits.resize(1, 3);
    for (unsigned c = 0; c < 3; ++c)
        record.hits.set(0, c, 1);
    const Talvo::SharedSource source = structureSource();
    const QColor red(200, 0, 0), blue(0, 0, 200);

    Graphics::CSRMLCompoundHighlighter2 highlighter;
    highlighter.setKeys({{0u, first}, {1u, secondKey}, {2u, first}});
    highlighter.setColors({red, blue, QColor(0, 160, 0)});
    highlighter.setSource(source);
    highlighter.setMatches(&record);
    highlighter.setHighlight({0}, {0, 1});
    highlighter.draw(cell.layer);

    const QColor paintedRed = KIVColorTable::disc(red), paintedBlue = KIVColorTable::disc(blue);
    auto count = [&](const QRect& r, const QColor& c) {
        int n = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                n += cell.image.pixelColor(x, y) == c;
        return n;
    };
    // Atom 1 at (60, 50): both colours; atom 0 at (50, 50) only red, atom 2
    // at (70, 50) only blue (discs of radius 4).
    const QRect atom1(57, 47, 7, 7), atom0(47, 47, 7, 7), atom2(67, 47, 7, 7);
    EXPECT_GT(count(atom1, paintedRed), 8);
    EXPECT_GT(count(atom1, paintedBlue), 8);
    EXPECT_EQ(count(atom0, paintedBlue), 0);
    EXPECT_EQ(count(atom2, paintedRed), 0);
    // Right half of atom 1 the first colour, left half the second.
    EXPECT_EQ(cell.image.pixelColor(62, 50), paintedRed);
    EXPECT_EQ(cell.image.pixelColor(58, 49), paintedBlue);

    // With the third key highlighted too, bond 0-1 carries red and green
    // stripes: across the bond's middle (55, y) both colours show.
    highlighter.setHighlight({0}, {0, 1, 2});
    cell.image.fill(Qt::white);
    highlighter.draw(cell.layer);
    const QRect across(55, 44, 1, 13);
    EXPECT_GT(count(across, paintedRed), 1);
    EXPECT_GT(count(across, KIVColorTable::disc(QColor(0, 160, 0))), 1);
}

TEST(KIVSubgraphHighlighterTest, TintsHighlightedCellsWhileThePageHoldsTheSource)
{
    testApplication();
    Cell cell({6}, {});
    Talvo::SharedSource source = structureSource();
    const QColor colour(100, 50, 200);

    Graphics::CSRMLSubgraphHighlighter highlighter;
    highlighter.setColors({QColor(0, 0, 0), colour});
    highlighter.setSource(source);
    cell.primitive.index = 1;

    highlighter.setHighlight({0});
    highlighter.draw(cell.layer);
    EXPECT_EQ(QColor(Qt::white), cell.image.pixelColor(10, 10));

    highlighter.setHighlight({1});
    highlighter.draw(cell.layer);
    EXPECT_EQ(QColor(177, 152, 227), cell.image.pixelColor(10, 10));
    EXPECT_EQ(Graphics::CSRMLSubgraphHighlighter::tint(colour), cell.image.pixelColor(99, 99));

    // Once the page lets go of the source nothing is drawn.
    cell.image.fill(Qt::white);
    source.reset();
    highlighter.setSource(structureSource());
    highlighter.draw(cell.layer);
    EXPECT_EQ(QColor(Qt::white), cell.image.pixelColor(10, 10));
}

// The key of one subgraph's own matched groups, as each highlighted
// subgraph had one.
Talvo::PropertyKey ownGroupsKey(const std::string& file, const std::string& subgraphId)
{
    Talvo::PropertyManager& manager = Talvo::PropertyManager::instance();
    Talvo::CalculatorDescription description =
        manager.createCalculatorDescription("CalcJOV", "1.0");
    for (const auto& [name, text] : {std::pair<std::string, std::string>{"CSRML_FILE", file},
             std::pair<std::string, std::string>{"RULE", subgraphId}})
        dynamic_cast<NexaBase::AnyDataHolder<std::string>&>(*description.getParameter(name))
            .value() = text;
    return manager.getCalculablePropertyKey("M_JOV_MATCHING_GROUPS", description);
}

// Subgraphs written alike share one key of their class, made when drawn:
// the structure looks as it did with a key of every subgraph's own, where
// alike subgraphs meet in one colour and in several, and its hydrogens
// show alike.
TEST(KIVCompoundHighlighterTest, AlikeSubgraphsShareAKeyAndDrawAsWithOneEach)
{
    testApplication();
    QTemporaryDir dir;
    const auto atom = [](const char* id, const char* element) {
        return std::string("<subgraph id=\"") + id + "\"><structure><atom id=\"a\" element=\"" +
            element + "\"/></structure></subgraph>";
    };
    // Three alike carbons (the third in the first one's colour), an oxygen,
    // a C-O pair and a hydrogen.
    const std::string file = writeFile(dir, "alike.csrml",
        "<csrml>" + atom("c1", "C") + atom("o", "O") + atom("c2", "C") + atom("c3", "C") +
            "<subgraph id=\"co\"><structure><atom id=\"a\" element=\"C\"/>"
            "<atom id=\"b\" element=\"O\"/><bond id=\"ab\" atomRefs=\"a b\"/>"
            "</structure></subgraph>" +
            atom("h", "H") + "</csrml>")
                                 .toStdString();
    Talvo::SharedSource subgraphs(new Talvo::Source);
    ASSERT_TRUE(subgraphs->append(file));
    ASSERT_EQ(subgraphs->base_size(), 6u);
    const std::vector<std::string> ids = {"c1", "o", "c2", "c3", "co", "h"};
    KIVHighlightedHits::Keys own;
    for (unsigned k = 0; k < ids.size(); ++k)
        own[k] = ownGroupsKey(file, ids[k]);
    KIVMatches record;
    record.hits.resize(1, 6);
    for (unsigned c = 0; c < 6; ++c)
        record.hits.set(0, c, 1);
    const Talvo::SharedSource source = structureSource();
    const std::vector<QColor> colours = {QColor(200, 0, 0), QColor(0, 0, 200), QColor(0, 160, 0)};

    // Ethanol with its hydroxy hydrogen and a methyl hydrogen.
    const std::vector<int> elements = {6, 6, 8, 1, 1};
    const std::vector<std::pair<unsigned, unsigned>> bonds = {{0, 1}, {1, 2}, {2, 3}, {0, 4}};
    struct Drawn
    {
        QImage image;
        std::vector<bool> hydrogens;
    };
    const auto draw = [&](auto giveKeys) {
        Cell cell(elements, bonds);
        Graphics::CSRMLCompoundHighlighter2 highlighter;
        Graphics::CSRMLSpecialHydrogenVisible2 rule;
        giveKeys(highlighter);
        giveKeys(rule);
        highlighter.setColors(colours);
        const auto bind = [&](auto& component) {
            component.setSource(source);
            component.setMatches(&record);
            component.setHighlight({0}, {0, 1, 2, 3, 4, 5});
        };
        bind(highlighter);
        bind(rule);
        highlighter.draw(cell.layer);
        rule.visible(cell.layer);
        return Drawn{cell.image.copy(), cell.visible()};
    };
    const auto groupKeys = std::make_shared<SubgraphGroupKeys>(subgraphs);
    const Drawn shared = draw([&](auto& c) { c.setGroupKeys(groupKeys); });
    const Drawn each = draw([&](auto& c) { c.setKeys(own); });

    EXPECT_EQ(shared.image, each.image);
    EXPECT_EQ(shared.hydrogens, each.hydrogens);
    EXPECT_EQ(shared.hydrogens, (std::vector<bool>{false, false, false, true, true}));
    // The carbons' discs are split between the two colours they are drawn in.
    EXPECT_NE(shared.image.pixelColor(50, 50), QColor(Qt::white));
    // One class for the three carbons: four keys for six subgraphs.
    EXPECT_EQ(groupKeys->classes(), 4u);
    EXPECT_EQ(groupKeys->classOf(0), groupKeys->classOf(2));
    EXPECT_EQ(groupKeys->classOf(0), groupKeys->classOf(3));
    EXPECT_NE(groupKeys->classOf(0), groupKeys->classOf(4));
}

} // namespace
