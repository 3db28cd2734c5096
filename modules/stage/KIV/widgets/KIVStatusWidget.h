#pragma once

#include <QFrame>
#include <QString>

class QLabel;

// The status line of one side: how many records are loaded, selected,
// shown under a filter and matched by the other side. Hidden while nothing
// is loaded.
class KIVStatusWidget : public QFrame
{
    Q_OBJECT

public:
    KIVStatusWidget(QWidget* parent, const QString& name, const QString& other);

    // matched or coverage below 0 leaves that part out; loaded 0 hides.
    void setStatus(int loaded, int selected, int matched, int coverage);
    QString text() const;

    // The line shown for side name (as "Subgraph") and those counts; matched
    // or coverage below 0 leaves that part out.
    static QString statusText(
        const QString& name, int loaded, int selected, int matched, int coverage);

private:
    QString mName;
    QLabel* mLabel;
};
