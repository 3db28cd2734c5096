#pragma once

#include "model/KIVMatches.h"
#include "model/LabelKey.h"
#include "model/MatchProgress.h"

#include <Talvo/SharedSource.h>

#include <QString>

class CompoundContentView;
class CSRMLContentView;
class QWidget;

// The match model's calculations (model/KIVMatchCalculation.h) under the
// framework's progress dialog, window-modal on parent, which lets the
// window repaint while the workers run.

// Opens the framework's progress dialog, window-modal on parent, for each
// loop; while the loop waits the window repaints.
MatchProgress::Opener progressDialogOn(QWidget* parent);
// The window's events but the user's input handled while a loop waits, so
// that the window repaints; the input stays queued, and no slot of the page
// runs before the loop is done. Once a window-modal progress dialog shows,
// its own event handling takes the input under its modality (see
// LoopInputGuard).
MatchProgress::Idle windowRepaints();

// The pair of views: does nothing when either source is missing; the
// progress texts start with the views' labels joined by " versus " and a
// line break.
void calculate_matches(KIVMatches& matches, CSRMLContentView& subgraphView,
    CompoundContentView& compoundView, LabelKey labelKey, QWidget* parent);

// fillMatches on two sources.
void calculate_matches(KIVMatches& matches, const Talvo::Source& subgraphs,
    Talvo::Source& structures, const QString& baseLabel, LabelKey labelKey, QWidget* parent,
    unsigned threads = 0);

// fillCompoundNames; a missing source does nothing.
void persist_compound_names(
    const Talvo::SharedSource& source, LabelKey labelKey, QWidget* parent, unsigned threads = 0);
