#pragma once
#include <string>
#include <vector>
#include "NexaBase/XMLNode.h"

namespace NexaBase {

// Read access to the elements of an XMLFile's document. A null node gives
// empty answers.
class XMLParser
{
public:
    static std::string getTagName(const XMLNode& node);
    // The attribute's value; empty when the element has no such attribute.
    static std::string getAttribute(const XMLNode& node, const std::string& name);
    static bool hasAttribute(const XMLNode& node, const std::string& name);
    // The element children in document order.
    static std::vector<XMLNode> getChildElements(const XMLNode& node);
    // The text content of the element and its descendants.
    static std::string getText(const XMLNode& node);
};

} // namespace NexaBase
