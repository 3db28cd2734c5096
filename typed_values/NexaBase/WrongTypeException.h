#ifndef NEXABASE_WRONGTYPEEXCEPTION_H
#define NEXABASE_WRONGTYPEEXCEPTION_H

#include <NexaBase/RuntimeException.h>

#include <typeinfo>

namespace NexaBase {

// A value was asked for something its type cannot give. The message names
// the offending type in readable form, after an optional context sentence.
class WrongTypeException : public RuntimeException {
public:
    WrongTypeException(std::string const& expected, std::type_info const& type, std::string context)
        : RuntimeException(prefix(context) + "Wrong type: expected '" + expected + "' but was '"
                           + demangle(type) + "'"),
          mType(&type) {}

    WrongTypeException(std::type_info const& type, std::string context)
        : RuntimeException(prefix(context) + "Wrong type: '" + demangle(type) + "'"), mType(&type) {}

    ~WrongTypeException() override {}

    std::type_info const& type() const { return *mType; }

    // Readable name of a type (defined in the core library).
    static std::string demangle(std::type_info const& type);

private:
    static std::string prefix(std::string const& context)
    {
        return context.empty() ? std::string() : context + ", ";
    }

    std::type_info const* mType;
};

} // namespace NexaBase

#endif
