#pragma once

#include <Talvo/SharedSource.h>
#include <Talvo/URId.h>

#include <boost/enable_shared_from_this.hpp>
#include <boost/shared_ptr.hpp>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

namespace NexaBase {
class Any;
}

namespace Talvo {

class ChemObj;
class Compound;

namespace Storage {
class Filter;
class Operator;
} // namespace Storage

// The records read from files: structures of SD, Mol and SMILES files (and
// further record kinds the library knows by suffix).
//
// append() indexes a file once and keeps where each record stands in it, not
// its text; a record's text is read from the file when it is asked for, a
// record is parsed only when its object is first asked for, and a bounded
// number of parsed objects is kept. Every member is safe to call from
// several threads; records are parsed in parallel when threads ask for
// different ones.
//
// The file stays open while the source lives. A file replaced or removed on
// disk meanwhile goes on giving the text that was read. A file changed in
// place (written to, truncated) is noticed: fileChanged() turns true,
// getText() gives "" for its records and records not parsed yet become
// invalid with the error "The file changed on disk after it was opened";
// no record ever gives bytes other than those indexed. Record ids run from 0 to maxURId() in file order;
// a record that cannot be parsed keeps its id and yields an invalid Ref.
//
// Positions count the records of the filtered view (size()); base indices
// count all records (base_size()) and equal the record ids.
class Source : public boost::enable_shared_from_this<Source>
{
public:
    // The handle of one record: the record's object, shared, or nothing for
    // an invalid record.
    class Ref
    {
    public:
        Ref();
        Ref(boost::shared_ptr<void> object, const std::type_info& type, ChemObj* chemObj);

        bool valid() const { return static_cast<bool>(mObject); }
        explicit operator bool() const { return valid(); }
        // The record's object (a Talvo::Compound for structure records).
        const boost::shared_ptr<void>& object() const { return mObject; }
        // Dynamic type of the object; typeid(void) for an invalid record.
        const std::type_info& type() const { return *mType; }
        // The object as T when it is exactly a T, else null.
        template<class T>
        boost::shared_ptr<T> as() const
        {
            if (!mObject || *mType != typeid(T))
                return boost::shared_ptr<T>();
            return boost::static_pointer_cast<T>(mObject);
        }
        // The object as a chemical object (compound), or null.
        ChemObj* chemObj() const { return mChemObj; }
        Compound* compound() const;
        // Throws NexaBase::RuntimeException when the record holds no
        // chemical object.
        ChemObj* operator->() const;
        ChemObj& operator*() const { return *operator->(); }

    private:
        boost::shared_ptr<void> mObject;
        const std::type_info* mType;
        ChemObj* mChemObj;
    };

    Source();
    ~Source();
    Source(const Source&) = delete;
    Source& operator=(const Source&) = delete;

    // Reads the records of a file by its suffix (sdf, sd, mol, smi, ...) and
    // adds them after the records already held. Returns false and adds
    // nothing when the file cannot be read or holds no record, and when it
    // holds NUL bytes or no line a structure reader recognises and none of
    // its records can be read (a binary file). A text file with damaged
    // records opens; those records are invalid in their places. When it
    // returns false, reason (if given) receives the reader's own account of
    // why, or "" when the reader gave none, and failure (if given) what
    // kind of account it is.
    enum class AppendFailure {
        Unreadable, // the file is empty, cannot be read or holds no record
        Refused, // its reader refused it for the bound or construct named
    };
    bool append(
        const std::string& path, std::string* reason = nullptr, AppendFailure* failure = nullptr);
    // True once a file of the source was changed on disk after append().
    bool fileChanged() const;
    // The path of the last file appended ("" before).
    const std::string& path() const;

    bool empty() const { return base_size() == 0; }
    unsigned size() const;
    unsigned base_size() const;
    // The highest record id; 0 for an empty source.
    URId maxURId() const;

    Ref getRefByURId(URId id) const;
    // The record parsed anew for the caller alone: neither kept nor handed to
    // anyone else, so that a worker thread may compute properties on it while
    // other threads use the kept object of the same record. Valid and invalid
    // exactly as getRefByURId; records whose reader holds its objects itself
    // (subgraph files) give the shared object, as getRefByURId does.
    Ref getPrivateRefByURId(URId id) const;
    // What checkByURId found.
    enum class Check { Invalid, Valid, Unchecked };
    // Whether the record is valid, as getRefByURId would find it, told
    // without building its object where its reader can: SD, Mol and SMILES
    // records are read and go through the steps of their build that can
    // refuse a record (parsing, the size bounds, sanitizing), with the same
    // verdict and reason, but nothing further is perceived or built; name
    // receives the name their compound carries ("M_NAME"; "" for none).
    // Unchecked, with nothing read, for records whose reader cannot tell
    // without loading them: the caller loads those. An invalid record is
    // noted as a load notes it: it keeps its reason and is not read again.
    Check checkByURId(URId id, std::string& name) const;
    // The record at a position of the filtered view (invalid when out of range).
    Ref getRef(unsigned position) const;
    // The object of the record at a position, or null.
    boost::shared_ptr<void> getSharedObject(unsigned position) const;
    // The record's text as it stood in its file (an SD record with its
    // "$$$$" line); "" when out of range or the file changed on disk.
    std::string getText(unsigned position) const;
    std::string getTextByURId(URId id) const;
    // The same bytes as getText(position), handed to sink in pieces of at
    // most a megabyte, in order, so that a record of any size is copied
    // without being held. Each piece is checked as getText() checks the
    // whole, before it goes. False when the position is out of range, when
    // the file changed on disk (the pieces handed before are then only part
    // of the record: the caller discards them) or when sink returned false.
    bool copyText(
        unsigned position, const std::function<bool(const char*, std::size_t)>& sink) const;
    // Why the record is invalid: the reader's message ("" for a valid
    // record or an id out of range).
    std::string getErrorByURId(URId id) const;
    // The record's title line without parsing it ("" when none).
    std::string getNameByURId(URId id) const;

    // Index conversions; false when the index is out of range.
    bool convertBaseIndexToURId(unsigned baseIndex, URId& id) const;
    bool convertIndexToBaseIndex(unsigned index, unsigned& baseIndex) const;
    bool convertIndexToURId(unsigned index, URId& id) const;
    bool convertURIdToIndex(URId id, unsigned& index) const;

    // Filtered view.
    void applyFilter(Storage::Filter& filter);
    bool isFiltered() const;
    // Every record id in the source's order.
    std::vector<URId> allURIds() const;
    // Installs the ids (unknown ids are dropped) as the filtered view.
    void setFilteredView(const std::vector<URId>& ids);
    void clearFilteredView();

    // Data columns. Keys are global, interned by name: every source gives
    // the same key for the same name.
    static void* getDataKey(const std::string& name);
    static const std::string& getDataKeyName(void* key);

    bool hasData(unsigned position, void* key) const;
    bool hasDataByURId(URId id, void* key) const;
    // Throw NexaBase::RuntimeException when the record has no value there.
    const NexaBase::Any& getData(unsigned position, void* key) const;
    const NexaBase::Any& getDataByURId(URId id, void* key) const;
    // The store keeps its own copy of the value. Out-of-range positions or
    // ids throw NexaBase::OutOfBoundException.
    void setData(unsigned position, void* key, const NexaBase::Any& value);
    void setDataByURId(URId id, void* key, const NexaBase::Any& value);
    // The value for every record, also those outside the filtered view.
    void setData(void* key, const NexaBase::Any& value);
    void removeDataByURId(URId id, void* key);
    // The ids of the records whose value passes the test.
    std::set<URId> findDataByURId(const Storage::Operator& op) const;

    struct Impl;

private:
    std::unique_ptr<Impl> d;
};

} // namespace Talvo
