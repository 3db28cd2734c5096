/*
 * Test fixtures for the window library. LogCollector hooks into the root logger for its lifetime
 * and stores each message text under a mutex. UserDirTest points the TALVO_USER_DIR environment
 * variable at a fresh temporary folder and swaps the ZOFDialogs hooks for lambdas that record
 * their arguments and return the answers held in its fields. WindowTest builds a main window on
 * top of that. Teardown runs in reverse: the window goes first, then the hooks are reset and the
 * previous variable comes back.
 */
#pragma once

#include "TestApplication.h"
#include <ZOF/Window/ZOF.h>
#include <ZOF/Dialogs/ZOFDialogs.h>

#include <NexaBase/Logging.h>

#include <QDir>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <mutex>

// Collects the lines of the core library's log while it lives.
class LogCollector : public NexaBase::Logging::Handler
{
public:
    LogCollector() { NexaBase::Logging::LoggingManager::instance()->root()->addHandler(this); }
    ~LogCollector() override
    {
        NexaBase::Logging::LoggingManager::instance()->root()->removeHandler(this);
    }

    // Returns a copy taken under the lock, so callers can read while messages are still arriving.
    QStringList lines() const
    {
        std::lock_guard<std::mutex> lock(mMutex);
        return mLines;
    }
    // Matches whole lines only, not substrings.
    bool contains(const QString& text) const { return lines().contains(text); }

protected:
    void handle_impl(const NexaBase::Logging::Message& m) override
    {
        std::lock_guard<std::mutex> lock(mMutex);
        mLines << QString::fromStdString(m.text);
    }

private:
    mutable std::mutex mMutex;
    QStringList mLines;
};

// A fresh user folder per test, so that no test reads another's history,
// and dialogs that never wait: they count and answer as told.
class UserDirTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        testApplication();
        // previousUserDir stays null when the variable was unset, and TearDown uses that to unset
        // it again.
        if (const char* before = std::getenv("TALVO_USER_DIR"))
            previousUserDir = QByteArray(before);
        // On failure the ASSERT returns from SetUp before the variable or the hooks are changed.
        ASSERT_TRUE(userDir.isValid());
        setUserDir(userDir.path());
        ZOFDialogs::errorMessage = [this](const QString& text, const QString& info) {
            errors << text + QStringLiteral(" | ") + info;
        };
        ZOFDialogs::yesCancelQuestion = [this](const QString& text) {
            questions << text;
            return answerYes;
        };
        ZOFDialogs::openFileName = [this](const QString& caption, const QString& filter) {
            dialogCaptions << caption;
            dialogFilters << filter;
            return fileToChoose;
        };
        // Every dialog run returns 0, which is QDialog::Rejected, so code that checks for Accepted
        // takes its cancel path.
        ZOFDialogs::execDialog = [](QDialog&) { return 0; };
    }

    void TearDown() override
    {
        ZOFDialogs::reset();
        // The user folder that the test run was given comes back.
        if (previousUserDir.isNull())
            ::unsetenv("TALVO_USER_DIR");
        else
            ::setenv("TALVO_USER_DIR", previousUserDir.constData(), 1);
    }

    static void setUserDir(const QString& dir)
    {
        ::setenv("TALVO_USER_DIR", QFile::encodeName(dir).constData(), 1);
    }
    QString historyFile() const
    {
        return QDir(userDir.path()).filePath(QStringLiteral("zof_history.xml"));
    }

    QTemporaryDir userDir;
    QByteArray previousUserDir;
    QStringList errors;
    QStringList questions;
    bool answerYes = true;
    QStringList dialogCaptions;
    QStringList dialogFilters;
    QString fileToChoose;
};

// The main window on a fresh user folder.
class WindowTest : public UserDirTest
{
protected:
    void SetUp() override
    {
        UserDirTest::SetUp();
        // The window is built only after the user folder and dialog hooks are in place, so it
        // reads and writes only the temporary folder.
        window = std::make_unique<ZOF>();
    }
    void TearDown() override
    {
        // The window goes before the base teardown resets the hooks and the folder variable.
        window.reset();
        UserDirTest::TearDown();
    }

    std::unique_ptr<ZOF> window;
};
