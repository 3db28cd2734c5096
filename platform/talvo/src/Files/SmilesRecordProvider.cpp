/*
 * Reads SMILES files, one line per record, into compounds, titles and checks. Each record's line
 * is split into a SMILES text and a name. A record past the byte bound gets its title from pieces
 * of the line. Other records are read whole into per-thread buffers.
 */
#include "Files/SmilesRecordProvider.h"

#include "Records/CompoundBuilder.h"

#include <boost/shared_ptr.hpp>

namespace Talvo {

SmilesRecordProvider::SmilesRecordProvider(std::unique_ptr<RecordFile> file)
    : FileRecordProvider(std::move(file))
{ }

std::unique_ptr<Storage::RecordProvider> SmilesRecordProvider::open(const std::string& path)
{
    return openAs<SmilesRecordProvider>(path, RecordFile::LineRecords);
}

std::string SmilesRecordProvider::title(std::size_t index) const
{
    if (pastByteBound(index))
        return keptTitle(index, [&] {
            // The name follows the first blank after the SMILES text, which
            // is looked for piece by piece.
            std::string piece;
            bool started = false;
            // Each pass moves the offset on by the piece just read. The loop ends at the record's
            // byte count, or with an empty title if a piece cannot be read or comes back empty.
            for (std::size_t offset = 0; offset < bytes(index); offset += piece.size()) {
                if (!readPart(index, offset, MaxTitleBytes, piece) || piece.empty())
                    return std::string();
                // started is declared outside the loop, so its value carries from one piece to the
                // next.
                const std::size_t end =
                    RecordScanner::smilesTextEnd(piece.data(), piece.size(), started);
                // No end found in this piece, so the SMILES text goes on into the next one.
                if (end == std::string::npos)
                    continue;
                // The name is read afresh from where the SMILES text ends, so it does not depend
                // on where the piece boundary fell.
                if (!readPart(index, offset + end, MaxTitleBytes, piece))
                    return std::string();
                return RecordScanner::smilesName(piece.data(), piece.size());
            }
            return std::string();
        });
    // Buffers kept per thread, as for load().
    thread_local std::string text, smiles;
    std::string name;
    releaseIfLarge(smiles);
    if (!readForTitle(index, text))
        return std::string();
    RecordScanner::splitSmilesLine(text.data(), text.size(), smiles, name);
    return name;
}

Storage::RecordObject SmilesRecordProvider::load(std::size_t index) const
{
    // Buffers kept per thread, as for SD records.
    thread_local std::string text, smiles, name;
    releaseIfLarge(smiles);
    releaseIfLarge(name);
    if (!readRecord(index, text))
        return Storage::RecordObject();
    RecordScanner::splitSmilesLine(text.data(), text.size(), smiles, name);
    std::unique_ptr<Compound> c = CompoundBuilder::fromSmiles(smiles, name);
    boost::shared_ptr<Compound> shared(c.release());
    return Storage::RecordObject::of(shared, shared.get());
}

bool SmilesRecordProvider::check(std::size_t index, bool& valid, std::string& name) const
{
    // The same buffers and reading as load().
    thread_local std::string text, smiles;
    releaseIfLarge(smiles);
    valid = false;
    name.clear();
    // A record that cannot be read still returns true, with valid false and the name empty.
    if (!readRecord(index, text))
        return true;
    RecordScanner::splitSmilesLine(text.data(), text.size(), smiles, name);
    CompoundBuilder::checkSmiles(smiles);
    valid = true;
    return true;
}

} // namespace Talvo
