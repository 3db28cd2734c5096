/*
 * Starts the Xerces library at most once per process and converts text between UTF-8 std::string
 * and the library's XMLCh strings, turning failed conversions into RuntimeException. The
 * conversions start the library themselves, so they may run before any other call. message() gives
 * an exception's text without throwing.
 */
#include "XercesSupport.h"

#include <mutex>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/TransService.hpp>
#include <xercesc/util/XMLException.hpp>
#include "NexaBase/RuntimeException.h"
#include "NexaBase/XercesPlatform.h"

using namespace xercesc;

namespace NexaBase {

void ensureXercesInitialised()
{
    static std::once_flag once;
    // call_once runs Initialize only once, even when several threads make the first call together.
    std::call_once(once, [] { XMLPlatformUtils::Initialize(); });
}

namespace XercesSupport {

std::u16string toXml(const std::string& utf8)
{
    ensureXercesInitialised();
    // Empty input gives empty output without calling the transcoder.
    if (utf8.empty())
        return std::u16string();
    try {
        TranscodeFromStr t(reinterpret_cast<const XMLByte*>(utf8.data()), utf8.size(), "UTF-8");
        return std::u16string(t.str(), t.length());
    } catch (const XMLException& e) {
        throw RuntimeException("text is not valid UTF-8: " + message(e));
    }
}

std::string fromXml(const XMLCh* text)
{
    ensureXercesInitialised();
    // A null pointer and an empty string both give empty text.
    if (!text || !*text)
        return std::string();
    try {
        TranscodeToStr t(text, "UTF-8");
        return std::string(reinterpret_cast<const char*>(t.str()), t.length());
    } catch (const XMLException& e) {
        throw RuntimeException("text cannot be written as UTF-8: " + message(e));
    }
}

namespace {
// Never throws: an unconvertible message becomes a placeholder, so message() can be used while a
// catch handler builds its own exception.
std::string plain(const XMLCh* text)
{
    if (!text)
        return std::string();
    try {
        return fromXml(text);
    } catch (...) {
        return "(unreadable message)";
    }
}
} // namespace

std::string message(const DOMException& e)
{
    return plain(e.getMessage());
}
std::string message(const XMLException& e)
{
    return plain(e.getMessage());
}

} // namespace XercesSupport
} // namespace NexaBase
