/*
 * Builds a Document from a parsed CSRML tree: entities first, then subgraph elements, each read
 * into structures of atoms, bonds and annotations. Each subgraph is checked, written back to text
 * and stored. Problems that do not stop the reading are counted in a tally and become warnings in
 * finish, which also makes ids unique and indexes the subgraphs. A builder either appends to its
 * own document or, for a part, writes into places made beforehand in the whole file, while the
 * part keeps the texts and anonymous entities it makes.
 */
#include "DocumentBuilder.h"
#include "XercesSupport.h"

#include "LimitScan.h"
#include "ParallelWork.h"
#include "SafeDomParser.h"

#include <NexaBase/QuotedText.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cmath>
#include <set>
#include <sstream>
#include <utility>

XERCES_CPP_NAMESPACE_USE

namespace CSRML {

namespace {

std::string quoted(const std::string& text)
{
    return NexaBase::QuotedText::quoted(text);
}

std::string elementName(const std::string& name)
{
    return NexaBase::QuotedText::quoted(name, '<', '>');
}

// Splits on the whitespace the stream skips, so runs of blanks give no empty tokens.
std::vector<std::string> splitWhitespace(const std::string& text)
{
    std::vector<std::string> out;
    std::istringstream in(text);
    std::string token;
    while (in >> token)
        out.push_back(token);
    return out;
}

std::string trimmed(const std::string& text)
{
    const char* blanks = " \t\r\n";
    const std::size_t b = text.find_first_not_of(blanks);
    if (b == std::string::npos)
        return std::string();
    // For "  1.5 \n", b is 2 and the last non-blank is at 4, which gives "1.5".
    return text.substr(b, text.find_last_not_of(blanks) - b + 1);
}

template<typename F>
void forEachChild(const DOMElement& parent, F f)
{
    // Only element children are visited, so text and comments between them are skipped; each child
    // is passed with its local name.
    for (const DOMElement* c = parent.getFirstElementChild(); c; c = c->getNextElementSibling())
        f(*c, xml::localName(*c));
}

} // namespace

// Here entities are added to and looked up in the same document.
DocumentBuilder::DocumentBuilder(Document& document, std::size_t maxSubgraphs)
    : mDocument(document), mEntities(document), mMaxSubgraphs(maxSubgraphs)
{ }

// Entities are looked up in the whole file, but new ones go to the part. Positions continue from
// firstPosition, so messages and places match the whole file.
DocumentBuilder::DocumentBuilder(
    Document& part, Document& file, std::size_t maxSubgraphs, std::size_t firstPosition)
    : mDocument(part),
      mEntities(file),
      mPlaces(&file),
      mMaxSubgraphs(maxSubgraphs),
      mFirstPosition(firstPosition),
      mPosition(firstPosition)
{ }

void DocumentBuilder::readEntity(const DOMElement& element)
{
    std::string id, featureKey;
    xml::attribute(element, "id", id);
    xml::attribute(element, "featureKey", featureKey);
    // An entity without an id could never be named, so it is not stored.
    if (id.empty()) {
        mTally.add("Annotation entities without an id, ignored", quoted(featureKey));
        return;
    }
    // The first definition wins, because findEntity already sees the one added earlier.
    if (mDocument.findEntity(id)) {
        mTally.add("Repeated annotation entity ids, the first definition counts", quoted(id));
        return;
    }
    mDocument.addEntity(id, featureKey);
}

void DocumentBuilder::readChild(const DOMElement& element)
{
    if (xml::hasLocalName(element, "subgraph")) {
        // Checked before reading and counted over file-wide positions: with a limit of 5, the
        // sixth subgraph throws.
        if (mPosition == mMaxSubgraphs)
            throw LimitExceeded(LimitScan::tooManySubgraphs(mMaxSubgraphs));
        // A part may not write past the places made beforehand.
        if (mPlaces && mPosition == mPlaces->getSubgraphs().size())
            throw LimitExceeded("more subgraphs than places for them");
        readSubgraph(element, mPosition++);
    } else
        unknownElement(element, "<csrml>");
}

void DocumentBuilder::finish(unsigned threads)
{
    // A file without subgraphs is an error, and nothing else is done.
    if (mDocument.getSubgraphs().empty()) {
        mDocument.setError("The file holds no subgraph.");
        return;
    }
    // Ids are made unique before indexing, so the index is sorted by the final ids and each id is
    // found.
    assignUniqueIds(threads);
    mDocument.indexSubgraphs(threads);
    // The warnings come last, so they include the summary of renamed subgraphs.
    for (const std::string& line : mTally.lines())
        mDocument.addWarning(line);
}

void DocumentBuilder::readSubgraph(const DOMElement& element, std::size_t position)
{
    std::string id, nick;
    xml::attribute(element, "id", id);
    xml::attribute(element, "nick", nick);
    // Messages count positions from one; a subgraph without an id is named by its position.
    const std::string where =
        id.empty() ? "subgraph " + std::to_string(position + 1) : "subgraph " + quoted(id);
    Subgraph subgraph(id, nick);
    forEachChild(element, [&](const DOMElement& child, const std::string& name) {
        if (name == "structure")
            subgraph.addStructure(readStructure(child, where));
        else
            unknownElement(child, where);
    });
    // Only the first problem is kept; the subgraph is still stored, marked with it.
    for (const Structure& s : subgraph.getStructures()) {
        const std::string problem = checkStructure(s);
        if (!problem.empty()) {
            subgraph.setProblem(problem);
            mTally.add("Invalid subgraphs, which never match", where + ": " + problem);
            break;
        }
    }
    // The serialized text is copied into the document's blocks before the writer's buffer is
    // reused by the next write.
    const std::string& xml = mWriter.write(element);
    subgraph.setXml(mDocument.keepText(xml), xml.size());
    subgraph.finishStructures();
    // A part writes into its fixed place, while a plain builder appends in file order.
    if (mPlaces)
        mPlaces->subgraph(position) = std::move(subgraph);
    else
        mDocument.addSubgraph(std::move(subgraph));
}

Structure DocumentBuilder::readStructure(const DOMElement& element, const std::string& where)
{
    std::string id;
    xml::attribute(element, "id", id);
    Structure structure(id);
    readAnnotations(element, structure, where);
    forEachChild(element, [&](const DOMElement& child, const std::string& name) {
        if (name == "atom") {
            std::string atomId, elementText;
            // A missing id is tallied, but the atom is still added with an empty id.
            if (!xml::attribute(child, "id", atomId))
                mTally.add("Atoms without an id, which no bond can name", where);
            if (!xml::attribute(child, "element", elementText))
                mTally.add("Atoms without an element, which match any atom", where);
            const std::string atomWhere = "atom " + quoted(atomId) + " of " + where;
            Atom atom(atomId, elementText, readCoordinate(child, "x", atomWhere),
                readCoordinate(child, "y", atomWhere));
            readAnnotations(child, atom, atomWhere);
            structure.addAtom(atom);
        } else if (name == "bond") {
            std::string bondId, type, refs;
            xml::attribute(child, "id", bondId);
            // A bond without a type is read as single.
            if (!xml::attribute(child, "type", type))
                type = "single";
            xml::attribute(child, "atomRefs", refs);
            Bond bond(bondId, type, splitWhitespace(refs));
            readAnnotations(child, bond, "bond " + quoted(bondId) + " of " + where);
            structure.addBond(bond);
        } else if (name != "annotation") {
            unknownElement(child, where);
        }
    });
    // Indexed after all atoms, so that checkStructure can resolve atom references by id.
    structure.indexAtoms();
    return structure;
}

void DocumentBuilder::readAnnotations(
    const DOMElement& element, AnnotatedObject& target, const std::string& where)
{
    forEachChild(element, [&](const DOMElement& child, const std::string& name) {
        if (name != "annotation")
            return;
        std::string entityId, featureKey, negation;
        // The entity attribute takes precedence; a feature key given with it is not used.
        const bool hasEntity = xml::attribute(child, "entity", entityId);
        const bool hasKey = xml::attribute(child, "featureKey", featureKey);
        xml::attribute(child, "negation", negation);
        negation = trimmed(negation);
        // true and 1 negate, false and 0 do not, after trimming. Any other text is read as false
        // with a warning; a missing attribute is false without one.
        const bool negated = negation == "true" || negation == "1";
        if (!negation.empty() && !negated && negation != "false" && negation != "0")
            mTally.add("Negations that are neither true nor false, read as false", where);
        const AnnotationEntity* entity = nullptr;
        if (hasEntity) {
            // Named entities are looked up in the whole file, so an annotation may name one
            // defined anywhere.
            entity = mEntities.findEntity(entityId);
            if (!entity) {
                mTally.add("Annotations naming an unknown annotation entity, ignored",
                    quoted(entityId) + " in " + where);
                return;
            }
        } else if (hasKey) {
            // A bare feature key gets an anonymous entity of its own for each annotation, which
            // findEntity never returns.
            entity = mDocument.addEntity(std::string(), featureKey);
        } else {
            mTally.add("Annotations naming neither an entity nor a feature key, ignored", where);
            return;
        }
        target.addAnnotation(Annotation(entity, negated));
    });
}

double DocumentBuilder::readCoordinate(
    const DOMElement& element, const char* name, const std::string& where)
{
    std::string text;
    // A missing coordinate is 0.0 without a warning.
    if (!xml::attribute(element, name, text))
        return 0.0;
    text = trimmed(text);
    // from_chars accepts no leading plus, so "+2.5" is read as "2.5".
    if (!text.empty() && text[0] == '+')
        text.erase(0, 1);
    double value = 0.0;
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    // Out of range with the whole text consumed, as for "1e999", is told apart from text that is
    // not a number.
    if (result.ec == std::errc::result_out_of_range && result.ptr == end) {
        // A number, but one no coordinate can hold (a thousand digits).
        mTally.add("Coordinates too large or too small to be held as numbers, read as 0.0",
            std::string(name) + " of " + where);
        return 0.0;
    }
    // Trailing text such as "1.5cm" leaves ptr short of end, and "inf" or "nan" parse but fail
    // isfinite.
    if (text.empty() || result.ec != std::errc() || result.ptr != end || !std::isfinite(value)) {
        mTally.add(
            "Coordinates that are not numbers, read as 0.0", std::string(name) + " of " + where);
        return 0.0;
    }
    return value;
}

// Returns an empty string when the structure is fine, else the first problem found; atom ids are
// checked before any bond.
std::string DocumentBuilder::checkStructure(const Structure& structure)
{
    std::set<std::string> atomIds;
    for (auto a = structure.atoms(); a != structure.noMoreAtoms(); ++a)
        if (!a->getId().empty() && !atomIds.insert(a->getId()).second)
            return "the atom id " + quoted(a->getId()) + " is repeated";
    std::set<std::string> bondIds;
    std::set<std::pair<int, int>> pairs;
    for (auto b = structure.bonds(); b != structure.noMoreBonds(); ++b) {
        const std::string name = "bond " + quoted(b->getId());
        if (!b->getId().empty() && !bondIds.insert(b->getId()).second)
            return "the bond id " + quoted(b->getId()) + " is repeated";
        const auto& refs = b->getAtomReferences();
        if (refs.size() != 2)
            return name + " names " + std::to_string(refs.size()) + " atoms instead of two";
        const int i = structure.atomIndex(refs[0]);
        const int j = structure.atomIndex(refs[1]);
        if (i < 0 || j < 0)
            return name + " names the unknown atom " + quoted(i < 0 ? refs[0] : refs[1]);
        if (i == j)
            return name + " joins atom " + quoted(refs[0]) + " to itself";
        // minmax makes the pair order-free, so a bond from a to b and one from b to a count as the
        // same.
        if (!pairs.insert(std::minmax(i, j)).second)
            return name + " is a second bond between atoms " + quoted(refs[0]) + " and " +
                quoted(refs[1]);
    }
    return std::string();
}

void DocumentBuilder::assignUniqueIds(unsigned threads)
{
    // The subgraphs ordered by id, those of one id in file order: the first
    // of each id keeps it. Ids are compared where they stand, without a copy
    // of each.
    const std::vector<Subgraph>& subgraphs = mDocument.getSubgraphs();
    const std::size_t n = subgraphs.size();
    std::vector<std::uint32_t> byId(n);
    for (std::size_t i = 0; i < n; ++i)
        byId[i] = static_cast<std::uint32_t>(i);
    const auto idOf = [&](std::uint32_t s) -> const std::string& { return subgraphs[s].getId(); };
    stableSortOnThreads(
        byId, threads, [&](std::uint32_t a, std::uint32_t b) { return idOf(a) < idOf(b); });
    std::vector<bool> keep(n, false);
    std::vector<std::uint32_t> kept; // ordered by id
    for (std::size_t k = 0; k < n; ++k) {
        const std::uint32_t s = byId[k];
        // With ids "a", "a" and "" in file order, the sort gives "", then the first "a", then the
        // second. Only the first "a" keeps its id; the other two are renamed.
        if (!idOf(s).empty() && (k == 0 || idOf(byId[k - 1]) != idOf(s))) {
            keep[s] = true;
            kept.push_back(s);
        }
    }
    // byId is freed before the renaming; kept stays sorted by id for the binary search in isKept.
    std::vector<std::uint32_t>().swap(byId);
    const auto isKept = [&](const std::string& id) {
        const auto it = std::lower_bound(kept.begin(), kept.end(), id,
            [&](std::uint32_t s, const std::string& key) { return idOf(s) < key; });
        return it != kept.end() && idOf(*it) == id;
    };
    // A new id is "subgraph_" and the position, with "_2", "_3", ... after
    // it while a kept id has that text; new ids of different positions
    // never meet, so only the kept ids are looked at, and a subgraph is
    // renamed at once: no kept id changes. Runs of positions are renamed
    // at once; the first renamed subgraph is the example.
    const std::size_t runs = std::min<std::size_t>(std::max(1u, threads) * 4, n / 65536 + 1);
    std::vector<std::size_t> renamed(runs, 0);
    std::vector<std::string> firstRenamed(runs);
    forEachOnThreads(runs, threads, [&](std::size_t r) {
        // Each run covers its own range of positions and writes only its own counter and example;
        // isKept reads only kept ids, which no run changes.
        for (std::size_t i = n * r / runs; i < n * (r + 1) / runs; ++i) {
            if (keep[i])
                continue;
            const std::string base = "subgraph_" + std::to_string(i + 1);
            std::string id = base;
            // Subgraph 7 without an id becomes "subgraph_7", or "subgraph_7_2" when a kept
            // subgraph already has "subgraph_7".
            for (int k = 2; isKept(id); ++k)
                id = base + "_" + std::to_string(k);
            if (renamed[r]++ == 0) {
                const std::string& old = subgraphs[i].getId();
                firstRenamed[r] = "subgraph " + std::to_string(i + 1) +
                    (old.empty() ? std::string() : " " + quoted(old)) + " is now " + quoted(id);
            }
            mDocument.subgraph(i).setId(id);
        }
    });
    std::size_t all = 0;
    const std::string* example = nullptr;
    // Runs are scanned in order, so the example is the first renamed subgraph in file order.
    for (std::size_t r = 0; r < runs; ++r) {
        if (!example && renamed[r] > 0)
            example = &firstRenamed[r];
        all += renamed[r];
    }
    if (example)
        mTally.add("Subgraphs with a missing or repeated id, given a unique one", *example, all);
}

void DocumentBuilder::unknownElement(const DOMElement& element, const std::string& where)
{
    mTally.add("Elements unknown to CSRML, skipped",
        elementName(xml::localName(element)) + " in " + where);
}

} // namespace CSRML
