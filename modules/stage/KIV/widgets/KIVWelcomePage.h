#pragma once

#include <ZOF/Welcome/StartPage.h>

class QPushButton;
class XFancyItemWidget;

// The module's own start page: a framed panel with two logos, three page
// buttons ("Tasks", "Quick Start", "About") over a stack of three views, and
// a feedback link. The quick start view lists the module's actions and
// tutorials; pressing one logs it and emits welcome_action with its id.
// Nothing in the module shows this page or consumes its signals yet.
class KIVWelcomePage : public StartPage
{
    Q_OBJECT

public:
    explicit KIVWelcomePage(QWidget* parent = nullptr);

    QPushButton* feedbackButton() const;
    XFancyItemWidget* actionList() const;
    XFancyItemWidget* tutorialList() const;
    XFancyItemWidget* recentList() const;

private slots:
    // Logs the id at failure level, then emits welcome_action(id).
    void welcome_pressed(int id);

private:
    QWidget* createTasksView();
    QWidget* createQuickStartView();
    QWidget* createAboutView();

    QPushButton* mFeedback;
    XFancyItemWidget* mActions;
    XFancyItemWidget* mTutorials;
    XFancyItemWidget* mRecent;
};
