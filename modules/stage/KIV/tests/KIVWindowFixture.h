#pragma once

#include <ZOF/ZOF.h>
#include <ZOF/Dialogs/ZOFDialogs.h>

#include <QtApplication.h>

#include <QCoreApplication>
#include <QEvent>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// A main window (the module's pages read its style variables) with its own
// empty user folder, both icon sets registered and the error box recorded.
class KIVWindowFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QtApplication* application = QtApplication::instance();
        application->initIcons(QStringLiteral(":/icons/default/zof"));
        application->initIcons(QStringLiteral(":/icons/default/kiv"));
        qputenv("TALVO_USER_DIR", userDir.path().toLocal8Bit());
        ZOFDialogs::errorMessage = [this](const QString& text, const QString& informative) {
            errors << text + " | " + informative;
        };
        window = new ZOF;
    }

    void TearDown() override
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        delete window;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ZOFDialogs::reset();
    }

    QTemporaryDir userDir;
    ZOF* window = nullptr;
    QStringList errors;
};
