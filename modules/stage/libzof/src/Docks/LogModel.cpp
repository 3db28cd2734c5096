/*
 * Keeps a bounded queue of core-library log messages and shows it as a two-column table of logger
 * path and text. handle_impl may run on any logging thread. It appends under a mutex built on the
 * queue's address, drops the oldest entry when the queue is full, and queues at most one
 * announceReset at a time. announceReset runs on the model's thread and resets the model so that
 * views reread it. rowCount and data lock the same mutex while reading.
 */
#include "Docks/LogModel.h"

#include <NexaBase/Locker.h>
#include <NexaBase/Logging/Logger.h>
#include <NexaBase/Mutex.h>

#include <QBrush>
#include <QColor>

LogModel::LogModel(QObject* parent)
    : QAbstractTableModel(parent), mCapacity(1000), mResetPending(false)
{ }

LogModel::~LogModel() = default;

int LogModel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid())
        return 0;
    // The writer and every reader lock on &mMessages, so a count or row is never read from a queue
    // that is half written.
    NexaBase::Mutex mutex(&mMessages);
    NexaBase::Locker lock(mutex);
    return static_cast<int>(mMessages.size());
}

int LogModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 2;
}

QColor LogModel::levelColor(unsigned level)
{
    // Lower levels get greener tints, moving to orange at 41 to 50; every level above 50 is black.
    // Example: level 25 falls in the third band, pale yellow.
    if (level <= 10)
        return QColor(0x99, 0xFF, 0x66);
    if (level <= 20)
        return QColor(0xCC, 0xFF, 0x66);
    if (level <= 30)
        return QColor(0xFF, 0xFF, 0x66);
    if (level <= 40)
        return QColor(0xFF, 0xCC, 0x66);
    if (level <= 50)
        return QColor(0xFF, 0x99, 0x66);
    return QColor(Qt::black);
}

QVariant LogModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0)
        return QVariant();
    NexaBase::Mutex mutex(&mMessages);
    NexaBase::Locker lock(mutex);
    // Rows can be dropped between a view's rowCount and this call, so a row past the end gives an
    // empty result.
    if (static_cast<size_t>(index.row()) >= mMessages.size())
        return QVariant();
    const NexaBase::Logging::Message& m = mMessages[static_cast<size_t>(index.row())];
    if (role == Qt::DisplayRole) {
        // A message without a logger shows an empty path.
        if (index.column() == 0)
            return m.logger ? QString::fromStdString(m.logger->path()) : QString();
        if (index.column() == 1)
            return QString::fromStdString(m.text);
        return QVariant();
    }
    if (role == Qt::BackgroundRole && index.column() == 0)
        return QBrush(levelColor(m.level));
    return QVariant();
}

QVariant LogModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal)
        return QVariant();
    if (section == 0)
        return QStringLiteral("Path");
    if (section == 1)
        return QStringLiteral("Message");
    return QVariant();
}

void LogModel::handle_impl(const NexaBase::Logging::Message& m)
{
    {
        NexaBase::Mutex mutex(&mMessages);
        NexaBase::Locker lock(mutex);
        // Example: with 1000 messages queued, the next one pushes out the oldest, and the row
        // count stays at 1000.
        if (mCapacity != 0 && mMessages.size() >= static_cast<size_t>(mCapacity))
            mMessages.pop_front();
        mMessages.push_back(m);
    }
    // Views are told on the model's thread, never under the lock: a view
    // answers a reset by reading the model at once.
    if (!mResetPending.exchange(true))
        QMetaObject::invokeMethod(this, "announceReset", Qt::QueuedConnection);
}

void LogModel::announceReset()
{
    // Cleared before the reset, so a message arriving during the reset queues a new announcement
    // instead of being missed.
    mResetPending = false;
    beginResetModel();
    endResetModel();
}
