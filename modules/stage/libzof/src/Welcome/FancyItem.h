#pragma once

#include <QWidget>

class QLabel;
class RichPushButton;

// One clickable entry of a start page list: a bullet and a rich text title
// with an optional grey description. An item with an id of 0 or more
// reports its number, an item with a negative id its id string.
class FancyItem : public QWidget
{
    Q_OBJECT

public:
    FancyItem(QWidget* parent, const QString& title, const QString& description, int id,
        const QString& idString);
    ~FancyItem() override;

    int id() const;
    QString idString() const;
    RichPushButton* button() const;

signals:
    void triggered(int id);
    void triggered(const QString& idString);

public slots:
    void pressed();

private:
    QLabel* bullet;
    int mId;
    QString mIdString;
    RichPushButton* mButton;
};
