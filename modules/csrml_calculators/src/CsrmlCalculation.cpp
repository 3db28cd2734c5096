#include "CsrmlCalculation.h"

#include <Talvo/CalculationFailedException.h>
#include <Talvo/Calculator.h>

#include <CSRML/FileCache.h>

#include <NexaBase/AnyDataHolder.h>
#include <NexaBase/Logging.h>

namespace Talvo {

std::string CsrmlCalculation::textParameter(const Calculator& calculator, const std::string& name)
{
    const NexaBase::Any* value = calculator.getMyControlParameter(name);
    if (!value)
        return std::string();
    if (auto text = dynamic_cast<const NexaBase::AnyDataHolder<std::string>*>(value))
        return text->value();
    return value->toString(NexaBase::Any::SEPARATOR);
}

boost::shared_ptr<const CSRML::CompiledFile> CsrmlCalculation::file(const Calculator& calculator)
{
    const std::string path = textParameter(calculator, "CSRML_FILE");
    if (path.empty())
        throw CalculationFailedException(calculator, "no CSRML file given");
    std::string error;
    bool readNow = false;
    boost::shared_ptr<const CSRML::CompiledFile> file =
        CSRML::FileCache::instance().get(path, &error, &readNow);
    if (!file)
        throw CalculationFailedException(calculator, "CSRML file " + path + ": " + error);
    if (readNow)
        for (const std::string& warning : file->warnings())
            calculator.logger().warning() << "CSRML file " << path << ": " << warning;
    return file;
}

} // namespace Talvo
