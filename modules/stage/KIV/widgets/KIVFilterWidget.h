#pragma once

#include "model/FilterEntry.h"

#include <QFrame>
#include <QString>

class QComboBox;
class QLabel;

// The frame that chooses how one side is filtered by the other side's
// selection: a label and a combo of the filter entries (filterEntryTable(),
// four selection filters and "No Filter").
// Its label's context menu offers to move both filter frames to the other
// tab.
class KIVFilterWidget : public QFrame
{
    Q_OBJECT

public:
    KIVFilterWidget(QWidget* parent, const QString& name, const QString& other, QObject* receiver,
        const char* filterSlot, const char* switchSlot);

    // The value v of filter_changed and setFilter is the combo's position
    // plus 1; entryOf(v) tells its entry.
    void setFilter(int v);
    int filter() const;
    static FilterEntry entryOf(int v);
    void setEntry(FilterEntry entry);
    FilterEntry entry() const;
    QComboBox* comboBox() const { return mCombo; }
    QLabel* label() const { return mLabel; }

signals:
    void filter_changed(int filter);
    void switch_me();

public slots:
    void filter_changed_slot(int index);

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    QString mName;
    QLabel* mLabel;
    QComboBox* mCombo;
};
