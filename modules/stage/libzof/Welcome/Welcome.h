#pragma once

#include "WidgetContent.h"

class FancyControllerWidget;
class FancyHistoryWidget;
class QPushButton;
class QStackedWidget;

// The start page: a framed panel with the logos, three page buttons and
// the views they show: an empty one, the quick start lists (start actions,
// tutorials and examples, recently used files) and the about view.
class Welcome : public WidgetContent
{
    Q_OBJECT

public:
    explicit Welcome(QWidget* parent = nullptr);
    ~Welcome() override;

    QString getCentralBackground() override;

    QStackedWidget* views() const;
    QPushButton* pageButton(int index) const;
    FancyControllerWidget* actionList() const;
    FancyControllerWidget* exampleList() const;
    FancyHistoryWidget* historyList() const;

signals:
    void send_feedback();
    void welcome_action(int index);

public slots:
    void show_about();
    void button0_pressed();
    void button1_pressed();
    void button2_pressed();
    void feeback_clicked();
    void welcome_pressed(int index);

private:
    QWidget* createStack0();
    QWidget* createStack1();
    QWidget* createStack2();

    QStackedWidget* stack;
    QPushButton* aboutButton;
    QPushButton* mButtons[3];
    FancyControllerWidget* mActions;
    FancyControllerWidget* mExamples;
    FancyHistoryWidget* mHistory;
};
