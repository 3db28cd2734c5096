#include "SlotAdapter.h"

SlotAdapter::SlotAdapter() = default;
