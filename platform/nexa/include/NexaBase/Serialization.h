#pragma once
#include <string>
#include "NexaBase/XMLNode.h"

namespace NexaBase {
namespace Serialization {

// Records that callers define for their own stored data live here.
namespace Detail { }

// The attribute in which a checked element keeps its type name.
constexpr const char* DataTypeAttribute = "DataType";
// The tag of a checked element written without a name.
constexpr const char* UnnamedElement = "Element";

// A type name in one spelling: leading "class "/"struct " dropped, blanks
// around punctuation removed, other runs of blanks made one blank.
// "std::vector< A >" and "std::vector<A>" give the same text.
std::string normedType(const std::string& typeName);

// Appends a checked element to parent: tag name (UnnamedElement when the
// name is empty) and the normalised type in the attribute "DataType".
// Throws RuntimeException on a null parent or a name that is no XML name.
XMLNode writeCheckedElement(
    const XMLNode& parent, const std::string& name, const std::string& typeName);

// The first child of parent with that tag (UnnamedElement for an empty
// name) whose "DataType" normalises to the same type; null when none.
XMLNode readCheckedElement(
    const XMLNode& parent, const std::string& name, const std::string& typeName);

// True when node is itself a checked element of that name and type.
bool isCheckedElement(const XMLNode& node, const std::string& name, const std::string& typeName);

// A text leaf. With checked true it is a checked element holding the text;
// with checked false it is an attribute of parent.
void XMLWriteString(const std::string& value, const std::string& name, const std::string& typeName,
    const XMLNode& parent, bool checked);

// Reads a leaf written by XMLWriteString with the same arguments. Throws
// RuntimeException when it is missing.
std::string XMLReadString(
    const std::string& name, const std::string& typeName, const XMLNode& parent, bool checked);

} // namespace Serialization
} // namespace NexaBase
