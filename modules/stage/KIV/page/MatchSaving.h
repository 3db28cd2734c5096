#pragma once

class MatchSide;
class QWidget;

// What the match page writes out of a side: the structures it shows, in
// the format they were read in; the names of the records a side shows, one
// a line; one record's text or name on the clipboard. Files are written
// under the progress dialog on the page, and replace an existing file only
// once every record was written; a failure is told in the error box. Each
// does nothing without a current source of the side or with an empty one.
class MatchSaving
{
public:
    static void saveCompounds(QWidget* page, const MatchSide& compounds);
    static void saveLabels(QWidget* page, const MatchSide& side);
    // Entry 0 the record's text, 1 its name; another entry does nothing.
    static void copy(const MatchSide& side, int entry, int index);
};
