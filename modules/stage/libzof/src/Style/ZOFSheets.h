#pragma once

// Style sheets of the main window's frame: page buttons, side column and
// start button. Those that name style variables pass through ZOF::expand.
extern const char* const style_ZOFPageFrame;
extern const char* const style_ZOFPageFrameChecked;
extern const char* const style_ZOFPageFrameCheckedTop;
extern const char* const style_ZOFPage;
extern const char* const style_ZOFPageTop;
extern const char* const style_ZOFSide;
extern const char* const style_ZOFStart;
extern const char* const style_DockBar;
extern const char* const style_DockPageSpacer;
extern const char* const style_DockPage;
extern const char* const style_DockPageButton;
