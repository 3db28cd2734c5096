// The style sheets of a tab content's widgets.
#include <ZOF/Contents/TabContentStyle.h>

// Keeps the content widget's background transparent so the frame and bar styles show through.
const char* const style_TabContent_content =
    "QWidget#TabContent_content {  background: transparent;}";

// The bar draws a single CONTENT_BORDER line along its bottom; the label, tabs and combo box are
// bottom-aligned onto it.
const char* const style_TabContent_bar = "QFrame#TabContent_bar {"
                                         "  border: none;"
                                         "  border-bottom: 1px solid $[CONTENT_BORDER];"
                                         "  background: transparent;"
                                         "  padding: 0px 0px -1px 0px;"
                                         "}";

// The empty label looks like a lone selected tab. Its gradient ends in CONTENT_BACKGROUND and its
// bottom border has that colour, so it merges with the frame below.
const char* const style_TabContent_empty =
    "QLabel#TabContent_empty {"
    "  background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1,"
    "    stop: 0.0 #ffffff, stop: 0.1 #fafafa, stop: 0.4 #f4f4f4,"
    "    stop: 0.5 #ececec, stop: 1.0 $[CONTENT_BACKGROUND]);"
    "  border: 1px solid $[CONTENT_BORDER];"
    "  border-bottom-color: $[CONTENT_BACKGROUND];"
    "  border-top-left-radius: 3px;"
    "  border-top-right-radius: 3px;"
    "  margin: 0px;"
    "  padding: 2px 4px 2px 4px;"
    "}";

// Unselected tabs use a grey gradient with dark borders. The selected tab ends in
// CONTENT_BACKGROUND with a bottom border of the same colour, which joins it to the frame's
// borderless top edge. The scroller and tear are cut to 1px, which keeps the tab bar's own scroll
// buttons out of sight while the arrow buttons stand in for them.
const char* const style_TabContent_tab =
    "QTabBar#TabContent_tab {"
    "  background: transparent;"
    "  margin: 0px;"
    "  margin-right: 50px;"
    "}"
    "QTabBar#TabContent_tab::tab {"
    "  background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1,"
    "    stop: 0.0 #ffffff, stop: 0.1 #e0e0e0, stop: 0.8 #c0c0c0, stop: 1.0 #808080);"
    "  border: 1px solid #414141;"
    "  border-bottom-color: $[CONTENT_BORDER];"
    "  border-right-color: #515151;"
    "  border-top-left-radius: 3px;"
    "  border-top-right-radius: 3px;"
    "  padding: 1px 4px 0px 4px;"
    "  min-height: 20px;"
    "}"
    "QTabBar#TabContent_tab::tab:hover {"
    "  background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1,"
    "    stop: 0 #fafafa, stop: 0.4 #f4f4f4, stop: 0.5 #e7e7e7,"
    "    stop: 0.8 #e0e0e0, stop: 1.0 #d0d0d0);"
    "}"
    "QTabBar#TabContent_tab::tab:selected {"
    "  background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1,"
    "    stop: 0.0 #ffffff, stop: 0.1 #fafafa, stop: 0.4 #f4f4f4,"
    "    stop: 0.5 #ececec, stop: 1.0 $[CONTENT_BACKGROUND]);"
    "  border-left-color: $[CONTENT_BORDER];"
    "  border-top-color: $[CONTENT_BORDER];"
    "  border-right-color: $[CONTENT_BORDER];"
    "  border-bottom-color: $[CONTENT_BACKGROUND];"
    "}"
    "QTabBar#TabContent_tab::scroller {  width: 1px;}"
    "QTabBar#TabContent_tab::tear {  width: 1px;  background: transparent;  image: none;}";

// The combo box copies the empty label's tab shape. Its gradient ends in the fixed colour #fbfbfb
// rather than a style variable, and a 15px drop-down sits at the top right behind a gradient left
// border.
const char* const style_TabContent_combo =
    "QComboBox#TabContent_combo {"
    "  background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1,"
    "    stop: 0.0 #ffffff, stop: 0.1 #fafafa, stop: 0.4 #f4f4f4,"
    "    stop: 0.5 #ececec, stop: 1.0 #fbfbfb);"
    "  border: 1px solid $[CONTENT_BORDER];"
    "  border-bottom-color: $[CONTENT_BACKGROUND];"
    "  border-top-left-radius: 3px;"
    "  border-top-right-radius: 3px;"
    "  margin: 0px;"
    "  padding: 2px 4px 2px 4px;"
    "}"
    "QComboBox#TabContent_combo:hover {"
    "  background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1,"
    "    stop: 0 #fafafa, stop: 0.4 #f4f4f4, stop: 0.5 #e7e7e7, stop: 1.0 #f0f0f0);"
    "}"
    "QComboBox#TabContent_combo::drop-down {"
    "  subcontrol-origin: padding;"
    "  subcontrol-position: top right;"
    "  width: 15px;"
    "  border: none;"
    "  border-left: 1px solid qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1,"
    "    stop: 0.0 #303030, stop: 0.6 #505050, stop: 1.0 #fbfbfb);"
    "  border-top-right-radius: 3px;"
    "}"
    "QComboBox#TabContent_combo::drop-down:hover {"
    "  background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1,"
    "    stop: 0 #fafafa, stop: 0.4 #f4f4f4, stop: 0.5 #e7e7e7,"
    "    stop: 0.8 #e0e0e0, stop: 1.0 #f0f0f0);"
    "}";

// The frame has a border on the left, right and bottom only; the bar's bottom line closes the top
// edge.
const char* const style_TabContent_frame = "QFrame#TabContent_frame {"
                                           "  border: 1px solid $[CONTENT_BORDER];"
                                           "  border-top: none;"
                                           "  background: $[CONTENT_BACKGROUND];"
                                           "  padding: 0px;"
                                           "}";

// This is the sheet prepareWidget applies to styled area widgets without expansion, so it must
// stay free of $[...] variables. Buttons are flat and show no menu indicator. Hover and press add
// fading grey side borders, with a white or a light grey centre band.
const char* const style_TabContent_barButton =
    "QPushButton {  border: none;  background: transparent;}"
    "QPushButton::menu-indicator {  image: none;}"
    "QPushButton:hover {"
    "  border-left: 1px solid qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1,"
    "    stop: 0.0 rgba(128, 128, 128, 0), stop: 0.5 rgba(128, 128, 128, 120),"
    "    stop: 1.0 rgba(128, 128, 128, 0));"
    "  border-right: 1px solid qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1,"
    "    stop: 0.0 rgba(128, 128, 128, 0), stop: 0.5 rgba(128, 128, 128, 120),"
    "    stop: 1.0 rgba(128, 128, 128, 0));"
    "  border-top: none;  border-bottom: none;"
    "  background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1,"
    "    stop: 0.0 rgba(255, 255, 255, 0), stop: 0.5 rgba(255, 255, 255, 255),"
    "    stop: 1.0 rgba(255, 255, 255, 0));"
    "}"
    "QPushButton:pressed {"
    "  border-left: 1px solid qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1,"
    "    stop: 0.0 rgba(128, 128, 128, 0), stop: 0.5 rgba(128, 128, 128, 120),"
    "    stop: 1.0 rgba(128, 128, 128, 0));"
    "  border-right: 1px solid qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1,"
    "    stop: 0.0 rgba(128, 128, 128, 0), stop: 0.5 rgba(128, 128, 128, 120),"
    "    stop: 1.0 rgba(128, 128, 128, 0));"
    "  border-top: none;  border-bottom: none;"
    "  background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1,"
    "    stop: 0.0 rgba(128, 128, 128, 0), stop: 0.5 rgba(128, 128, 128, 60),"
    "    stop: 1.0 rgba(128, 128, 128, 0));"
    "}";

// A shared vertical grey gradient, spliced into both arrow sheets by string-literal concatenation;
// the #undef below keeps it local to this file.
#define TAB_ARROW_GREY                                                                             \
    "qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1,"                                                  \
    " stop: 0.0 rgba(128, 128, 128, 0), stop: 0.5 rgba(128, 128, 128, 120),"                       \
    " stop: 1.0 rgba(128, 128, 128, 0))"

// While enabled, the left arrow shows a dark right border on the side facing the tabs. While
// disabled, both borders stay 1px but transparent, so the button does not change size. Hover and
// press add the grey gradient on the outer left side.
const char* const style_TabContent_arrowLeft =
    "QPushButton {  border: none;  background: transparent;}"
    "QPushButton:enabled {  border-right: 1px solid #303030;  border-left: 1px solid transparent;}"
    "QPushButton:disabled {  border-right: 1px solid transparent;  border-left: 1px solid "
    "transparent;}"
    "QPushButton:hover {  border-left: 1px solid " TAB_ARROW_GREY
    ";  border-right: 1px solid #303030;"
    "  background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1,"
    "    stop: 0.0 rgba(255, 255, 255, 0), stop: 0.5 rgba(255, 255, 255, 255),"
    "    stop: 1.0 rgba(255, 255, 255, 0));}"
    "QPushButton:pressed {  border-left: 1px solid " TAB_ARROW_GREY
    ";  border-right: 1px solid #303030;"
    "  background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1,"
    "    stop: 0.0 rgba(128, 128, 128, 0), stop: 0.5 rgba(128, 128, 128, 60),"
    "    stop: 1.0 rgba(128, 128, 128, 0));}";

// The mirror of the left arrow: the dark border is on the left, facing the tabs, and the grey
// gradient appears on the outer right side on hover and press.
const char* const style_TabContent_arrowRight =
    "QPushButton {  border: none;  background: transparent;}"
    "QPushButton:enabled {  border-left: 1px solid #303030;  border-right: 1px solid transparent;}"
    "QPushButton:disabled {  border-left: 1px solid transparent;  border-right: 1px solid "
    "transparent;}"
    "QPushButton:hover {  border-right: 1px solid " TAB_ARROW_GREY
    ";  border-left: 1px solid #303030;"
    "  background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1,"
    "    stop: 0.0 rgba(255, 255, 255, 0), stop: 0.5 rgba(255, 255, 255, 255),"
    "    stop: 1.0 rgba(255, 255, 255, 0));}"
    "QPushButton:pressed {  border-right: 1px solid " TAB_ARROW_GREY
    ";  border-left: 1px solid #303030;"
    "  background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1,"
    "    stop: 0.0 rgba(128, 128, 128, 0), stop: 0.5 rgba(128, 128, 128, 60),"
    "    stop: 1.0 rgba(128, 128, 128, 0));}";

#undef TAB_ARROW_GREY
