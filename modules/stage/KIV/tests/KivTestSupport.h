#pragma once

#include <ZOF/Dialogs/ProgressDialog.h>

#include <QtApplication.h>

#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>
#include <string>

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

// A one-atom MDL record titled name; a record whose atom block is broken
// when broken is set.
inline std::string sdRecord(const std::string& name, bool broken = false)
{
    std::string text = name + "\n  kiv_tests\n\n";
    if (broken)
        return text + "  this is no counts line\nM  END\n$$$$\n";
    return text +
        "  1  0  0  0  0  0  0  0  0  0999 V2000\n"
        "    0.0000    0.0000    0.0000 C   0  0  0  0  0  0  0  0  0  0  0  0\n"
        "M  END\n$$$$\n";
}

// A CSRML file of single-atom subgraphs with these nicks.
inline std::string csrmlText(const QStringList& nicks)
{
    std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<csrml>\n";
    int i = 0;
    for (const QString& nick : nicks) {
        const std::string id = "s" + std::to_string(i++);
        text += "  <subgraph id=\"" + id + "\" nick=\"" + nick.toStdString() +
            "\">\n"
            "    <structure id=\"" +
            id +
            "_1\">\n"
            "      <atom id=\"a1\" element=\"C\" x=\"1.0\" y=\"1.0\"/>\n"
            "    </structure>\n  </subgraph>\n";
    }
    return text + "</csrml>\n";
}

inline QString writeFile(const QTemporaryDir& dir, const QString& name, const std::string& text)
{
    const QString path = QDir(dir.path()).filePath(name);
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(text.data(), qint64(text.size()));
    return path;
}
