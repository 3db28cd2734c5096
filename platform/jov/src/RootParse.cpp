/*
 * Runs one Xerces parse through SafeDomParser and turns its outcome into a ReadProblem. The filter
 * builds only those children of a <csrml> root that the pass selects. The handler sends each built
 * child to the DocumentBuilder, as an entity or as another child. Limit and DOCTYPE exceptions
 * become refusals, while parse errors and a missing or misnamed root make the file unreadable.
 */
#include "RootParse.h"

#include "SafeDomParser.h"
#include "XercesSupport.h"

#include <NexaBase/QuotedText.h>

#include <xercesc/dom/DOMDocument.hpp>
#include <xercesc/sax/SAXParseException.hpp>

#include <utility>

XERCES_CPP_NAMESPACE_USE

namespace CSRML {

// refused stays false: the file is broken or empty rather than past a bound.
ReadProblem unreadable(std::string why)
{
    return ReadProblem{std::move(why), false};
}

ReadProblem refusal(std::string why)
{
    return ReadProblem{std::move(why), true};
}

namespace {

bool isEntity(const XMLCh* localName)
{
    return xml::equals(localName, "annotationEntity");
}

} // namespace

ReadProblem parseRoot(const xercesc::InputSource& source, ReadPass pass, DocumentBuilder& builder)
{
    bool otherChildSeen = false;
    SafeDomParser parser(
        [&](const DOMElement& root, const XMLCh* localName) {
            // Under any other root nothing is built; the root-name check after the parse reports
            // it.
            if (!xml::hasLocalName(root, "csrml"))
                return false;
            switch (pass) {
            case ReadPass::EntitiesOnly:
                return isEntity(localName);
            case ReadPass::OthersOnly:
                return !isEntity(localName);
            default:
                return true;
            }
        },
        [&](const DOMElement& child) {
            const bool entity = isEntity(child.getLocalName());
            // The filter passes every child in EntitiesAlone and NoEntities, so this check is what
            // ends those parses: a non-entity child throws in EntitiesAlone, and an entity throws
            // in NoEntities.
            if (pass == (entity ? ReadPass::NoEntities : ReadPass::EntitiesAlone))
                throw UnexpectedChild();
            if (!entity) {
                otherChildSeen = true;
                builder.readChild(child);
            } else if (pass == ReadPass::AllInOrder && otherChildSeen) {
                throw EntityAfterOtherChildren();
            } else {
                builder.readEntity(child);
            }
        });
    try {
        parser.parse(source);
    } catch (const LimitExceeded& e) {
        return refusal(e.what());
    } catch (const DoctypeRefused&) {
        return refusal(
            "The file has a DOCTYPE declaration; CSRML files with a DOCTYPE are not read.");
    } catch (const SAXParseException&) {
        // Reported through the parser's first error below.
    }
    // The parser's account quotes names from the file.
    if (!parser.firstError().empty())
        return unreadable("The file is not well-formed XML (" +
            NexaBase::QuotedText::excerpt(parser.firstError(), ParserAccountAtMost) + ").");
    const DOMDocument* dom = parser.getDocument();
    const DOMElement* root = dom ? dom->getDocumentElement() : nullptr;
    if (!root)
        return unreadable("The file holds no XML element.");
    const std::string rootName = xml::localName(*root);
    if (rootName != "csrml")
        return unreadable("The root element is " +
            NexaBase::QuotedText::quoted(rootName, '<', '>') + ", not <csrml>.");
    return ReadProblem();
}

} // namespace CSRML
