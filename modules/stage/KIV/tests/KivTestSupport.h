#pragma once

// What the tests of the match module share beside the file texts of
// KivTestFiles.h: the application object and a recorder of the
// framework's progress dialog.

#include "KivTestFiles.h"

#include <ZOF/Dialogs/ProgressDialog.h>

#include <QtApplication.h>

#include <QString>
#include <QStringList>

#include <memory>

// The process's application object.
inline QtApplication* kivTestApplication()
{
    return QtApplication::instance();
}

// Records what a routine shows in its progress dialog instead of showing it.
struct ProgressRecord
{
    QString title;
    QString cancelText;
    int maximum = -1;
    QStringList labels;
    int lastValue = -1;
};

class RecordingProgress : public ProgressDialog
{
public:
    explicit RecordingProgress(ProgressRecord& record) : mRecord(record) { }
    void setLabelText(const QString& text) override { mRecord.labels << text; }
    void setValue(int value) override { mRecord.lastValue = value; }

private:
    ProgressRecord& mRecord;
};

// Puts a recording factory in place for the lifetime of the object.
struct ProgressCapture
{
    ProgressCapture()
    {
        ProgressDialog::create = [this](QWidget*, const QString& title, const QString& label,
                                     const QString& cancelText, int maximum) {
            record.title = title;
            record.cancelText = cancelText;
            record.maximum = maximum;
            record.labels << label;
            return std::unique_ptr<ProgressDialog>(new RecordingProgress(record));
        };
    }
    ~ProgressCapture() { ProgressDialog::reset(); }
    ProgressRecord record;
};
