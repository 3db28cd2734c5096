/*
 * Helpers shared by the subgraph calculators: reading text parameters and fetching compiled CSRML
 * files through the process-wide FileCache. file() and fileProblem() both go through cachedFile(),
 * which logs a file's warnings only on the call that actually read it.
 */
#include "CsrmlCalculation.h"

#include <Talvo/CalculationFailedException.h>
#include <Talvo/Calculator.h>
#include <Talvo/RecordWorkers.h>

#include <CSRML/FileCache.h>

#include <NexaBase/AnyDataHolder.h>
#include <NexaBase/Logging.h>

namespace Talvo {

std::string CsrmlCalculation::textParameter(const Calculator& calculator, const std::string& name)
{
    const NexaBase::Any* value = calculator.getMyControlParameter(name);
    if (!value)
        return std::string();
    // A string parameter is returned as is; any other type is rendered in the SEPARATOR style.
    if (auto text = dynamic_cast<const NexaBase::AnyDataHolder<std::string>*>(value))
        return text->value();
    return value->toString(NexaBase::Any::SEPARATOR);
}

boost::shared_ptr<const CSRML::CompiledFile> CsrmlCalculation::file(const Calculator& calculator)
{
    const std::string path = textParameter(calculator, "CSRML_FILE");
    // An empty path fails before the cache is asked.
    if (path.empty())
        throw CalculationFailedException(calculator, "no CSRML file given");
    std::string error;
    boost::shared_ptr<const CSRML::CompiledFile> file =
        cachedFile(calculator.logger(), path, error);
    if (!file)
        throw CalculationFailedException(calculator, "CSRML file " + path + ": " + error);
    return file;
}

std::string CsrmlCalculation::fileProblem(
    const std::string& calculatorName, const std::string& path)
{
    std::string error;
    NexaBase::Logging::Logger& logger =
        *NexaBase::Logging::LoggingManager::instance()->getLogger("talvo." + calculatorName);
    return cachedFile(logger, path, error) ? std::string() : error;
}

boost::shared_ptr<const CSRML::CompiledFile> CsrmlCalculation::cachedFile(
    NexaBase::Logging::Logger& logger, const std::string& path, std::string& error)
{
    bool readNow = false;
    boost::shared_ptr<const CSRML::CompiledFile> file =
        CSRML::FileCache::instance().get(path, &error, &readNow, nullptr, calculationThreads());
    if (file && readNow)
        for (const std::string& warning : file->warnings())
            logger.warning() << "CSRML file " << path << ": " << warning;
    return file;
}

} // namespace Talvo
