#pragma once

#include <ZOF/Window/ZOF.h>
#include <ZOF/Dialogs/ZOFDialogs.h>

#include <QtApplication.h>

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdlib>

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
        if (const char* before = std::getenv("TALVO_USER_DIR"))
            previousUserDir = QByteArray(before);
        ::setenv("TALVO_USER_DIR", QFile::encodeName(userDir.path()).constData(), 1);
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
        // The user folder that the test run was given comes back.
        if (previousUserDir.isNull())
            ::unsetenv("TALVO_USER_DIR");
        else
            ::setenv("TALVO_USER_DIR", previousUserDir.constData(), 1);
    }

    QTemporaryDir userDir;
    QByteArray previousUserDir;
    ZOF* window = nullptr;
    QStringList errors;
};
