/*
 * Holds the start page's style sheets and about texts as plain C strings, which their users
 * convert: the sheets with fromLatin1 and the texts with fromUtf8. Only the panel sheet holds an
 * icon key; the button sheets use fixed colours.
 */
#include "widgets/KIVWelcomePageStyle.h"

// The selector matches only the widget named kiv_welcome. The 18 px border image is cut into nine
// parts and stretched, and the negative side padding pulls content 9 px into the left and right
// borders.
const char* const style_KIVWelcomePage_panel =
    "QWidget#kiv_welcome {"
    "  border-width: 18px;"
    "  border-image: url(~[kiv|welcome_page_background.png]) 18 18 18 18 stretch stretch;"
    "  padding: 0px -9px 0px -9px;"
    "}";

// The page buttons look like the tab buttons of the match page: a dark bar
// whose checked button is light.
const char* const style_KIVWelcomePage_pageButton =
    "QPushButton {"
    "  border: none;"
    "  border-top: 1px solid #2c3e50;"
    "  border-bottom: 1px solid #2c3e50;"
    "  border-radius: 0px;"
    "  background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1,"
    "    stop: 0.0 #6f8396, stop: 0.4 #687c8f, stop: 0.5 #44586b, stop: 1.0 #6f8396);"
    "  color: white;"
    "}"
    "QPushButton:hover {"
    "  background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1,"
    "    stop: 0.0 #7b8fa2, stop: 0.4 #74889b, stop: 0.5 #506477, stop: 1.0 #7b8fa2);"
    "}"
    "QPushButton:pressed, QPushButton:checked {"
    "  background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1,"
    "    stop: 0.0 #fafafa, stop: 0.4 #f4f4f4, stop: 0.5 #e7e7e7, stop: 1.0 #fafafa);"
    "  color: black;"
    "}";

// Flat, transparent and left-aligned, the feedback button reads as a link that underlines on
// hover.
const char* const style_KIVWelcomePage_feedback =
    "QPushButton { border: none; background: transparent; color: #2c5f8a; text-align: left; }"
    "QPushButton:hover { text-decoration: underline; }";

// Plain text, which the About grid decodes as UTF-8.
const char* const text_KIVWelcomePage_aboutModule =
    "KIV shows which chemical subgraphs occur in which structures. Open a CSRML "
    "file of subgraphs and a structure file side by side; select subgraphs to "
    "see the structures that hold them, select structures to see their "
    "subgraphs, filter both sides by name and save what you see.";

const char* const text_KIVWelcomePage_aboutFamily =
    "KIV is one module of the TALVO workbench, which also opens structure and "
    "text files, draws structures in grids and computes properties such as "
    "the MDL structural keys.";

// Contains HTML anchors, which show as links only where the label renders rich text.
const char* const text_KIVWelcomePage_aboutMaker =
    "TALVO and KIV are built by a small team on free libraries: "
    "<a href=\"https://www.qt.io\">Qt</a>, "
    "<a href=\"https://www.rdkit.org\">RDKit</a>, "
    "<a href=\"https://xerces.apache.org/xerces-c/\">Xerces-C</a> and "
    "<a href=\"https://www.boost.org\">Boost</a>.";
