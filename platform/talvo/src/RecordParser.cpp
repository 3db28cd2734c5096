#include "RecordParser.h"

#include "CumuleneStereo.h"

#include "LargeStackThread.h"
#include "RDKitGuard.h"
#include "RDKitLogs.h"
#include "RecordLimits.h"
#include "TextBuffer.h"

#include <NexaBase/RuntimeException.h>

#include <GraphMol/FileParsers/FileParsers.h>
#include <GraphMol/RWMol.h>
#include <GraphMol/SmilesParse/SmilesParse.h>

#include <cstddef>
#include <istream>
#include <memory>

namespace Talvo {

namespace {

// The SMILES text as an error quotes it: the reasons of invalid records are
// kept, so a long text is cut.
std::string quoted(const std::string& smiles)
{
    const std::size_t shown = 200;
    return smiles.size() <= shown ? smiles : smiles.substr(0, shown) + "...";
}

// Runs the reading of a record of that many atoms where the stack is large
// enough for it.
void withStackFor(std::size_t atoms, const std::function<void()>& work)
{
    if (atoms > LargeStackThread::AtomsOnCallingThread)
        LargeStackThread::run(work);
    else
        work();
}

} // namespace

void RecordParser::readMolBlock(
    const std::string& molBlock, const std::function<void(RDKit::RWMol&, const std::string&)>& use)
{
    RecordLimits::Counts counts;
    RecordLimits::checkMolBlock(molBlock, counts);
    RDKitLogs::silence();
    withStackFor(counts.atoms, [&] {
        // One stream per thread, reset for each record.
        thread_local TextBuffer buffer;
        thread_local std::istream stream(&buffer);
        guardRDKit([&] {
            buffer.reset(molBlock);
            stream.clear();
            unsigned line = 0;
            std::unique_ptr<RDKit::RWMol> mol(
                RDKit::MolDataStreamToMol(stream, line, false, false, true));
            if (!mol)
                throw NexaBase::RuntimeException("Not a readable Mol block");
            std::string title;
            mol->getPropIfPresent(RDKit::common_properties::_Name, title);
            // Trailing blanks and line ends of the title line are not part of the name.
            while (!title.empty() &&
                (title.back() == ' ' || title.back() == '\t' || title.back() == '\r'))
                title.pop_back();
            use(*mol, title);
        });
    });
}

void RecordParser::readSmiles(
    const std::string& smiles, const std::function<void(RDKit::RWMol&)>& use)
{
    // RDKit would read the text only up to a NUL byte and build a part of
    // the structure.
    if (smiles.find('\0') != std::string::npos)
        throw NexaBase::RuntimeException("The SMILES text holds a NUL byte");
    const RecordLimits::Counts counts = RecordLimits::smilesCounts(smiles);
    RecordLimits::check(counts);
    RDKitLogs::silence();
    withStackFor(counts.atoms, [&] {
        guardRDKit([&] {
            RDKit::SmilesParserParams params;
            params.sanitize = false;
            params.removeHs = false;
            params.allowCXSMILES = false;
            params.parseName = false;
            std::unique_ptr<RDKit::RWMol> mol(RDKit::SmilesToMol(smiles, params));
            if (!mol)
                throw NexaBase::RuntimeException(
                    "Not a readable SMILES text: '" + quoted(smiles) + "'");
            CumuleneStereo::readDirections(smiles, *mol);
            use(*mol);
        });
    });
}

} // namespace Talvo
