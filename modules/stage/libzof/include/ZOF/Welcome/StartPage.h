#pragma once

#include <ZOF/Contents/WidgetContent.h>

class QFrame;
class QGridLayout;
class QHBoxLayout;
class QPushButton;
class QStackedWidget;
class QVBoxLayout;

// What the framework's start page and the start pages of modules share:
// three page buttons over a stack of three views, view 1 shown at first,
// the slots that turn the pages, the signals a start page offers and the
// background of the central area while the page is current.
class StartPage : public WidgetContent
{
    Q_OBJECT

public:
    explicit StartPage(QWidget* parent = nullptr);

    // "qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #fcfcfc, stop:1 #ececec)"
    QString getCentralBackground() override;

    QStackedWidget* views() const;
    // Page button 0, 1 or 2; null for any other index.
    QPushButton* pageButton(int index) const;

signals:
    void send_feedback();
    void welcome_action(int index);

public slots:
    // Checks the third page button and shows view 2.
    void show_about();
    void button0_pressed();
    void button1_pressed();
    void button2_pressed();
    // Emits send_feedback().
    void feeback_clicked();

protected:
    struct Panel
    {
        QWidget* inner; // the page's content widget
        QGridLayout* grid; // on inner: margin 0, spacing 0
        QFrame* frame; // the framed panel, for the caller to place in the grid
        QVBoxLayout* layout; // on the frame: margin 0, spacing 9
    };
    // Sets the label "Welcome" and makes the page's content: a plain
    // widget with its grid and the frame named "kiv_welcome" with the
    // style sheet (expanded here) and that maximum size.
    Panel createPanel(const char* styleSheet, int maxWidth, int maxHeight);
    // Appends the header row (margins 20, 0, 20, 0) to the panel's layout:
    // the 70 by 70 logo of the first icon key, a stretch, the 200 by 70
    // logo of the second.
    QHBoxLayout* addLogoRow(const Panel& panel, const QString& makerKey, const QString& productKey);
    // Appends to the panel's layout the row of page buttons (those texts,
    // that style sheet; button 1 checked) and below it, with that stretch,
    // the stack of the three views (view 1 current); each button's
    // pressed() goes to its buttonN_pressed() slot.
    void addPages(QVBoxLayout* panelLayout, QWidget* panel, const QString (&texts)[3],
        const QString& buttonStyle, QWidget* const (&pages)[3], int stretch);

    QStackedWidget* stack = nullptr;
    QPushButton* aboutButton = nullptr;
    QPushButton* mButtons[3] = {};
};
