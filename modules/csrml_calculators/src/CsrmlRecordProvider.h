#pragma once

#include <Talvo/Storage/RecordProvider.h>

#include <CSRML/Document.h>

#include <boost/shared_ptr.hpp>

#include <memory>
#include <string>

namespace Talvo {
namespace Storage {

// The records of a CSRML file (suffixes csrml and xml): one record per
// subgraph, in file order, invalid subgraphs included. A record's object is
// its CSRML::Subgraph, shared with the document it belongs to; its text is
// the subgraph's element as XML; its title the subgraph's nick.
class CsrmlRecordProvider : public RecordProvider
{
public:
    explicit CsrmlRecordProvider(boost::shared_ptr<const CSRML::Document> document);

    // Throws NexaBase::RuntimeException with the reader's reason when the
    // file cannot be read or holds no subgraph; the reason and the file's
    // warnings also go to the log.
    static std::unique_ptr<RecordProvider> open(const std::string& path);

    std::size_t count() const override;
    std::string text(std::size_t index) const override;
    std::string title(std::size_t index) const override;
    RecordObject load(std::size_t index) const override;
    bool reloadable() const override { return false; }

private:
    boost::shared_ptr<const CSRML::Document> mDocument;
};

} // namespace Storage
} // namespace Talvo
