#pragma once

// Extension point of Talvo::Source for record kinds: a provider reads one
// file, tells how many records it holds, gives each record's text and title
// and loads a record into its object on request. Source::append picks the
// provider by the file's suffix from the factories registered here.

#include <Talvo/Storage/RecordReasons.h>
#include <Talvo/URId.h>

#include <boost/shared_ptr.hpp>

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace Talvo {

class ChemObj;

namespace Storage {

// A loaded record: its object, the object's exact type and, for chemical
// objects, the object as ChemObj (else null). An empty object marks an
// invalid record.
struct RecordObject
{
    boost::shared_ptr<void> object;
    const std::type_info* type = &typeid(void);
    ChemObj* chemObj = nullptr;

    template<class T>
    static RecordObject of(const boost::shared_ptr<T>& p, ChemObj* chem = nullptr)
    {
        RecordObject r;
        if (p) {
            r.object = p;
            r.type = &typeid(T);
            r.chemObj = chem;
        }
        return r;
    }
};

class RecordProvider
{
public:
    virtual ~RecordProvider();
    virtual std::size_t count() const = 0;
    // The record's text as it stood in the file.
    virtual std::string text(std::size_t index) const = 0;
    // The record's text handed to sink in pieces, in order, so that a large
    // record is copied without being held whole; false when the record
    // gives no text (out of range, its file changed on disk) or sink
    // returned false. The default hands text() in one piece.
    virtual bool copyText(
        std::size_t index, const std::function<bool(const char*, std::size_t)>& sink) const;
    // The record's title without parsing it; "" when it has none.
    virtual std::string title(std::size_t index) const;
    // Loads a record. An empty result or an exception marks the record as
    // invalid; it keeps its id. For a reloadable provider it is called
    // without the source's lock, from whichever threads ask for records,
    // several at once; other providers are called with the lock held.
    virtual RecordObject load(std::size_t index) const = 0;
    // Tells, without building the record's object, whether load() would
    // give one (valid) and the name ("M_NAME") that object would carry
    // ("" for none), by the same reading and checks as load(); an exception
    // marks the record as invalid, its message being the reason. Returns
    // false, and tells nothing, when the provider cannot tell more cheaply
    // than by loading (the default). Called like load() of a reloadable
    // provider: without the source's lock, from several threads at once.
    virtual bool check(std::size_t index, bool& valid, std::string& name) const;
    // True when the source may drop a loaded object and load it again later
    // (structures); false when the provider holds its objects itself.
    virtual bool reloadable() const { return true; }
    // False when the file does not look like one of its kind (binary data,
    // no line the reader recognises); the source then reads it only when
    // one of its records can be loaded.
    virtual bool plausible() const { return true; }
    // Why the file holds no record or does not look like one of its kind,
    // in a sentence of its own ("The file holds NUL bytes (binary data).");
    // "" when the provider cannot tell (the default).
    virtual std::string implausibility() const { return std::string(); }
    // True once the provider's file was changed on disk after it was read:
    // its records' texts are no longer handed out.
    virtual bool changed() const { return false; }
};

// Makes a provider for a file, or null when the file cannot be read; a
// factory that knows why throws an exception whose message says so
// (Source::append hands that message on).
typedef std::unique_ptr<RecordProvider> (*RecordProviderFactory)(const std::string& path);

// Registers a factory for suffixes (any case, without dot); a later
// registration of a suffix wins. The library's own file types come from its
// file-type table; a module registers its own from its init(). Returns true.
bool registerRecordProvider(
    const std::vector<std::string>& suffixes, RecordProviderFactory factory);
// The factory of a suffix (any case), or null.
RecordProviderFactory recordProviderFor(const std::string& suffix);

} // namespace Storage
} // namespace Talvo
