#pragma once

#include <ZOF/Controllers/IndexController.h>

#include <QWidget>

class QPushButton;
class QSpinBox;

// A navigation bar over an "INDEX_ACTION": a centred spin box (positions
// counted from 1, " / count" as suffix) between buttons to the first, the
// previous page, line and item, the next item, line and page, and the last.
// Positions go out on channel 1 as computed; the action clamps them.
class IndexNavigationController : public QWidget, public IndexController
{
    Q_OBJECT

public:
    explicit IndexNavigationController(QWidget* parent);

    void updateStatus() override;
    QPushButton* createButton(const QString& name);

    // For tests and styling.
    QSpinBox* spinBox() const;
    QPushButton* button(const QString& name) const;

signals:
    void currentIndexChangedSignal(int index);

public slots:
    void currentIndexChangedSlot(int index);
    void buttonClicked();

private:
    QSpinBox* mSpinBox;
    QPushButton* mFirst;
    QPushButton* mPageBackwards;
    QPushButton* mLineBackwards;
    QPushButton* mOneBackwards;
    QPushButton* mOneForwards;
    QPushButton* mLineForwards;
    QPushButton* mPageForwards;
    QPushButton* mLast;
};
