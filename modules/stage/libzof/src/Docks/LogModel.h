#pragma once

#include <NexaBase/Logging/Handler.h>
#include <NexaBase/Logging/Message.h>

#include <QAbstractTableModel>
#include <atomic>
#include <deque>

// The core library's log messages as a table: the logger's path and the
// text, the oldest first, at most `capacity` of them. The core library
// calls handle_impl from whichever thread logs; the list is guarded by the
// core library's mutex of its address, and the views learn of a change on
// the model's own (GUI) thread through a queued call.
//
// The model must stay registered with no logger when it is destroyed:
// remove it first (Logger::removeHandler waits for calls in flight).
class LogModel : public QAbstractTableModel, public NexaBase::Logging::Handler
{
    Q_OBJECT

public:
    explicit LogModel(QObject* parent);
    ~LogModel() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // The background colour of column 0 for a message level.
    static QColor levelColor(unsigned level);

protected:
    void handle_impl(const NexaBase::Logging::Message& m) override;

private slots:
    void announceReset();

private:
    int mCapacity;
    std::deque<NexaBase::Logging::Message> mMessages;
    // Set while a reset announcement is queued, so that a burst of
    // messages costs the views one reset.
    std::atomic<bool> mResetPending;
};
