/*
 * A widget content whose empty() always reports false.
 */
#include <ZOF/Contents/ContentView.h>

ContentView::ContentView(QWidget* parent) : WidgetContent(parent) { }

ContentView::~ContentView() = default;

bool ContentView::empty()
{
    return false;
}
