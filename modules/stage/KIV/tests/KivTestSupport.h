#pragma once

// What the tests of the match module share beside the file texts of
// KivTestFiles.h: the application object and a recorder of the
// framework's progress dialog.

#include "KivTestFiles.h"

#include <ZOF/Dialogs/ProgressDialog.h>

#include <QtApplication.h>

#include <QString>
#include <QStringList>

#include <deque>
#include <memory>
#include <utility>
#include <vector>

// The process's application object.
inline QtApplication* kivTestApplication()
{
    return QtApplication::instance();
}

// Records what a routine shows in its progress dialog instead of showing it.
struct ProgressRecord
{
    QWidget* parent = nullptr;
    QString title;
    QString cancelText;
    int maximum = -1;
    QStringList labels;
    int lastValue = -1;
};

// Writes what a dialog shows into each record it is given.
class RecordingProgress : public ProgressDialog
{
public:
    explicit RecordingProgress(std::vector<ProgressRecord*> records) : mRecords(std::move(records))
    { }
    void setLabelText(const QString& text) override
    {
        for (ProgressRecord* record : mRecords)
            record->labels << text;
    }
    void setValue(int value) override
    {
        for (ProgressRecord* record : mRecords)
            record->lastValue = value;
    }

private:
    std::vector<ProgressRecord*> mRecords;
};

// Puts a recording factory in place for the lifetime of the object: record
// holds what every dialog showed, the texts one after the other and the
// last dialog's title, parent and maximum; dialogs holds each dialog's own,
// in the order they opened.
struct ProgressCapture
{
    ProgressCapture()
    {
        ProgressDialog::create = [this](QWidget* parent, const QString& title, const QString& label,
                                     const QString& cancelText, int maximum) {
            dialogs.emplace_back();
            for (ProgressRecord* r : {&record, &dialogs.back()}) {
                r->parent = parent;
                r->title = title;
                r->cancelText = cancelText;
                r->maximum = maximum;
                r->labels << label;
            }
            return std::unique_ptr<ProgressDialog>(
                new RecordingProgress({&record, &dialogs.back()}));
        };
    }
    ~ProgressCapture() { ProgressDialog::reset(); }
    ProgressRecord record;
    std::deque<ProgressRecord> dialogs;
};
