#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

// One entry of a link list of the module's start page: a bullet, a flat
// title button and, when given, a grey description button under it. Either
// button reports the item: its id when the id is 0 or more, else its id
// string.
class XFancyItem : public QWidget
{
    Q_OBJECT

public:
    XFancyItem(QWidget* parent, const QString& text, const QString& description, int id,
        const QString& idString);

    int id() const;
    QString idString() const;
    QPushButton* titleButton() const;
    // Null when the item has no description.
    QPushButton* descriptionButton() const;

signals:
    void triggered(int id);
    void triggered(const QString& idString);

private slots:
    void pressed();

private:
    QLabel* mBullet;
    int mId;
    QString mIdString;
    QPushButton* mTitle;
    QPushButton* mDescription;
};
