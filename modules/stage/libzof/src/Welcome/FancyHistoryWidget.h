#pragma once

#include "Welcome/FancyItemWidget.h"

class Controller;

// The start page list of the most recently opened files, newest first.
// An item reports the file's full path.
class FancyHistoryWidget : public FancyItemWidget
{
    Q_OBJECT

public:
    explicit FancyHistoryWidget(QWidget* parent = nullptr);
    ~FancyHistoryWidget() override;

    // How many of the newest entries are listed.
    static constexpr int Entries = 6;
    // The width to which a path is elided in the middle.
    static constexpr int PathWidth = 300;

    // The controller the items' paths go to; an item whose file no action
    // of it opens says so in its tooltip, which then offers no "Open".
    // Rebuilds the list.
    void setOpener(const Controller* opener);

public slots:
    void historyChanged();

private:
    const Controller* mOpener = nullptr;
};
