#pragma once

// Records what a calculation of the match model tells its progress, in
// place of the dialog the page opens.

#include "model/MatchProgress.h"

#include <QString>
#include <QStringList>

#include <memory>

struct MatchProgressRecord
{
    QString title;
    int maximum = -1;
    // The first text, then every text set, in order.
    QStringList labels;
    int lastValue = -1;
    // How often the loop let its caller handle events while it waited.
    int idles = 0;
};

class RecordingMatchProgress : public MatchProgress
{
public:
    explicit RecordingMatchProgress(MatchProgressRecord& record) : mRecord(record) { }
    void setLabelText(const QString& text) override { mRecord.labels << text; }
    void setValue(int value) override { mRecord.lastValue = value; }
    void idle() override { ++mRecord.idles; }

private:
    MatchProgressRecord& mRecord;
};

// An opener that records into record; a loop opened again records over
// the title and the maximum and goes on adding texts.
inline MatchProgress::Opener recordingOpener(MatchProgressRecord& record)
{
    return [&record](const QString& title, const QString& label,
               int maximum) -> std::unique_ptr<MatchProgress> {
        record.title = title;
        record.maximum = maximum;
        record.labels << label;
        return std::make_unique<RecordingMatchProgress>(record);
    };
}
