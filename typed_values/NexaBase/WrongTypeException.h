#pragma once

#include <NexaBase/RuntimeException.h>

#include <typeinfo>

namespace NexaBase {

// A value was asked for something its type cannot give. The message names
// the offending type in readable form, after an optional context sentence.
class WrongTypeException : public RuntimeException
{
public:
    WrongTypeException(const std::string& expected, const std::type_info& type, std::string context)
        : RuntimeException(prefix(context) + "Wrong type: expected '" + expected + "' but was '" +
              demangle(type) + "'"),
          mType(&type)
    { }

    WrongTypeException(const std::type_info& type, std::string context)
        : RuntimeException(prefix(context) + "Wrong type: '" + demangle(type) + "'"), mType(&type)
    { }

    ~WrongTypeException() override { }

    const std::type_info& type() const { return *mType; }

    // Readable name of a type (defined in the core library).
    static std::string demangle(const std::type_info& type);

private:
    static std::string prefix(const std::string& context)
    {
        return context.empty() ? std::string() : context + ", ";
    }

    const std::type_info* mType;
};

} // namespace NexaBase
