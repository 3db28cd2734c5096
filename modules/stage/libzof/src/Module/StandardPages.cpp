/*
 * Registers the text and compound content views, then puts the welcome page at index 0 and the
 * browse page at index 1 and shows the first; a null window does nothing.
 */
#include <ZOF/Module/StandardPages.h>

#include "Contents/BrowseContent.h"
#include <ZOF/Contents/CompoundContentView.h>
#include "Contents/TextContentView.h"
#include "Welcome/Welcome.h"
#include <ZOF/Window/ZOF.h>

void addStandardPages(ZOF* window)
{
    if (!window)
        return;
    window->registerContentView(new TextContentView(nullptr));
    window->registerContentView(new CompoundContentView(nullptr));
    window->insertContent(0, new Welcome(window));
    window->insertContent(1, new BrowseContent(window, true));
    window->setCurrentIndex(0);
}
