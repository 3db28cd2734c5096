#pragma once

// What the page benchmarks run in their child process: the "Subgraph Match"
// page in the window (offscreen), its structure file open, and the text of
// any error box the page shows meanwhile. The window and the page are left
// to the process's end (release() gives them up), so that freeing them is
// not timed.

#include "page/KIVMatchContent.h"

#include <ZOF/Dialogs/ZOFDialogs.h>
#include <ZOF/Window/ZOF.h>

#include <CsrmlCalculators/CsrmlCalculators.h>
#include <QtApplication.h>

#include <QCoreApplication>
#include <QString>

#include <cstdlib>
#include <memory>
#include <string>

class PageInWindow
{
public:
    explicit PageInWindow(const std::string& structures)
    {
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
        QtApplication* application = QtApplication::instance();
        application->initIcons(":/icons/default/zof");
        Talvo::registerCsrmlCalculators();
        ZOFDialogs::errorMessage = [this](const QString& text, const QString& info) {
            mError = text + " " + info;
        };
        mWindow = std::make_unique<ZOF>();
        mPage = new KIVMatchContent(nullptr);
        mWindow->addContent(mPage);
        mWindow->resize(1200, 800);
        mWindow->setCurrentContent(mPage);
        mWindow->show();
        QCoreApplication::processEvents();
        mPage->openCompFile(QString::fromStdString(structures));
        QCoreApplication::processEvents();
    }

    PageInWindow(const PageInWindow&) = delete;
    PageInWindow& operator=(const PageInWindow&) = delete;

    ~PageInWindow() { (void)mWindow.release(); }

    KIVMatchContent& page() const { return *mPage; }

    // The error box's text and information, empty while none showed.
    const QString& error() const { return mError; }

private:
    QString mError;
    std::unique_ptr<ZOF> mWindow;
    KIVMatchContent* mPage = nullptr;
};
