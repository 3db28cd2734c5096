/*
 * Helpers shared by the tests: one runs a call and returns the WrongTypeException message it
 * throws, one builds the message a default conversion refusal gives, and PlainAny is an Any
 * subclass with fixed inert answers and a chosen type string.
 */
#pragma once

#include <NexaBase/Any.h>
#include <NexaBase/WrongTypeException.h>

#include <functional>
#include <string>
#include <typeinfo>

namespace typed_test {

// The message of the WrongTypeException that f throws, or "<no exception>".
inline std::string wrongTypeMessage(const std::function<void()>& f)
{
    // Only WrongTypeException is caught, so any other exception still leaves the helper.
    try {
        f();
    } catch (const NexaBase::WrongTypeException& e) {
        return e.what();
    }
    return "<no exception>";
}

inline std::string refusal(const std::type_info& pointerType)
{
    // Matches the empty-context form, so the caller passes the exact pointer type, const or not,
    // that the refusal names.
    return "Wrong type: '" + NexaBase::WrongTypeException::demangle(pointerType) + "'";
}

// A value kind that replaces none of Any's defaults, with a chosen type string.
class PlainAny : public NexaBase::Any
{
public:
    // mType is returned by getTypeString and carried into create and clone, so new copies keep the
    // chosen string.
    explicit PlainAny(std::string type = "PlainAny") : mType(std::move(type)) { }
    void copy(const Any&) override { }
    bool isCompatible(const Any&) const override { return false; }
    bool isCompatibleType(const Any&) const override { return false; }
    Any* create() const override { return new PlainAny(mType); }
    Any* clone() const override { return new PlainAny(mType); }
    std::string getTypeString() const override { return mType; }
    void replace(const NexaBase::ReplacerMapBase&) override { }
    std::string toString(const std::string&) const override { return ""; }
    void fromString(const std::string&, const std::string&) override { }
    unsigned size() const override { return 0; }
    bool equals(const Any&) const override { return false; }

private:
    std::string mType;
};

} // namespace typed_test
