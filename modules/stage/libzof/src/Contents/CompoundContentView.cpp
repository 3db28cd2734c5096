/*
 * A ChemContentView for compound files: it registers a compound file open action bound to its own
 * openFile, gives the grid a compound generator and relays the grid's selection changes. Opening,
 * updating, the drawer and the source all forward to ChemContentView's grid helpers.
 */
#include <ZOF/Contents/CompoundContentView.h>

#include "Actions/CompoundFileOpenAction.h"

#include <Graphics/TalvoCompoundGenerator.h>
#include <QtTalvo/ChemGridView.h>

CompoundContentView::CompoundContentView(QWidget* parent) : ChemContentView(parent)
{
    addContentAction(createFileOpenAction(this, SLOT(openFile(QString))));
    gridView()->setGenerator(new Graphics::TalvoCompoundGenerator);
    relayGridSelection();
}

CompoundContentView::~CompoundContentView() { }

// Returns a fresh view; none of this view's state is carried over.
ContentView* CompoundContentView::clone(QWidget* parent)
{
    return new CompoundContentView(parent);
}

FileOpenAction* CompoundContentView::createFileOpenAction(QObject* receiver, const char* slot)
{
    auto* action = new CompoundFileOpenAction(receiver);
    action->bindOpenSlot(receiver, slot);
    return action;
}

void CompoundContentView::openFile(const QString& path)
{
    openFileIntoGrid(path);
}

void CompoundContentView::updateView()
{
    updateGrid();
}

Graphics::SharedDrawer CompoundContentView::drawer()
{
    return gridDrawer();
}

Talvo::SharedSource CompoundContentView::source()
{
    return gridSource();
}
