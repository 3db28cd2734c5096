#ifndef TYPED_VALUES_TESTS_TESTSUPPORT_H
#define TYPED_VALUES_TESTS_TESTSUPPORT_H

#include <NexaBase/Any.h>
#include <NexaBase/WrongTypeException.h>

#include <functional>
#include <string>
#include <typeinfo>

namespace typed_test {

// The message of the WrongTypeException that f throws, or "<no exception>".
inline std::string wrongTypeMessage(std::function<void()> const& f)
{
    try {
        f();
    } catch (NexaBase::WrongTypeException const& e) {
        return e.what();
    }
    return "<no exception>";
}

inline std::string refusal(std::type_info const& pointerType)
{
    return "Wrong type: '" + NexaBase::WrongTypeException::demangle(pointerType) + "'";
}

// A value kind that replaces none of Any's defaults, with a chosen type string.
class PlainAny : public NexaBase::Any {
public:
    explicit PlainAny(std::string type = "PlainAny") : mType(std::move(type)) {}
    void copy(Any const&) override {}
    bool isCompatible(Any const&) const override { return false; }
    bool isCompatibleType(Any const&) const override { return false; }
    Any* create() const override { return new PlainAny(mType); }
    Any* clone() const override { return new PlainAny(mType); }
    std::string getTypeString() const override { return mType; }
    void replace(NexaBase::ReplacerMapBase const&) override {}
    std::string toString(std::string const&) const override { return ""; }
    void fromString(std::string const&, std::string const&) override {}
    unsigned size() const override { return 0; }
    bool equals(Any const&) const override { return false; }

private:
    std::string mType;
};

} // namespace typed_test

#endif
