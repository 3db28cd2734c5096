#pragma once

// The pieces that start pages are built from: the caption look of their
// lists and headings, the logo labels, the row of page buttons and the
// entries of an about view. The framework's start page and the start pages
// of modules share them, so that they look alike.

#include <QString>

class QGridLayout;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QWidget;

namespace WelcomeParts {

// A label in the caption look: the label's font one size larger (pixel
// size plus 1, or point size plus 1 when the font has no pixel size), bold,
// colour #555555.
QLabel* captionLabel(const QString& text, QWidget* parent);

// A label of exactly width by height showing the image of the icon key;
// an empty key leaves it blank.
QLabel* imageLabel(QWidget* parent, const QString& key, int width, int height);

// A row (margin 0, spacing 0) of three checkable, mutually exclusive page
// buttons with those texts and that style sheet, at least 24 pixels high;
// the buttons are written to buttons, none is checked.
QHBoxLayout* pageButtonRow(QWidget* parent, const QString (&texts)[3], const QString& styleSheet,
    QPushButton* (&buttons)[3]);

// An about entry from row on: the bullet image of the icon key in column 0
// beside the heading in the caption look, then below the heading a
// word-wrapped rich-text paragraph whose links open in the system's
// browser. Returns the row after the paragraph.
int addAboutEntry(QGridLayout* grid, int row, const QString& bulletKey, const QString& heading,
    const QString& text);

} // namespace WelcomeParts
