/*
 * Serves the lines of a SMILES file as records. open() indexes the file as line records through
 * RecordFile, and each record's line is split into its SMILES text and name before a compound is
 * built, checked or named. load(), check() and title() read through text buffers kept per thread
 * and free them after a huge record, while text() reads into a fresh string. A read that fails for
 * an index below count() means the file changed and throws, while an index past the end gives an
 * empty result.
 */
#include "SmilesRecordProvider.h"

#include "CompoundBuilder.h"
#include "RecordLimits.h"

#include <NexaBase/RuntimeException.h>

#include <boost/shared_ptr.hpp>

namespace Talvo {

SmilesRecordProvider::SmilesRecordProvider(std::unique_ptr<RecordFile> file)
    : mFile(std::move(file))
{ }

std::unique_ptr<Storage::RecordProvider> SmilesRecordProvider::open(const std::string& path)
{
    std::unique_ptr<RecordFile> file = RecordFile::open(path, RecordFile::LineRecords);
    if (!file)
        return nullptr;
    return std::make_unique<SmilesRecordProvider>(std::move(file));
}

std::string SmilesRecordProvider::text(std::size_t index) const
{
    std::string text;
    mFile->read(index, text);
    return text;
}

std::string SmilesRecordProvider::title(std::size_t index) const
{
    // Buffers kept per thread, as for load().
    thread_local std::string text, smiles;
    // The name is returned, so it gets no buffer kept per thread.
    std::string name;
    releaseIfLarge(text);
    releaseIfLarge(smiles);
    // A record past the size bound is not read: it is invalid and has no
    // name.
    if (mFile->bytes(index) > RecordLimits::MaxRecordBytes || !mFile->read(index, text))
        return std::string();
    RecordScanner::splitSmilesLine(text.data(), text.size(), smiles, name);
    return name;
}

Storage::RecordObject SmilesRecordProvider::load(std::size_t index) const
{
    // Buffers kept per thread, as for SD records.
    thread_local std::string text, smiles, name;
    releaseIfLarge(text);
    releaseIfLarge(smiles);
    releaseIfLarge(name);
    // The size bound is checked before any bytes of the record are read.
    RecordLimits::checkBytes(mFile->bytes(index));
    if (!mFile->read(index, text)) {
        if (index < mFile->count())
            throw NexaBase::RuntimeException(Storage::kFileChanged);
        return Storage::RecordObject();
    }
    RecordScanner::splitSmilesLine(text.data(), text.size(), smiles, name);
    std::unique_ptr<Compound> c = CompoundBuilder::fromSmiles(smiles, name);
    boost::shared_ptr<Compound> shared(c.release());
    return Storage::RecordObject::of(shared, shared.get());
}

bool SmilesRecordProvider::check(std::size_t index, bool& valid, std::string& name) const
{
    // The same buffers and reading as load().
    thread_local std::string text, smiles;
    releaseIfLarge(text);
    releaseIfLarge(smiles);
    valid = false;
    name.clear();
    RecordLimits::checkBytes(mFile->bytes(index));
    if (!mFile->read(index, text)) {
        if (index < mFile->count())
            throw NexaBase::RuntimeException(Storage::kFileChanged);
        // An index at or past count() gives true with valid still false.
        return true;
    }
    RecordScanner::splitSmilesLine(text.data(), text.size(), smiles, name);
    // Only the SMILES text goes to checkSmiles; the name comes from the split line.
    CompoundBuilder::checkSmiles(smiles);
    valid = true;
    return true;
}

} // namespace Talvo
