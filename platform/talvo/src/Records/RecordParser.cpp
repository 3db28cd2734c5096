#include "Records/RecordParser.h"

#include "Perception/CumuleneStereo.h"

#include "Toolkit/LargeStackThread.h"
#include "Toolkit/RDKitGuard.h"
#include "Toolkit/RDKitLogs.h"
#include "Records/ReasonText.h"
#include "Records/RecordLimits.h"
#include "Records/SmilesDiagnosis.h"
#include "Records/TextBuffer.h"

#include <NexaBase/QuotedText.h>
#include <NexaBase/RuntimeException.h>

#include <GraphMol/FileParsers/FileParsers.h>
#include <GraphMol/RWMol.h>
#include <GraphMol/SanitException.h>
#include <GraphMol/SmilesParse/SmilesParse.h>

#include <boost/lexical_cast.hpp>

#include <cstddef>
#include <istream>
#include <memory>
#include <new>
#include <string>
#include <vector>

namespace Talvo {

namespace {

// "1, 2, 3": atom numbers as a Mol block counts them, from 1; a long list
// is cut after the first ten ("and 1,190 more").
std::string atomNumbers(const std::vector<unsigned>& indices)
{
    std::vector<unsigned> numbers;
    numbers.reserve(indices.size());
    for (const unsigned i : indices)
        numbers.push_back(i + 1);
    return ReasonText::numbers(numbers);
}

// "atom 3 (N)": the atom of the molecule, while it still stands.
std::string atomNamed(const RDKit::RWMol* mol, unsigned index)
{
    std::string text = "atom " + std::to_string(index + 1);
    if (mol && index < mol->getNumAtoms())
        text += " (" + mol->getAtomWithIdx(index)->getSymbol() + ")";
    return text;
}

// Runs the reading of one record's text (what: "Mol block", "SMILES text")
// and the preparation of its molecule, and tells RDKit's failures in
// sentences of ours: where the record is no valid structure, the atoms
// RDKit names; where its text cannot be read, the line RDKit stopped at
// (line, while the text is read), with RDKit's own account in parentheses
// where ours can say no more. mol is the molecule once it is read, for the
// atoms' elements.
template<class F>
void guardReading(const char* what, const unsigned* const& line,
    const std::unique_ptr<RDKit::RWMol>& mol, F&& work)
{
    auto unreadable = [&](const std::string& why) {
        const std::string where = line ? " on line " + std::to_string(*line) : std::string();
        return NexaBase::RuntimeException(std::string("Not a readable ") + what + where + why);
    };
    try {
        guardRDKit([&] {
            try {
                work();
            } catch (const RDKit::KekulizeException& e) {
                throw NexaBase::RuntimeException("Not a valid structure: the aromatic atoms " +
                    atomNumbers(e.getAtomIndices()) +
                    " cannot be given alternating single and double bonds");
            } catch (const RDKit::AtomValenceException& e) {
                throw NexaBase::RuntimeException(
                    "Not a valid structure: " + atomNamed(mol.get(), e.getAtomIdx()) +
                    " has more bonds than its element allows");
            } catch (const RDKit::AtomKekulizeException& e) {
                throw NexaBase::RuntimeException("Not a valid structure: " +
                    atomNamed(mol.get(), e.getAtomIdx()) + " is marked aromatic outside a ring");
            } catch (const RDKit::MolSanitizeException& e) {
                throw NexaBase::RuntimeException(
                    std::string("Not a valid structure (") + e.what() + ")");
            } catch (const boost::bad_lexical_cast&) {
                throw unreadable(": a number there cannot be read");
            } catch (const std::bad_alloc&) {
                throw NexaBase::RuntimeException(
                    "Not readable: the record asks for more memory than there is");
            }
        });
    } catch (const NexaBase::ExceptionBase& e) {
        // Any other failure of RDKit, as guardRDKit tells it.
        const std::string text = e.what();
        const std::string prefix = "RDKit: ";
        if (text.compare(0, prefix.size(), prefix) != 0)
            throw;
        const std::string account = " (" + text.substr(prefix.size()) + ")";
        if (!line && mol)
            throw NexaBase::RuntimeException("Not a valid structure" + account);
        throw unreadable(account);
    }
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
        unsigned line = 0;
        // The line RDKit reads, until the text is read.
        const unsigned* reading = &line;
        std::unique_ptr<RDKit::RWMol> mol;
        guardReading("Mol block", reading, mol, [&] {
            buffer.reset(molBlock);
            stream.clear();
            mol.reset(RDKit::MolDataStreamToMol(stream, line, false, false, true));
            if (!mol)
                throw NexaBase::RuntimeException("Not a readable Mol block");
            reading = nullptr;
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
        const unsigned* const noLine = nullptr;
        std::unique_ptr<RDKit::RWMol> mol;
        guardReading("SMILES text", noLine, mol, [&] {
            RDKit::SmilesParserParams params;
            params.sanitize = false;
            params.removeHs = false;
            params.allowCXSMILES = false;
            params.parseName = false;
            mol.reset(RDKit::SmilesToMol(smiles, params));
            if (!mol) {
                // The text, and why where the text shows it.
                const std::string why = SmilesDiagnosis::why(smiles);
                // The reasons of invalid records are kept: a long text is cut.
                const std::string text = NexaBase::QuotedText::quoted(smiles, '\'');
                throw NexaBase::RuntimeException(why.empty()
                        ? "Not a readable SMILES text: " + text
                        : "Not a readable SMILES text " + text + ": " + why);
            }
            CumuleneStereo::readDirections(smiles, *mol);
            use(*mol);
        });
    });
}

} // namespace Talvo
