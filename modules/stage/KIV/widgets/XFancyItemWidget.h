#pragma once

#include <QWidget>

class QLabel;
class QVBoxLayout;
class XFancyItem;

// A captioned link list of the module's start page. Items added with a
// number report it, items added with an id string report that; the list
// passes either on as its own triggered signal.
class XFancyItemWidget : public QWidget
{
    Q_OBJECT

public:
    explicit XFancyItemWidget(QWidget* parent = nullptr);

    void setCaption(const QString& caption);
    QString caption() const;

    XFancyItem* addItem(const QString& text, const QString& description, int id);
    XFancyItem* addItem(const QString& text, const QString& description, const QString& idString);

    // The items in the order they were added.
    QList<XFancyItem*> items() const;

signals:
    void triggered(int id);
    void triggered(const QString& idString);

private slots:
    void pressed(int id);
    void pressed(const QString& id_string);

private:
    XFancyItem* append(XFancyItem* item);

    QLabel* mCaption;
    QVBoxLayout* mLayout;
};
