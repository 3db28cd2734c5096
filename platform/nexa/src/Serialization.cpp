/*
 * Writes and reads named strings in a Xerces DOM tree, either as an attribute of the parent or,
 * when checked, as a child element. That element is tagged with the name and carries the value's
 * type in DataTypeAttribute. Type names are normed before they are stored or compared, so
 * spellings with "class " or extra blanks match. Errors come out as RuntimeException.
 */
#include "NexaBase/Serialization.h"

#include <cctype>
#include "NexaBase/RuntimeException.h"
#include "NexaBase/XMLParser.h"
#include "XercesSupport.h"

using namespace xercesc;
using NexaBase::XercesSupport::element;
using NexaBase::XercesSupport::toXml;

namespace NexaBase {
namespace Serialization {

namespace {

bool isBlank(char c)
{
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}
bool isWordChar(char c)
{
    // Bytes of 0x80 and above count as word characters, so UTF-8 letters keep a blank beside them.
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_' ||
        static_cast<unsigned char>(c) >= 0x80;
}

std::string tagOf(const std::string& name)
{
    // An empty name is stored under UnnamedElement, and readers look for the same tag.
    return name.empty() ? UnnamedElement : name;
}

// XML 1.0 has no form for most control characters: a text holding one
// could be written but never read back, so it is refused before writing.
void checkStorable(const std::u16string& text, const std::string& what)
{
    for (char16_t c : text) {
        if (c < 0x20 && c != u'\t' && c != u'\n' && c != u'\r')
            throw RuntimeException(what + " holds a control character that XML cannot store");
        // U+FFFE and U+FFFF are not XML characters either.
        if (c == 0xFFFE || c == 0xFFFF)
            throw RuntimeException(what + " holds a character that XML cannot store");
    }
}

DOMElement* appendElement(const XMLNode& parent, const std::string& tag)
{
    DOMElement* p = element(parent);
    if (!p)
        throw RuntimeException("no parent element for \"" + tag + "\"");
    try {
        // createElement throws for a tag that is no valid XML name; the catch turns that into a
        // RuntimeException naming the tag.
        DOMElement* e = p->getOwnerDocument()->createElement(toXml(tag).c_str());
        p->appendChild(e);
        return e;
    } catch (const DOMException& ex) {
        throw RuntimeException("\"" + tag + "\" is no XML name: " + XercesSupport::message(ex));
    }
}

} // namespace

std::string normedType(const std::string& typeName)
{
    std::string t = typeName;
    // Each prefix is stripped at most once, in this order.
    for (const char* prefix : {"class ", "struct "}) {
        const std::string p = prefix;
        if (t.compare(0, p.size(), p) == 0)
            t = t.substr(p.size());
    }
    std::string out;
    bool pendingBlank = false;
    // Example: "class std::vector< unsigned  int >" becomes "std::vector<unsigned int>"; the
    // blanks after '<' and before '>' go, and the two between the words become one.
    for (char c : t) {
        if (isBlank(c)) {
            pendingBlank = true;
            continue;
        }
        // A blank survives only between two word characters ("unsigned int").
        if (pendingBlank && !out.empty() && isWordChar(out.back()) && isWordChar(c))
            out += ' ';
        pendingBlank = false;
        out += c;
    }
    return out;
}

XMLNode writeCheckedElement(
    const XMLNode& parent, const std::string& name, const std::string& typeName)
{
    DOMElement* e = appendElement(parent, tagOf(name));
    // The attribute holds the normed type, so later reads compare like with like.
    e->setAttribute(toXml(DataTypeAttribute).c_str(), toXml(normedType(typeName)).c_str());
    return XMLNode(e);
}

bool isCheckedElement(const XMLNode& node, const std::string& name, const std::string& typeName)
{
    if (!node)
        return false;
    return XMLParser::getTagName(node) == tagOf(name) &&
        XMLParser::hasAttribute(node, DataTypeAttribute) &&
        normedType(XMLParser::getAttribute(node, DataTypeAttribute)) == normedType(typeName);
}

XMLNode readCheckedElement(
    const XMLNode& parent, const std::string& name, const std::string& typeName)
{
    // The first child with the right tag and type wins; children with other names or types are
    // passed over.
    for (const XMLNode& child : XMLParser::getChildElements(parent))
        if (isCheckedElement(child, name, typeName))
            return child;
    return XMLNode();
}

void XMLWriteString(const std::string& value, const std::string& name, const std::string& typeName,
    const XMLNode& parent, bool checked)
{
    const std::u16string text = toXml(value);
    // Checked before anything is appended, so a refused value leaves the tree unchanged.
    checkStorable(text, "the value of \"" + name + "\"");
    if (checked) {
        XMLNode leaf = writeCheckedElement(parent, name, typeName);
        DOMElement* e = element(leaf);
        e->appendChild(e->getOwnerDocument()->createTextNode(text.c_str()));
        return;
    }
    DOMElement* p = element(parent);
    if (!p)
        throw RuntimeException("no parent element for the attribute \"" + name + "\"");
    try {
        p->setAttribute(toXml(name).c_str(), text.c_str());
    } catch (const DOMException& ex) {
        throw RuntimeException("\"" + name + "\" is no XML name: " + XercesSupport::message(ex));
    }
}

std::string XMLReadString(
    const std::string& name, const std::string& typeName, const XMLNode& parent, bool checked)
{
    if (checked) {
        XMLNode leaf = readCheckedElement(parent, name, typeName);
        // A missing element or attribute throws rather than returning an empty string.
        if (!leaf)
            throw RuntimeException("missing element \"" + tagOf(name) + "\"");
        return XMLParser::getText(leaf);
    }
    if (!XMLParser::hasAttribute(parent, name))
        throw RuntimeException("missing attribute \"" + name + "\"");
    return XMLParser::getAttribute(parent, name);
}

} // namespace Serialization
} // namespace NexaBase
