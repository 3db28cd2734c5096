#pragma once

#include "Contents/WidgetContent.h"

class QPushButton;
class QStackedWidget;
class XFancyItemWidget;

// The module's own start page: a framed panel with two logos, three page
// buttons ("Tasks", "Quick Start", "About") over a stack of three views, and
// a feedback link. The quick start view lists the module's actions and
// tutorials; pressing one logs it and emits welcome_action with its id.
// Nothing in the module shows this page or consumes its signals yet.
class KIVWelcomePage : public WidgetContent
{
    Q_OBJECT

public:
    explicit KIVWelcomePage(QWidget* parent = nullptr);

    QString getCentralBackground() override;

    QStackedWidget* views() const;
    QPushButton* pageButton(int index) const;
    QPushButton* feedbackButton() const;
    XFancyItemWidget* actionList() const;
    XFancyItemWidget* tutorialList() const;
    XFancyItemWidget* recentList() const;

signals:
    void send_feedback();
    void welcome_action(int id);

public slots:
    void show_about();

private slots:
    void button0_pressed();
    void button1_pressed();
    void button2_pressed();
    void feeback_clicked();
    void welcome_pressed(int id);

private:
    QWidget* createTasksView();
    QWidget* createQuickStartView();
    QWidget* createAboutView();

    QStackedWidget* mStack;
    QPushButton* mButtons[3];
    QPushButton* mAboutButton;
    QPushButton* mFeedback;
    XFancyItemWidget* mActions;
    XFancyItemWidget* mTutorials;
    XFancyItemWidget* mRecent;
};
