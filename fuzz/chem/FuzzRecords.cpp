// Feeds arbitrary bytes to the SD record scanner and the compound builder,
// as an SD file and as a SMILES file. Anything but an orderly NexaBase
// exception (a crash, a memory error, another exception) is a finding.

#include "Records/CompoundBuilder.h"
#include "Records/RecordScanner.h"

#include <Talvo/GroupContainer.h>
#include <Talvo/PropertyManager.h>

#include <NexaBase/Any.h>
#include <NexaBase/ExceptionBase.h>

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

// Asks each atom and bond for its computed properties and the compound for its SSSR and fragment
// groups, then copies it. Perception and copying thus run on whatever the fuzzer built, and the
// results are thrown away.
void readProperties(const Talvo::Compound& c)
{
    auto& pm = Talvo::PropertyManager::instance();
    static const char* const atomProps[] = {
        "A_AROMATIC", "A_NRING", "A_RINGSIZE", "A_IN6RING", "A_FORMALCHARGE"};
    for (Talvo::Atom* a : c.atoms())
        for (const char* p : atomProps)
            (void)a->getProperty(pm.getCalculablePropertyKey(p, "", ""))->toInt();
    for (Talvo::SigmaSys* b : c.bonds())
        (void)b->getProperty(pm.getCalculablePropertyKey("B_BOORD", "", ""))->toInt();
    (void)c.getGroups(pm.getCalculablePropertyKey("M_G_SSSR", "", ""))->size();
    (void)c.getGroups(pm.getCalculablePropertyKey("M_G_FRAGMENTS", "", ""))->size();
    Talvo::Compound copy(c);
    (void)copy.nAtom();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    const char* p = reinterpret_cast<const char*>(data);
    // Each record span the scanner finds in the bytes has its title read and is then built as a
    // mol block.
    for (const Talvo::RecordSpan& s : Talvo::RecordScanner::scanSd(p, size)) {
        (void)Talvo::RecordScanner::sdTitle(p + s.begin, s.end - s.begin);
        std::string block = Talvo::RecordScanner::molBlock(p + s.begin, s.end - s.begin);
        // Only NexaBase exceptions are expected from bad input. Any other exception reaches the
        // fuzzer as a finding.
        try {
            readProperties(*Talvo::CompoundBuilder::fromMolBlock(block));
        } catch (const NexaBase::ExceptionBase&) { }
    }
    unsigned lines = 0;
    for (const Talvo::RecordSpan& s : Talvo::RecordScanner::scanLines(p, size)) {
        // Only the first 8 lines are tried as SMILES, which bounds the work for each input.
        if (++lines > 8)
            break;
        std::string smiles, name;
        // Each line is split into a SMILES text and a name before it is built.
        Talvo::RecordScanner::splitSmilesLine(p + s.begin, s.end - s.begin, smiles, name);
        try {
            readProperties(*Talvo::CompoundBuilder::fromSmiles(smiles, name));
        } catch (const NexaBase::ExceptionBase&) { }
    }
    return 0;
}
