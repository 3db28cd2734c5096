#pragma once

#include "Frame/DockPage.h"

class LogModel;
class QLabel;
class QSlider;
class QTableView;

// A dock page that lists the core library's log messages through a
// LogModel, with a slider for the level to listen at. The first move off
// "Off" registers the model with the root logger and lets the root logger
// follow the chosen level; "Off" and the destructor undo both. The dock
// does not own its model.
class LogDock : public DockPage
{
    Q_OBJECT

public:
    LogDock();
    ~LogDock() override;

    void setLogModel(LogModel* model);
    LogModel* logModel() const;

    QSlider* levelSlider() const;
    QLabel* levelLabel() const;
    QTableView* logView() const;
    bool isAttached() const;

    // Slider positions 2 to 6 listen at levels 50 down to 10; 1 is "Off".
    static unsigned levelOfPosition(int position);
    static int positionOfLevel(unsigned level);
    // "Warning" for a level the core library names "WARNING"; "Off" for 0.
    static QString levelText(unsigned level);

public slots:
    void levelChanged(int position);

private:
    void detach();

    QLabel* mLevelLabel;
    QSlider* mSlider;
    QTableView* mView;
    LogModel* mModel;
    bool mAttached;
    unsigned mSavedLevel;
};
