#pragma once

#include "model/KIVMatches.h"

#include <Talvo/SharedSource.h>

#include <QString>

class CompoundContentView;
class CSRMLContentView;
class QWidget;

// The match model's calculations (model/KIVMatchCalculation.h) under the
// framework's progress dialog, window-modal on parent, which lets the
// window repaint while the workers run.

// The pair of views: does nothing when either source is missing; the
// progress texts start with the views' labels joined by " versus " and a
// line break.
void calculate_matches(KIVMatches& matches, CSRMLContentView& subgraphView,
    CompoundContentView& compoundView, void* labelKey, QWidget* parent);

// fillMatches on two sources.
void calculate_matches(KIVMatches& matches, const Talvo::Source& subgraphs,
    Talvo::Source& structures, const QString& baseLabel, void* labelKey, QWidget* parent,
    unsigned threads = 0);

// fillCompoundNames; a missing source does nothing.
void persist_compound_names(
    const Talvo::SharedSource& source, void* labelKey, QWidget* parent, unsigned threads = 0);
