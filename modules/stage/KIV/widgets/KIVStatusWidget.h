#pragma once

#include <QFrame>
#include <QString>

class QLabel;

// The status line of one side: how many records are loaded, selected,
// shown under a filter and matched by the other side. Hidden while nothing
// is loaded. Its height stays that of the fullest line at its width.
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

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Gives the label the height of the fullest line at its width, so that
    // the line keeps its height whatever it shows and nothing above it
    // moves when counts appear or change.
    void fitHeight();

    QString mName;
    QLabel* mLabel;
    // Lays out the fullest line, never shown.
    QLabel* mRuler;
    int mLoaded = 0;
};
