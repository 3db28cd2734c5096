#pragma once

namespace NexaBase {

// A handle to one element of an XMLFile's document. It is valid while the
// file object lives; a default handle is null ("no such element").
class XMLNode
{
public:
    XMLNode() = default;
    explicit XMLNode(void* element) : mElement(element) { }

    bool isNull() const { return mElement == nullptr; }
    explicit operator bool() const { return mElement != nullptr; }
    bool operator==(const XMLNode& other) const { return mElement == other.mElement; }
    bool operator!=(const XMLNode& other) const { return mElement != other.mElement; }

    // The parser's element; only the core library's XML code looks inside.
    void* element() const { return mElement; }

private:
    void* mElement = nullptr;
};

} // namespace NexaBase
