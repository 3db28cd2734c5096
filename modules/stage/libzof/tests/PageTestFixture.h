/*
 * Gives each test a fresh main window whose user folder is a temporary directory set through
 * TALVO_USER_DIR before the window is built, with error boxes and file-open dialogs replaced by
 * lambdas that record into errors and filters. TearDown deletes the window between two flushes of
 * deferred deletes and then restores the dialogs.
 */
#pragma once

#include "TestApplication.h"
#include <ZOF/Window/ZOF.h>
#include <ZOF/Dialogs/ZOFDialogs.h>

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// A main window with its own empty user folder (and so an empty history),
// error boxes and file dialogs replaced, and a folder for test files.
class PageTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        testApplication();
        // Set before the window is constructed below, so the window finds the empty temporary
        // folder.
        qputenv("TALVO_USER_DIR", userDir.path().toLocal8Bit());
        ZOFDialogs::errorMessage = [this](const QString& text, const QString& informative) {
            errors << text + " | " + informative;
        };
        // Returns chosenFile, which a test sets before triggering an open; the filter is kept so
        // tests can check which file types were offered.
        ZOFDialogs::openFileName = [this](const QString&, const QString& filter) {
            filters << filter;
            return chosenFile;
        };
        window = new ZOF;
    }

    void TearDown() override
    {
        // Flushing before deleting the window runs deleteLater requests made during the test;
        // flushing again runs any queued while the window is destroyed.
        flushDeletes();
        delete window;
        flushDeletes();
        // The dialog hooks captured this fixture, so they are reset before the fixture goes away.
        ZOFDialogs::reset();
    }

    static void flushDeletes()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Creates or overwrites the file inside the temporary files folder and returns its full path.
    QString writeFile(const QString& name, const QByteArray& bytes)
    {
        const QString path = files.filePath(name);
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        return path;
    }

    QTemporaryDir userDir;
    QTemporaryDir files;
    ZOF* window = nullptr;
    QStringList errors;
    QStringList filters;
    QString chosenFile;
};
