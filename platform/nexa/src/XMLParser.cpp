/*
 * Reads an XMLNode: each helper unwraps it with element() and, when it holds no element, answers
 * empty text, false or no children. Otherwise names and values pass between UTF-8 std::string and
 * the parser's UTF-16 text.
 */
#include "NexaBase/XMLParser.h"

#include "XercesSupport.h"

using namespace xercesc;
using NexaBase::XercesSupport::element;
using NexaBase::XercesSupport::fromXml;
using NexaBase::XercesSupport::toXml;

namespace NexaBase {

std::string XMLParser::getTagName(const XMLNode& node)
{
    DOMElement* e = element(node);
    return e ? fromXml(e->getTagName()) : std::string();
}

std::string XMLParser::getAttribute(const XMLNode& node, const std::string& name)
{
    DOMElement* e = element(node);
    if (!e)
        return std::string();
    return fromXml(e->getAttribute(toXml(name).c_str()));
}

bool XMLParser::hasAttribute(const XMLNode& node, const std::string& name)
{
    DOMElement* e = element(node);
    return e && e->hasAttribute(toXml(name).c_str());
}

std::vector<XMLNode> XMLParser::getChildElements(const XMLNode& node)
{
    std::vector<XMLNode> children;
    DOMElement* e = element(node);
    if (!e)
        return children;
    // Only element children are listed; text, comments and other nodes are skipped.
    for (DOMElement* c = e->getFirstElementChild(); c; c = c->getNextElementSibling())
        children.push_back(XMLNode(c));
    return children;
}

std::string XMLParser::getText(const XMLNode& node)
{
    DOMElement* e = element(node);
    // getTextContent joins the text of every descendant, not only the direct text children.
    return e ? fromXml(e->getTextContent()) : std::string();
}

} // namespace NexaBase
