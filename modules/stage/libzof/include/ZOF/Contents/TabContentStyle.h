#pragma once

// Style sheets of a tab content's widgets: the inner widget, the bar, its
// empty label, tab bar and combo box, the page frame, the buttons put into
// the bar and the two arrow buttons. All but the bar-button sheet name style
// variables and pass through Style::expand.
extern const char* const style_TabContent_content;
extern const char* const style_TabContent_bar;
extern const char* const style_TabContent_empty;
extern const char* const style_TabContent_tab;
extern const char* const style_TabContent_combo;
extern const char* const style_TabContent_frame;
extern const char* const style_TabContent_barButton;
extern const char* const style_TabContent_arrowLeft;
extern const char* const style_TabContent_arrowRight;
