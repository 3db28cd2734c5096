#pragma once

#include <xercesc/dom/DOMElement.hpp>
#include <xercesc/dom/DOMLSSerializer.hpp>

#include <memory>
#include <string>

namespace CSRML {

// Writes elements as XML text (no declaration), the element with everything
// inside it. One writer serves every element of a file, so that the
// serializer is set up once rather than once per element.
class ElementWriter
{
public:
    ElementWriter();

    std::string write(const xercesc::DOMElement& element);

private:
    struct Release
    {
        void operator()(xercesc::DOMLSSerializer* writer) const { writer->release(); }
    };
    std::unique_ptr<xercesc::DOMLSSerializer, Release> mWriter;
};

} // namespace CSRML
