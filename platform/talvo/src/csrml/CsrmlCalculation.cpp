#include "CsrmlCalculation.h"

#include <Talvo/CalculationFailedException.h>
#include <Talvo/Calculator.h>

#include <CSRML/FileCache.h>

#include <NexaBase/AnyDataHolder.h>
#include <NexaBase/Logging.h>

namespace Talvo {

// Gives "" for an absent parameter and the text itself for a string value. Any other value is
// rendered with toString and the SEPARATOR.
std::string CsrmlCalculation::textParameter(Calculator const& calculator, std::string const& name)
{
    NexaBase::Any const* value = calculator.getMyControlParameter(name);
    if (!value)
        return std::string();
    if (auto text = dynamic_cast<NexaBase::AnyDataHolder<std::string> const*>(value))
        return text->value();
    return value->toString(NexaBase::Any::SEPARATOR);
}

boost::shared_ptr<const CSRML::CompiledFile> CsrmlCalculation::file(Calculator const& calculator)
{
    const std::string path = textParameter(calculator, "CSRML_FILE");
    if (path.empty())
        throw CalculationFailedException(calculator, "no CSRML file given");
    std::string error;
    bool readNow = false;
    boost::shared_ptr<const CSRML::CompiledFile> file =
        CSRML::FileCache::instance().get(path, &error, &readNow);
    // The cache's error text goes into the exception after the path, so a failed compile stops the
    // calculation.
    if (!file)
        throw CalculationFailedException(calculator, "CSRML file " + path + ": " + error);
    // Warnings are logged only when the cache reports readNow. A file handed out without that flag
    // logs nothing here.
    if (readNow)
        for (std::string const& warning : file->warnings())
            calculator.logger().warning() << "CSRML file " << path << ": " << warning;
    return file;
}

} // namespace Talvo
