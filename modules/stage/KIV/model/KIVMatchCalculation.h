#pragma once

#include "model/KIVMatches.h"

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
// Fingerprints are computed by `threads` workers (0: one per processor),
// none of them the calling thread, each on its own parse of the record, so that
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
// source's label column (labelKey), under a progress dialog on parent;
// invalid records get no label.
//
// Validity and names are found by `threads` workers (0: one per processor),
// none of them the calling (GUI) thread, without building the structures
// where the chemistry library can tell both from a record's text (SD, Mol
// and SMILES records). The labels, the progress texts (one per record, in
// record order, the same for every thread count) and the dialog's value
// are set on the calling thread, which handles the window's events while it
// waits. An exception in a record's work is thrown here when its record is
// reached, after the labels of the records before it.
void persist_compound_names(
    const Talvo::SharedSource& source, void* labelKey, QWidget* parent, unsigned threads = 0);
