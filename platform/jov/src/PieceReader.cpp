/*
 * Reads a file's root children in pieces, feeding the parser each piece as a stream of the file's
 * head, the piece's bytes and the root's end tag, so that every piece looks like a whole file. The
 * entities are parsed first into the main builder, then the subgraph slots are sized. Next the
 * pieces are parsed at once, each into its own document and builder, and checked against the
 * scan's subgraph counts. Last they are merged in file order. Any failure gives null.
 */
#include "PieceReader.h"

#include "DocumentBuilder.h"
#include "ParallelWork.h"
#include "RootParse.h"
#include "XercesSupport.h"

#include <xercesc/sax/InputSource.hpp>
#include <xercesc/util/BinInputStream.hpp>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <fstream>
#include <memory>
#include <vector>

XERCES_CPP_NAMESPACE_USE

namespace CSRML {

namespace {

// The bytes of one piece as a file of its own: the start of the file, the
// piece's bytes (from memory or read from the file in small pieces) and
// the root's end tag.
class PieceStream : public BinInputStream
{
public:
    // head and tail are held by reference, so those strings must outlive the stream; with no data
    // the file is opened and placed at the piece's first byte.
    PieceStream(const std::string& head, const char* data, const std::string& path,
        std::size_t begin, std::size_t end, const std::string& tail)
        : mHead(head), mData(data), mBegin(begin), mLeft(end - begin), mTail(tail)
    {
        if (!mData) {
            mIn.open(path, std::ios::binary);
            mIn.seekg(std::streamoff(begin));
        }
    }

    XMLFilePos curPos() const override { return mPosition; }
    // Serves the head, then the body, then the tail, from one stage per call at most; after the
    // tail every call gives 0, which ends the input.
    XMLSize_t readBytes(XMLByte* const toFill, const XMLSize_t maxToRead) override
    {
        XMLSize_t read = 0;
        if (mStage == 0)
            read = fromText(mHead, toFill, maxToRead);
        else if (mStage == 1)
            read = fromBody(toFill, maxToRead);
        else if (mStage == 2)
            read = fromText(mTail, toFill, maxToRead);
        mPosition += read;
        return read;
    }
    const XMLCh* getContentType() const override { return nullptr; }

private:
    XMLSize_t fromText(const std::string& text, XMLByte* toFill, XMLSize_t maxToRead)
    {
        // mDone counts the bytes of the current text already given.
        const std::size_t n = std::min<std::size_t>(maxToRead, text.size() - mDone);
        std::memcpy(toFill, text.data() + mDone, n);
        mDone += n;
        if (mDone == text.size())
            nextStage();
        return n;
    }
    XMLSize_t fromBody(XMLByte* toFill, XMLSize_t maxToRead)
    {
        std::size_t n = std::min<std::size_t>(maxToRead, mLeft);
        if (mData) {
            std::memcpy(toFill, mData + mBegin, n);
        } else {
            mIn.read(reinterpret_cast<char*>(toFill), std::streamsize(n));
            // A file cut short since it was scanned ends its piece here; the
            // piece then holds fewer subgraphs than the scan found.
            n = mIn ? n : std::size_t(mIn.gcount());
            // A read that gives nothing ends the body, so a shortened file cannot keep the stream
            // returning empty reads.
            if (n == 0)
                mLeft = 0;
        }
        mBegin += n;
        // Lowered by at most what remains, so mLeft cannot wrap below zero.
        mLeft -= std::min(n, mLeft);
        if (mLeft == 0)
            nextStage();
        return n;
    }
    void nextStage()
    {
        ++mStage;
        mDone = 0;
    }

    const std::string& mHead;
    const char* mData;
    std::ifstream mIn;
    std::size_t mBegin;
    std::size_t mLeft;
    const std::string& mTail;
    int mStage = 0;
    std::size_t mDone = 0;
    XMLFilePos mPosition = 0;
};

// Gives the parser a new PieceStream on each makeStream call, over the same head, bounds and tail,
// all held by reference.
class PieceSource : public InputSource
{
public:
    PieceSource(const std::string& head, const char* data, const std::string& path,
        std::size_t begin, std::size_t end, const std::string& tail)
        : InputSource("csrml"),
          mHead(head),
          mData(data),
          mPath(path),
          mBegin(begin),
          mEnd(end),
          mTail(tail)
    { }
    BinInputStream* makeStream() const override
    {
        return new PieceStream(mHead, mData, mPath, mBegin, mEnd, mTail);
    }

private:
    const std::string& mHead;
    const char* mData;
    const std::string& mPath;
    std::size_t mBegin;
    std::size_t mEnd;
    const std::string& mTail;
};

// One piece's reading: its own document for the texts and entities of its
// subgraphs, and its builder with the problems it found.
struct PieceRead
{
    // part is declared before builder, so it is constructed first and exists when the builder is
    // given it.
    PieceRead(const std::string& path, Document& file, std::size_t maxSubgraphs,
        std::size_t firstSubgraph)
        : part(path), builder(part, file, maxSubgraphs, firstSubgraph)
    { }

    Document part;
    DocumentBuilder builder;
};

} // namespace

boost::shared_ptr<Document> PieceReader::read(const LimitScan::Layout& layout,
    const std::string& head, const char* data, const std::string& path, std::size_t maxSubgraphs,
    unsigned threads)
{
    try {
        return readPieces(layout, head, data, path, maxSubgraphs, threads);
    } catch (...) {
        // Memory the pieces cannot have, a piece's failure: one parse then
        // reads the file, and says what it cannot.
        return boost::shared_ptr<Document>();
    }
}

boost::shared_ptr<Document> PieceReader::readPieces(const LimitScan::Layout& layout,
    const std::string& head, const char* data, const std::string& path, std::size_t maxSubgraphs,
    unsigned threads)
{
    xml::ensureInitialized();
    // The end tag uses the root's name as the file writes it, so a root written x:csrml is closed
    // by "</x:csrml>".
    const std::string tail = "</" + layout.rootName + ">";
    boost::shared_ptr<Document> doc(new Document(path));
    DocumentBuilder builder(*doc, maxSubgraphs);
    // The entities first, in one parse, as a single parse reads them.
    if (layout.othersBegin > layout.rootEnd) {
        const PieceSource entities(head, data, path, layout.rootEnd, layout.othersBegin, tail);
        if (!parseRoot(entities, ReadPass::EntitiesAlone, builder).none())
            return boost::shared_ptr<Document>();
    }
    // Slots for every subgraph the scan counted are made before the pieces run, so each piece
    // fills its own range.
    doc->resizeSubgraphs(layout.subgraphs, threads);

    const std::vector<LimitScan::Layout::Piece>& pieces = layout.pieces;
    std::vector<std::unique_ptr<PieceRead>> reads(pieces.size());
    std::atomic<bool> failed{false};
    forEachOnThreads(pieces.size(), threads, [&](std::size_t k) {
        // Once a piece has failed, the rest are skipped; the read gives null anyway.
        if (failed)
            return;
        const bool last = k + 1 == pieces.size();
        const std::size_t end = last ? layout.contentEnd : pieces[k + 1].begin;
        // The subgraphs the scan placed in this piece: with 100 in all and pieces starting after 0
        // and 40, the first expects 40 and the last 60. Any other count, as from a file changed
        // since the scan, fails the read.
        const std::size_t expected =
            (last ? layout.subgraphs : pieces[k + 1].subgraphsBefore) - pieces[k].subgraphsBefore;
        try {
            reads[k].reset(new PieceRead(path, *doc, maxSubgraphs, pieces[k].subgraphsBefore));
            const PieceSource source(head, data, path, pieces[k].begin, end, tail);
            if (!parseRoot(source, ReadPass::NoEntities, reads[k]->builder).none() ||
                reads[k]->builder.subgraphsRead() != expected)
                failed = true;
        } catch (...) {
            failed = true;
        }
    });
    if (failed)
        return boost::shared_ptr<Document>();
    for (const std::unique_ptr<PieceRead>& read : reads) {
        builder.addPart(read->builder);
        doc->adoptRest(read->part);
    }
    // Called only after every part has been added.
    builder.finish(threads);
    return doc;
}

} // namespace CSRML
