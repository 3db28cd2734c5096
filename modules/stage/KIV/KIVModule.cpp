#include "KIVModule.h"

#include <Graphics/Primitive.h>
#include <QtApplication.h>
#include <Talvo/Source.h>

#include <QMetaType>

#include <boost/shared_ptr.hpp>

KIVModule::KIVModule(const NexaBase::ModuleInfo& info) : NexaBase::CppModule(info) { }

KIVModule::~KIVModule() { }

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
    return NexaBase::ModuleEntries<KIVModule>::instance()->logger();
}

TALVO_MODULE_ENTRIES(KIVModule)
