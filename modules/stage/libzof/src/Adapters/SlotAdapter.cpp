/*
 * Only the defaulted constructor of the slot adapter base is defined here.
 */
#include <ZOF/Adapters/SlotAdapter.h>

SlotAdapter::SlotAdapter() = default;
