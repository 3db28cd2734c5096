/*
 * Sorts a source's subgraphs into classes of equal compiled query text, so that subgraphs with the
 * same definition share one calculable property key. classOf caches each id's class in mClassOf
 * and computes a missing one through findClass. findClass hashes the definition and walks the
 * chain of classes with that hash (mByHash gives the first, mNextWithHash the next), comparing
 * texts. A class's key is made on first request from its first subgraph; the second constructor
 * takes ready keys and needs no source.
 */
#include "model/SubgraphGroupKeys.h"

#include "model/CalculatorParameters.h"

#include <CSRML/Subgraph.h>
#include <CSRML/SubgraphQuery.h>
#include <Talvo/PropertyManager.h>
#include <Talvo/Source.h>

namespace {

// Marks an id not yet looked up. NoClass is the settled answer for an id without a definition, so
// classOf does not try that id again.
constexpr unsigned Unknown = SubgraphGroupKeys::NoClass - 1;
// Definitions kept of the first classes: a few hundred kilobytes.
constexpr std::size_t KeptDefinitions = 4096;
// Subgraphs classified between two calls of the idle.
constexpr std::size_t IdleStep = 16384;

} // namespace

SubgraphGroupKeys::SubgraphGroupKeys(const Talvo::SharedSource& subgraphs) : mSource(subgraphs)
{
    Talvo::PropertyManager& manager = Talvo::PropertyManager::instance();
    mDescription = manager.createCalculatorDescription("CalcJOV", "1.0");
    // Without a source the path is empty, and mSource stays null, so no class is found later.
    setTextParameter(mDescription, "CSRML_FILE", subgraphs ? subgraphs->path() : std::string());
    // Tried once here, so that a calculator without the parameter is told
    // before any structure is drawn.
    setTextParameter(mDescription, "RULE", std::string());
}

SubgraphGroupKeys::SubgraphGroupKeys(const std::map<unsigned int, Talvo::PropertyKey>& keys)
{
    std::map<Talvo::PropertyKey, unsigned> classOfKey;
    for (const auto& [subgraph, key] : keys) {
        const auto known = classOfKey.find(key);
        unsigned groupClass = 0;
        if (known != classOfKey.end()) {
            groupClass = known->second;
        } else {
            // Equal keys share a class, and classes are numbered by first appearance. For example,
            // keys A, B, A for ids 2, 5, 7 give classes 0, 1, 0.
            groupClass = unsigned(mFirst.size());
            classOfKey.emplace(key, groupClass);
            mFirst.push_back(subgraph);
            mKeys.push_back(key);
            mNextWithHash.push_back(NoClass);
        }
        if (subgraph >= mClassOf.size())
            mClassOf.resize(std::size_t(subgraph) + 1, NoClass);
        mClassOf[subgraph] = groupClass;
    }
}

unsigned SubgraphGroupKeys::classOf(unsigned subgraph)
{
    if (subgraph < mClassOf.size() && mClassOf[subgraph] != Unknown)
        return mClassOf[subgraph];
    const boost::shared_ptr<Talvo::Source> source = mSource.lock();
    if (!source || subgraph > source->maxURId())
        return NoClass;
    // The array is grown to the source's whole id range, filled with Unknown.
    if (mClassOf.size() < std::size_t(source->maxURId()) + 1)
        mClassOf.resize(std::size_t(source->maxURId()) + 1, Unknown);
    mClassOf[subgraph] = findClass(subgraph);
    return mClassOf[subgraph];
}

void SubgraphGroupKeys::classify(const RecordIdSet& subgraphs, const std::function<void()>& idle)
{
    std::size_t done = 0;
    for (const unsigned subgraph : subgraphs) {
        classOf(subgraph);
        // With 40000 ids, idle runs twice: after 16384 ids and after 32768.
        if (++done % IdleStep == 0 && idle)
            idle();
    }
}

const Talvo::PropertyKey* SubgraphGroupKeys::key(unsigned groupClass)
{
    if (groupClass >= mKeys.size())
        return nullptr;
    Talvo::PropertyKey& key = mKeys[groupClass];
    // An invalid cached key marks a class whose key is not made yet.
    if (key.isValid())
        return &key;
    const boost::shared_ptr<Talvo::Source> source = mSource.lock();
    const boost::shared_ptr<CSRML::Subgraph> subgraph = source
        ? source->getRefByURId(mFirst[groupClass]).as<CSRML::Subgraph>()
        : boost::shared_ptr<CSRML::Subgraph>();
    if (!subgraph)
        return nullptr;
    // The description is shared, so its RULE is set to this class's first subgraph just before the
    // key is requested.
    setTextParameter(mDescription, "RULE", subgraph->getId());
    key = Talvo::PropertyManager::instance().getCalculablePropertyKey(
        "M_JOV_MATCHING_GROUPS", mDescription);
    return &key;
}

bool SubgraphGroupKeys::definition(unsigned subgraph, std::string& text) const
{
    const boost::shared_ptr<Talvo::Source> source = mSource.lock();
    const boost::shared_ptr<CSRML::Subgraph> object = source
        ? source->getRefByURId(subgraph).as<CSRML::Subgraph>()
        : boost::shared_ptr<CSRML::Subgraph>();
    if (!object)
        return false;
    text = CSRML::SubgraphQuery::compiledFrom(*object);
    return true;
}

const std::string* SubgraphGroupKeys::definitionOf(unsigned groupClass, std::string& scratch) const
{
    // Only the first KeptDefinitions classes keep their text; a later class recompiles it from its
    // first subgraph into scratch.
    if (groupClass < mKeptDefinitions.size())
        return &mKeptDefinitions[groupClass];
    return definition(mFirst[groupClass], scratch) ? &scratch : nullptr;
}

unsigned SubgraphGroupKeys::findClass(unsigned subgraph)
{
    std::string text;
    if (!definition(subgraph, text))
        return NoClass;
    // An equal hash only makes a candidate. Texts are compared down the chain, and last tracks the
    // chain's tail for linking a new class.
    const std::size_t hash = std::hash<std::string>()(text);
    const auto first = mByHash.find(hash);
    unsigned last = NoClass;
    if (first != mByHash.end()) {
        std::string scratch;
        for (unsigned c = first->second; c != NoClass; c = mNextWithHash[c]) {
            const std::string* known = definitionOf(c, scratch);
            if (known && *known == text)
                return c;
            last = c;
        }
    }
    const unsigned groupClass = unsigned(mFirst.size());
    mFirst.push_back(subgraph);
    mKeys.emplace_back();
    mNextWithHash.push_back(NoClass);
    if (last == NoClass)
        mByHash.emplace(hash, groupClass);
    else
        mNextWithHash[last] = groupClass;
    if (mKeptDefinitions.size() < KeptDefinitions)
        mKeptDefinitions.push_back(std::move(text));
    return groupClass;
}
