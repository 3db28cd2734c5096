#pragma once

#include "model/MatchProgress.h"

class QWidget;

// How the page runs the match model's calculations (model/MatchModel.h, for
// the views page/ViewMatcher.h matches): under the framework's progress
// dialog, window-modal on the page, letting the window repaint while the
// workers run.

// Opens the framework's progress dialog, window-modal on parent, for each
// loop; while the loop waits the window repaints.
MatchProgress::Opener progressDialogOn(QWidget* parent);
// The window's events but the user's input handled while a loop waits, so
// that the window repaints; the input stays queued, and no slot of the page
// runs before the loop is done. Once a window-modal progress dialog shows,
// its own event handling takes the input under its modality (see
// LoopInputGuard).
MatchProgress::Idle windowRepaints();
