#pragma once

#include <NexaBase/WrongTypeException.h>

#include <string>
#include <typeinfo>

namespace NexaBase {

class ReplacerMapBase;

// Abstract typed value. Every value kind derives from it; values are handed
// around by pointer or reference, and those made by create() or clone()
// belong to the caller. Operations a kind does not grant throw
// WrongTypeException naming the pointer type of the class that refuses.
class Any
{
public:
    virtual ~Any() { }

    // Takes over the other value's content, converted to this kind.
    virtual void copy(const Any& other) = 0;
    // Whether copy() from the other value would succeed.
    virtual bool isCompatible(const Any& other) const = 0;
    // Whether the other value is of a kind this kind accepts.
    virtual bool isCompatibleType(const Any& other) const = 0;
    virtual bool isVectorial() const { return false; }
    virtual Any* create() const = 0;
    virtual Any* clone() const = 0;

    virtual std::string getTypeString() const
    {
        std::string name = typeid(*this).name();
        if (!name.empty() && name[0] == '*')
            name.erase(0, 1);
        return name;
    }

    virtual void replace(const ReplacerMapBase& replacer) = 0;
    virtual std::string toString(const std::string& separator) const = 0;
    virtual void fromString(const std::string& text, const std::string& separator) = 0;

    virtual Any& operator[](unsigned) { throw WrongTypeException(typeid(Any*), ""); }
    virtual const Any& operator[](unsigned) const
    {
        throw WrongTypeException(typeid(const Any*), "");
    }

    virtual unsigned size() const = 0;
    virtual bool equals(const Any& other) const = 0;

    virtual void setInt(int) { throw WrongTypeException(typeid(Any*), ""); }
    virtual void setFloat(float) { throw WrongTypeException(typeid(Any*), ""); }
    virtual bool toBool() const { throw WrongTypeException(typeid(const Any*), ""); }
    virtual int toInt() const { throw WrongTypeException(typeid(const Any*), ""); }
    virtual long toLong() const { throw WrongTypeException(typeid(const Any*), ""); }
    virtual unsigned int toUInt() const { throw WrongTypeException(typeid(const Any*), ""); }
    virtual unsigned long toULong() const { throw WrongTypeException(typeid(const Any*), ""); }
    virtual double toDouble() const { throw WrongTypeException(typeid(const Any*), ""); }
    virtual unsigned long long toBit64() const { throw WrongTypeException(typeid(const Any*), ""); }

    // The type string without a trailing "Any": "IntAny" gives "Int".
    std::string getBaseTypeString() const
    {
        static std::string const suffix = "Any";
        std::string type = getTypeString();
        if (type.size() >= suffix.size() &&
            type.compare(type.size() - suffix.size(), suffix.size(), suffix) == 0)
            type.erase(type.size() - suffix.size());
        return type;
    }

    // Default list separator, used when a value is copied into or tested
    // against a text value (defined in the core library).
    static std::string const SEPARATOR;
};

// Makes a text safe inside a list that uses the separator (core library).
std::string escape(const std::string& text, const std::string& separator);
// Removes leading and trailing white space in place (core library).
void trim(std::string& text);

} // namespace NexaBase
