#include "KIVModule.h"

#include "page/CSRMLContentView.h"
#include "page/KIVMatchContent.h"

#include <ZOF/Window/ZOF.h>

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
    // The framework module's init made the window; without one (a command
    // that needs no window) there is nothing to add to.
    ZOF* window = ZOF::instance();
    if (!window)
        return;
    window->registerContentView(new CSRMLContentView(nullptr));
    window->addContent(new KIVMatchContent(nullptr));
}

void KIVModule::exit() { }

NexaBase::Logging::Logger& kiv_logger()
{
    return NexaBase::ModuleEntries<KIVModule>::instance()->logger();
}

TALVO_MODULE_ENTRIES(KIVModule)
