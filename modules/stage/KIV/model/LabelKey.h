#pragma once

// The column of a source that holds its records' display names, "LABEL", as
// a value of its own: made once for every source, or the explicit "no
// label" key, under which every record reads as having no name (and a
// name written under it is refused by the source). It stands where a
// source's data key of that column would be passed on, so that no other
// key can be given in its place.
class LabelKey
{
public:
    // No label column.
    LabelKey() = default;
    // The "LABEL" column, the same for every source.
    static LabelKey column();

    bool isSet() const { return mKey != nullptr; }
    // The source's own data key of the column (null for "no label"), for
    // the calls of Talvo::Source.
    void* dataKey() const { return mKey; }

    bool operator==(const LabelKey& other) const { return mKey == other.mKey; }
    bool operator!=(const LabelKey& other) const { return mKey != other.mKey; }

private:
    explicit LabelKey(void* key) : mKey(key) { }

    void* mKey = nullptr;
};
