/*
 * Holds the fixed Qt style sheets for the side column's page buttons, the start button and the
 * dock bar. Sheets that name $[CONTENT_BORDER] get that colour only after Style::expand; the rest
 * work as written. The page-button sheets come in pairs that PageButton swaps between for its
 * plain and top forms.
 */
#include "Style/ZOFSheets.h"

// Qt's style sheet parser takes the comma between gradient stops as
// optional; some stops below are written without it.

const char* const style_ZOFPageFrame = "QFrame {  border: none;}";

// PageButton::activate_page sets this frame sheet on a checked button that is not the top one: a
// gradient line above and below.
const char* const style_ZOFPageFrameChecked =
    "QFrame {  border: none;"
    "  border-top: 1px solid qlineargradient(x1: 0, y1: 0, x2: 1, y2: 0,     stop: 0.0 #656565,    "
    " stop: 1.0 #a1a1a1  );"
    "  border-bottom: 1px solid qlineargradient(x1: 0, y1: 0, x2: 1, y2: 0,     stop: 0.0 #656565, "
    "    stop: 1.0 #a1a1a1  );}";

// For the top button: the same bottom line but no top line.
const char* const style_ZOFPageFrameCheckedTop =
    "QFrame {  border: none;"
    "  border-bottom: 1px solid qlineargradient(x1: 0, y1: 0, x2: 1, y2: 0,     stop: 0.0 #656565, "
    "    stop: 1.0 #a1a1a1  );}";

// Builds both push-button sheets. The arguments are string literals joined in by adjacent-literal
// concatenation, and they set only the two colours of the checked state's top border. Hover adds
// gradient lines above and below and a gradient background; checked makes the right border
// transparent and turns the text black.
#define ZOF_PAGE_SHEET(CHECKED_TOP_FROM, CHECKED_TOP_TO)                                           \
    "QPushButton {  border: none;  border-right: 1px solid #a1a1a1;  background: transparent;  "   \
    "color: white;  font-size: 11px;}"                                                             \
    "QPushButton:hover {"                                                                          \
    "  border-top: 1px solid qlineargradient(x1: 0, y1: 0, x2: 1, y2: 0,     stop: 0.00 #3f3f3f, " \
    "    stop: 0.50 #8e8e8e,     stop: 0.96 #7a7a7a    stop: 1.00 #a1a1a1  );"                     \
    "  border-bottom: 1px solid qlineargradient(x1: 0, y1: 0, x2: 1, y2: 0,     stop: 0.00 "       \
    "#3f3f3f,     stop: 0.50 #8e8e8e,     stop: 0.96 #7a7a7a    stop: 1.00 #a1a1a1  );"            \
    "  background: qlineargradient(x1: 0, y1: 0, x2: 1, y2: 0,     stop: 0.00 #3f3f3f,     stop: " \
    "0.50 #7e7e7e    stop: 1.00 #7a7a7a  );}"                                                      \
    "QPushButton:checked {  border-right: 1px solid transparent;"                                  \
    "  border-top: 1px solid qlineargradient(x1: 0, y1: 0, x2: 1, y2: 0,     stop: "               \
    "0.0 " CHECKED_TOP_FROM ",     stop: 1.0 " CHECKED_TOP_TO "  );"                               \
    "  border-bottom: 1px solid qlineargradient(x1: 0, y1: 0, x2: 1, y2: 0,     stop: 0.0 "        \
    "#282828,     stop: 1.0 #4a4a4a  );"                                                           \
    "  background: qlineargradient(x1: 0, y1: 0, x2: 1, y2: 0,     stop: 0.00 #a9a9a9,     stop: " \
    "0.95 #e8e8e8    stop: 1.00 #f2f2f2  );"                                                       \
    "  color: black;}"

// The checked top border uses the same two colours as the checked bottom border.
const char* const style_ZOFPage = ZOF_PAGE_SHEET("#282828", "#4a4a4a");
// The checked top border takes the first and last stops of the checked background, so that line
// matches the fill.
const char* const style_ZOFPageTop = ZOF_PAGE_SHEET("#a9a9a9", "#f2f2f2");

#undef ZOF_PAGE_SHEET

// Applies only to a QFrame whose object name is ZOFSide.
const char* const style_ZOFSide =
    "QFrame#ZOFSide {  border: none;  border-right: 1px solid $[CONTENT_BORDER];"
    "  background: qlineargradient(x1: 0, y1: 0, x2: 1, y2: 0,     stop: 0.0 #3f3f3f,    stop: 1.0 "
    "#7a7a7a  );}";

// The menu-indicator rule hides the style's own arrow on any push button under this sheet; the
// ZOFStart rules apply only to a button with that object name.
const char* const style_ZOFStart =
    "QPushButton#ZOFStart {  border: 1px solid #303030;  border-left: none;  border-top: 1px solid "
    "#824d1d;"
    "  border-bottom: 1px solid #614125;"
    "  border-right: 1px solid qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1,     stop: 0.0 #303030,  "
    "  stop: 1.0 #614125  );"
    "  border-top-right-radius: 3px;"
    "  background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1,     stop: 0.00 #f6d098,    stop: "
    "0.09 #f1b058    stop: 0.80 #ff8f34,    stop: 0.94 #dc7f38    stop: 1.00 #f1b058  );"
    "  padding: 0px;  padding-left: 12px;  padding-right: 12px;  padding-top: 1px;  color: white;  "
    "font: bold;"
    "  text-align: center center;}"
    "QPushButton#ZOFStart:hover {"
    "  background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1,     stop: 0.00 #f6d098,    stop: "
    "0.09 #f1b058    stop: 0.60 #e36e27,    stop: 0.80 #ed8e42,    stop: 1.00 #f6d098  );}"
    "QPushButton::menu-indicator {  image: none;}";

// The handle gradient runs top to bottom and takes the CONTENT_BORDER colour at stop 0.4.
const char* const style_DockBar =
    "QSplitter {  background: transparent;}"
    "QSplitter::handle {  background: qlineargradient(x1:0, y1:0, x2:0, y2:1,"
    "    stop:0.0 #404040    stop:0.4 $[CONTENT_BORDER]    stop:0.8 #404040    stop:1.0 #404040  "
    ");}";

const char* const style_DockPageSpacer =
    "QFrame {  background: red;  border: none;  border-bottom: 1px solid #606060;"
    "  background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1,     stop: 0.00 #999999,     stop: "
    "1.00 #828282  );}";

// Applies only to a frame named DockPage; its background is the colour the checked dock button's
// gradient ends in.
const char* const style_DockPage = "QFrame#DockPage {  border: none;  background: #d6d6d6;}";

// A checked button makes its bottom line transparent and fades down to the DockPage background, so
// it joins the page beneath it.
const char* const style_DockPageButton =
    "QPushButton {  border: none;  border-right: 1px solid #303030;  border-bottom: 1px solid "
    "#606060;"
    "  background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1,     stop: 0.00 #b0b0b0,     stop: "
    "0.07 #999999,     stop: 1.00 #828282  );"
    "  font-size: 11px;  margin: 0px;  padding: 2px 10px 0px 10px;}"
    "QPushButton:hover {  border: none;  border-right: 1px solid #303030;  border-bottom: 1px "
    "solid #606060;"
    "  background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1,     stop: 0.00 #bfbfbf,     stop: "
    "0.07 #aeaeae,     stop: 1.00 #939393  );}"
    "QPushButton:checked {  border: none;  border-right: 1px solid #303030;  border-bottom: 1px "
    "solid transparent;"
    "  background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1,     stop: 0.00 #f1f1f1,     stop: "
    "0.07 #ebebeb,     stop: 1.00 #d6d6d6  );}";
