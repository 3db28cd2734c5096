#pragma once

#include "KIVMatches.h"

#include <Talvo/SharedSource.h>

#include <QString>

class CompoundContentView;
class CSRMLContentView;
class QWidget;

// Fills the match record of a subgraph view and a structure view: for every
// structure record the subgraph fingerprint of the view's CSRML file is
// read and written as the structure's row of hits, then the hit counts are
// summed. On the way, structure names are copied into the structure
// source's label column (labelKey) until the first record that already has
// one. Progress goes to a window-modal dialog on parent.
//
// Does nothing when either source is missing or empty. Throws
// NexaBase::WrongTypeException, before the record changes, when the
// fingerprint calculator takes no text "CSRML_FILE".
void calculate_matches(KIVMatches& matches, CSRMLContentView& subgraphView,
    CompoundContentView& compoundView, void* labelKey, QWidget* parent);

// The same on two sources; baseLabel starts every progress text.
//
// Fingerprints are computed by `threads` workers (0: one per processor; 1:
// on the calling thread alone), each on its own parse of the record, so that
// the grid may draw the kept objects meanwhile. Everything else happens on
// the calling (GUI) thread in record order, as one loop would do it: the
// name copy, the progress texts (the same texts in the same order for every
// thread count) and the dialog's value, which follows the records done and
// lets the window repaint while the workers run. Matrix, counts and labels
// do not depend on the thread count.
void calculate_matches(KIVMatches& matches, const Talvo::Source& subgraphs,
    Talvo::Source& structures, const QString& baseLabel, void* labelKey, QWidget* parent,
    unsigned threads = 0);

// Copies every structure's name ("M_NAME", or "" without one) into the
// source's label column (labelKey), under a progress dialog on parent.
void persist_compound_names(const Talvo::SharedSource& source, void* labelKey, QWidget* parent);
