#pragma once

// The style sheets and texts of the start page.
extern const char* const style_Welcome_panel;
extern const char* const style_Welcome_pageButton;
extern const char* const style_Welcome_footer;
extern const char* const text_Welcome_aboutProgram;
extern const char* const text_Welcome_aboutLibraries;
