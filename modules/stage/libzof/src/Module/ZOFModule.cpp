#include "Module/ZOFModule.h"

#include <ZOF/Adapters/MessageBase.h>
#include <ZOF/Module/StandardPages.h>
#include <ZOF/Window/ZOF.h>

#include <NexaBase/Logging.h>
#include <NexaBase/ModuleExports.h>
#include <QtApplication.h>

#include <QMetaType>

ZOFModule::ZOFModule(const NexaBase::ModuleInfo& info) : NexaBase::CppModule(info), mWindow(nullptr)
{ }

ZOFModule::~ZOFModule() { }

namespace {

// What the event loop's boundary tells the user of a failure that escaped
// an event: the window's error box with the failure's own text.
void showEscapedFailure(const std::string& text)
{
    ZOF::showErrorMessage(QStringLiteral("KIV could not complete the last action."),
        QString::fromStdString(text).toHtmlEscaped());
}

} // namespace

void ZOFModule::init()
{
    qRegisterMetaType<MessageBase>("MessageBase");
    QtApplication* application = QtApplication::instance();
    if (application) {
        application->setName("Talvo Application Framework");
        application->initIcons(QStringLiteral(":/icons/default/zof"));
        application->setFailureHandler(showEscapedFailure);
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
    // Without the window a failure is logged only. (No application object
    // is made here where none was.)
    if (auto* application = qobject_cast<QtApplication*>(QCoreApplication::instance()))
        application->setFailureHandler(nullptr);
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
