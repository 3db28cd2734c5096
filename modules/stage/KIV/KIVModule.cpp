#include "KIVModule.h"

#include <Graphics/Primitive.h>
#include <QtApplication.h>
#include <Talvo/Source.h>

#include <QMetaType>

#include <boost/shared_ptr.hpp>

namespace {

KIVModule* theModule = nullptr;

} // namespace

KIVModule::KIVModule(const NexaBase::ModuleInfo& info) : NexaBase::CppModule(info) { }

KIVModule::~KIVModule()
{
    if (theModule == this)
        theModule = nullptr;
}

void KIVModule::init()
{
    qRegisterMetaType<Talvo::Source::Ref>("Talvo::Source::Ref");
    qRegisterMetaType<boost::shared_ptr<Graphics::Primitive>>("Graphics::SharedPrimitive");
    if (QtApplication* application = QtApplication::instance())
        application->initIcons(QStringLiteral(":/icons/default/kiv"));
}

void KIVModule::exit() { }

NexaBase::Logging::Logger& kiv_logger()
{
    return theModule->logger();
}

TALVO_MODULE_EXPORT NexaBase::CppModule* createTalvoCppModule(const NexaBase::ModuleInfo& info)
{
    auto* module = new KIVModule(info);
    theModule = module;
    return module;
}

TALVO_MODULE_EXPORT void destroyTalvoCppModule(NexaBase::CppModule* module)
{
    delete module;
}

TALVO_MODULE_EXPORT std::string getTalvoCppModuleInterfaceVersion()
{
    return "0.1";
}
