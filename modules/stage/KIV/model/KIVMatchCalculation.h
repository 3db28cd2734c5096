#pragma once

#include "model/KIVMatches.h"
#include "model/LabelKey.h"
#include "model/MatchProgress.h"

#include <Talvo/SharedSource.h>

#include <QString>

// Fills the match record of a subgraph source and a structure source: for
// every structure record the subgraph fingerprint of the subgraph source's
// CSRML file is read and written as the structure's row of hits, then the
// hit counts are summed. On the way, structure names are copied into the
// structure source's label column (labelKey) until the first record that
// already has one. The progress opened by openProgress is titled
// "Precalculating Matches"; baseLabel starts every one of its texts.
//
// Does nothing to the record when either source is empty. Throws
// NexaBase::WrongTypeException, before the record changes, when the
// fingerprint calculator takes no text "CSRML_FILE".
//
// Fingerprints are computed by `threads` workers (0: one per processor;
// fewer when the subgraphs are so many that their fingerprints would take
// more than some hundred megabytes at once), none of them the calling
// thread, each on its own parse of the record, so that
// the grid may draw the kept objects meanwhile. Everything else happens on
// the calling (GUI) thread in record order, as one loop would do it: the
// name copy, the progress texts (the same texts in the same order for every
// thread count) and the progress value, which follows the records done.
// Matrix, counts and labels do not depend on the thread count.
void fillMatches(KIVMatches& matches, const Talvo::Source& subgraphs, Talvo::Source& structures,
    const QString& baseLabel, LabelKey labelKey, const MatchProgress::Opener& openProgress,
    unsigned threads = 0);

// Copies every structure's name ("M_NAME", or "" without one) into the
// source's label column (labelKey), under a progress titled "Scanning
// Structure Names"; invalid records get no label.
//
// Validity and names are found by `threads` workers (0: one per processor),
// none of them the calling (GUI) thread, without building the structures
// where the chemistry library can tell both from a record's text (SD, Mol
// and SMILES records). The labels, the progress texts (one per record, in
// record order, the same for every thread count) and the progress value
// are set on the calling thread. An exception in a record's work is thrown
// here when its record is reached, after the labels of the records before it.
void fillCompoundNames(const Talvo::SharedSource& source, LabelKey labelKey,
    const MatchProgress::Opener& openProgress, unsigned threads = 0);
