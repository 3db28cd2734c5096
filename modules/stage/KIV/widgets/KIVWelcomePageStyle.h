#pragma once

// Style sheets and texts of the module's start page. The panel sheet names
// an icon key and passes through ZOF::expand.
extern const char* const style_KIVWelcomePage_panel;
extern const char* const style_KIVWelcomePage_pageButton;
extern const char* const style_KIVWelcomePage_feedback;
extern const char* const text_KIVWelcomePage_aboutModule;
extern const char* const text_KIVWelcomePage_aboutFamily;
extern const char* const text_KIVWelcomePage_aboutMaker;
