#pragma once

#include <QFrame>

class QPushButton;
class WidgetContent;

// The button of one page in the main window's side column. Its object name
// is "page_button_" followed by the page's address in hexadecimal, by which
// the window finds it. Checking it asks for its page (pageChosen), which
// the window shows.
class PageButton : public QFrame
{
    Q_OBJECT

public:
    PageButton(WidgetContent* page, QWidget* parent);

    static QString nameFor(const WidgetContent* page);

    QPushButton* button() const;
    WidgetContent* page() const;
    bool isTop() const;
    // The first page's button uses the top sheets.
    void setTop(bool top);
    // Checks the inner button without running activate_page.
    void setChecked(bool checked);
    // A new page behind the button; the text stays.
    void setContent(WidgetContent* page);

signals:
    void pageChosen(WidgetContent* page);

public slots:
    void activate_page(bool checked);

private:
    WidgetContent* mPage;
    QPushButton* mButton;
    bool mTop;
};
