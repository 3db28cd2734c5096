/*
 * Makes the "LABEL" data key once, on the first call, for every caller.
 */
#include "model/LabelKey.h"

#include <Talvo/Source.h>

LabelKey LabelKey::column()
{
    static const LabelKey label(Talvo::Source::getDataKey("LABEL"));
    return label;
}
