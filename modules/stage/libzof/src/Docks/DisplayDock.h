#pragma once

#include "Docks/ControllerDock.h"

// The controller dock "Display": input widgets for the actions of category
// "DISPLAY".
class DisplayDock : public ControllerDock
{
    Q_OBJECT

public:
    DisplayDock();
};
