#pragma once

#include <ZOF/Welcome/StartPage.h>

class FancyControllerWidget;
class FancyHistoryWidget;

// The start page: a framed panel with the logos, three page buttons and
// the views they show: an empty one, the quick start lists (start actions,
// tutorials and examples, recently used files) and the about view.
class Welcome : public StartPage
{
    Q_OBJECT

public:
    explicit Welcome(QWidget* parent = nullptr);
    ~Welcome() override;

    FancyControllerWidget* actionList() const;
    FancyControllerWidget* exampleList() const;
    FancyHistoryWidget* historyList() const;

public slots:
    // Emits welcome_action(index).
    void welcome_pressed(int index);

private:
    QWidget* createStack0();
    QWidget* createStack1();
    QWidget* createStack2();

    FancyControllerWidget* mActions;
    FancyControllerWidget* mExamples;
    FancyHistoryWidget* mHistory;
};
