#pragma once

#include <xercesc/dom/DOMElement.hpp>
#include <xercesc/dom/DOMLSOutput.hpp>
#include <xercesc/dom/DOMLSSerializer.hpp>
#include <xercesc/framework/XMLFormatter.hpp>

#include <memory>
#include <string>

namespace CSRML {

// Writes elements as XML text in UTF-8 (no declaration), the element with
// everything inside it. One writer serves every element of a file, so that
// the serializer is set up once rather than once per element, and the text
// goes straight into the string, without a copy in UTF-16 on the way.
class ElementWriter
{
public:
    ElementWriter();

    // The text stays valid until the next call.
    const std::string& write(const xercesc::DOMElement& element);

private:
    // Appends what the serializer writes to a string.
    class StringTarget : public xercesc::XMLFormatTarget
    {
    public:
        void writeChars(const XMLByte* const toWrite, const XMLSize_t count,
            xercesc::XMLFormatter* const formatter) override;

        std::string text;
    };
    template<typename T>
    struct Release
    {
        void operator()(T* object) const { object->release(); }
    };

    std::unique_ptr<xercesc::DOMLSSerializer, Release<xercesc::DOMLSSerializer>> mWriter;
    std::unique_ptr<xercesc::DOMLSOutput, Release<xercesc::DOMLSOutput>> mOutput;
    StringTarget mTarget;
};

} // namespace CSRML
