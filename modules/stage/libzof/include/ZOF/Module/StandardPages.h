#pragma once

class ZOF;

// Gives the main window its standard file views and pages: the text and
// structure view prototypes, the start page at index 0 and the browse page
// at index 1, and makes the start page current. The framework module calls
// it in its run, after every module's init, so that the browse page is
// built from every prototype registered by then.
void addStandardPages(ZOF* window);
