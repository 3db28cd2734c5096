#include "CsrmlRecordProvider.h"

#include <CSRML/FileCache.h>
#include <Talvo/RecordWorkers.h>
#include <Talvo/Storage/FileRefusedException.h>

#include <NexaBase/Logging.h>
#include <NexaBase/RuntimeException.h>

namespace Talvo {
namespace Storage {

CsrmlRecordProvider::CsrmlRecordProvider(boost::shared_ptr<const CSRML::Document> document)
    : mDocument(std::move(document))
{ }

std::unique_ptr<RecordProvider> CsrmlRecordProvider::open(const std::string& path)
{
    // The calculators read the file through the same cache, so a file that
    // is shown and matched is read once and its warnings are logged once.
    std::string error;
    bool readNow = false;
    bool refused = false;
    const boost::shared_ptr<const CSRML::CompiledFile> file =
        CSRML::FileCache::instance().get(path, &error, &readNow, &refused, calculationThreads());
    if (!file) {
        NexaBase::Logging::warning() << "CSRML file " << path << ": " << error;
        if (refused)
            throw FileRefusedException(error);
        throw NexaBase::RuntimeException(error);
    }
    if (readNow)
        for (const std::string& warning : file->warnings())
            NexaBase::Logging::warning() << "CSRML file " << path << ": " << warning;
    return std::unique_ptr<RecordProvider>(new CsrmlRecordProvider(file->document()));
}

std::size_t CsrmlRecordProvider::count() const
{
    return mDocument->getSubgraphs().size();
}

std::string CsrmlRecordProvider::text(std::size_t index) const
{
    return index < count() ? mDocument->getSubgraphs()[index].getXml() : std::string();
}

std::string CsrmlRecordProvider::title(std::size_t index) const
{
    return index < count() ? mDocument->getSubgraphs()[index].getNick() : std::string();
}

RecordObject CsrmlRecordProvider::load(std::size_t index) const
{
    boost::shared_ptr<const CSRML::Subgraph> subgraph =
        CSRML::Document::shareSubgraph(mDocument, index);
    // Records hand out non-const objects; nothing in the system changes a
    // subgraph.
    return RecordObject::of(boost::const_pointer_cast<CSRML::Subgraph>(subgraph));
}

} // namespace Storage
} // namespace Talvo
