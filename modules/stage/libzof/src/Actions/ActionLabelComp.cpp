/*
 * Each comparison queries both labels anew through Action::label().
 */
#include "Actions/ActionLabelComp.h"

#include <ZOF/Actions/Action.h>

bool ActionLabelComp::operator()(const Action* a, const Action* b) const
{
    return a->label() < b->label();
}
