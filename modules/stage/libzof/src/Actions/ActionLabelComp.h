#pragma once

class Action;

// Orders actions by label (case-sensitive, by code unit). A set ordered by
// it keeps one action per label: the one inserted first.
struct ActionLabelComp
{
    bool operator()(const Action* a, const Action* b) const;
};
