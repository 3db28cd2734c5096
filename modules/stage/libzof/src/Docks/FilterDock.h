#pragma once

#include "Docks/ControllerDock.h"

// The controller dock "Filter": input widgets for the actions of category
// "FILTER".
class FilterDock : public ControllerDock
{
    Q_OBJECT

public:
    FilterDock();
};
