#include "Module/ZOFModule.h"

#include <ZOF/Adapters/MessageBase.h>
#include <ZOF/StandardPages.h>
#include <ZOF/ZOF.h>

#include <NexaBase/Logging.h>
#include <NexaBase/ModuleExports.h>
#include <QtApplication.h>

#include <QMetaType>

ZOFModule::ZOFModule(const NexaBase::ModuleInfo& info) : NexaBase::CppModule(info), mWindow(nullptr)
{ }

ZOFModule::~ZOFModule() { }

void ZOFModule::init()
{
    qRegisterMetaType<MessageBase>("MessageBase");
    QtApplication* application = QtApplication::instance();
    if (application) {
        application->setName("Talvo Application Framework");
        application->initIcons(QStringLiteral(":/icons/default/zof"));
    }
    if (!mWindow)
        mWindow = new ZOF;
}

int ZOFModule::run(NexaBase::Command&)
{
    QtApplication* application = QtApplication::instance();
    if (!mWindow || !application)
        return 1;
    addStandardPages(mWindow);
    if (mWindow->count() > 0 && mWindow->currentIndex() != 0)
        mWindow->setCurrentIndex(0);
    mWindow->show();
    return application->exec();
}

void ZOFModule::exit()
{
    delete mWindow;
    mWindow = nullptr;
}

ZOF* ZOFModule::window() const
{
    return mWindow;
}

NexaBase::Logging::Logger& zof_logger()
{
    return NexaBase::ModuleEntries<ZOFModule>::instance()->logger();
}

TALVO_MODULE_ENTRIES(ZOFModule)
