#pragma once

#include <QWidget>
#include <set>

class FancyItem;
class QLabel;
class QVBoxLayout;

// A captioned list of start page items.
class FancyItemWidget : public QWidget
{
    Q_OBJECT

public:
    explicit FancyItemWidget(QWidget* parent = nullptr);
    ~FancyItemWidget() override;

    void setCaption(const QString& text);
    QString caption() const;

    // Title and description are rich text.
    FancyItem* addItem(
        const QString& title, const QString& description, int id, const QString& tooltip);
    FancyItem* addItem(const QString& title, const QString& description, const QString& idString,
        const QString& tooltip);
    // Deletes every item later, so that an item whose click is being
    // handled is not destroyed under it.
    void clearItems();

    // The items in the order they were added.
    QList<FancyItem*> items() const;

signals:
    void triggered(int id);
    void triggered(const QString& idString);

public slots:
    void pressed(int id);
    void pressed(const QString& id_string);

protected:
    FancyItem* insertItem(FancyItem* item, const QString& tooltip);

    QLabel* mCaption;
    QVBoxLayout* itemLayout;
    std::set<FancyItem*> fancyItems;
};
