#pragma once

// Style sheets of the match page's frames; they name style variables and
// pass through ZOF::expand.
extern const char* const style_filter_frame;
extern const char* const style_summary_frame;
