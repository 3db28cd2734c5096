#pragma once

// Reserved for a controller of grid cell layouts; it has no behaviour.
class CellLayoutController
{
public:
    CellLayoutController() { }
};
