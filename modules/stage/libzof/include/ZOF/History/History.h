#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>
#include <map>
#include <set>

// The recently opened files of the process, each with the date-time of its
// last opening, kept in "zof_history.xml" in the user folder. The file is
// read once at construction and rewritten on every add().
class History : public QObject
{
    Q_OBJECT

public:
    using Entries = std::map<QDateTime, QString>;

    // The number of entries that add() keeps.
    static constexpr int MaxEntries = 100;
    static const char* const FileName;

    History();
    ~History() override;

    // Records that the file was opened now: an earlier entry of the same
    // path goes, the new entry is the newest, and the oldest entry goes
    // once there are more than MaxEntries.
    void add(const QString& path);

    Entries get() const;
    // The n newest entries (all when n is negative or above the count).
    Entries get(int n) const;
    // The entries dated from <= t < to.
    Entries get(const QDateTime& from, const QDateTime& to) const;
    Entries getToday() const;
    Entries getYesterday() const;
    Entries getWeek() const;
    Entries getMonth() const;

    void read();
    // Stores the list. A failure leaves the file as it was and the list in
    // memory; it is logged, and the first one of this history is shown to
    // the user in the error box.
    void write();

    // The history file, empty when there is no user folder.
    static QString filePath();

signals:
    void historyChanged();

private:
    bool keepUnreadableCopy(const QString& path);
    void writeFailed(const QString& path, const QString& reason);

    Entries entries;
    // The file on disk could not be read: keep a copy of it before it is
    // first replaced.
    bool mUnreadableFile;
    // A failed write was shown to the user.
    bool mWriteFailureShown;
    // Paths left out of the file because XML cannot store them, each
    // logged once.
    std::set<QString> mUnstorableLogged;
};
