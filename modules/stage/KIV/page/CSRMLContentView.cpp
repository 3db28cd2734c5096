/*
 * Builds the grid view of one CSRML file. The constructor adds a file open action bound to
 * openFile and gives the grid a CSRML compound generator. It then walks the first list of the
 * grid's root drawer and hangs an aromatic mark drawer under each bond drawer and each atom
 * drawer, and gives the root a hydrogen visibility attribute. The open slot, the update and the
 * drawer and source accessors forward to the ChemContentView grid helpers. createFileOpenAction is
 * static, so no view is needed to build such an action.
 */
#include "page/CSRMLContentView.h"

#include "components/CSRMLAromaticAtomDrawer.h"
#include "components/CSRMLAromaticBondDrawer.h"
#include "components/CSRMLSubgraphHydrogenVisible.h"
#include "components/CSRMLCompoundGenerator.h"

#include <ZOF/Actions/FileOpenAction.h>

#include <CSRML/FileTypes.h>
#include <Graphics/AtomCompoundFont.h>
#include <Graphics/Component.h>
#include <QtTalvo/ChemGridView.h>

#include <boost/make_shared.hpp>

CSRMLContentView::CSRMLContentView(QWidget* parent) : ChemContentView(parent)
{
    // The action's slot is this view's openFile, so a chosen path is loaded into this view's own
    // grid.
    addContentAction(createFileOpenAction(this, SLOT(openFile(QString))));
    gridView()->setGenerator(new Graphics::CSRMLCompoundGenerator);

    // Each atom and bond drawer of the grid's tree gets an aromatic mark.
    const Graphics::SharedDrawer root = drawer();
    // The condition tests root on every pass, so a view without a grid drawer skips the walk.
    // Children are matched by name, and any other component is left as it is.
    for (unsigned i = 0; root && i < root->list_size(0); ++i) {
        const Graphics::SharedComponent c = root->list_get(0, int(i));
        if (!c)
            continue;
        if (c->name() == "BondDrawer") {
            c->list_add(0, boost::make_shared<Graphics::CSRMLAromaticBondDrawer>());
        } else if (c->name() == "AtomDrawer") {
            auto atomMarks = boost::make_shared<Graphics::CSRMLAromaticAtomDrawer>();
            // Only the atom mark gets a font component, in its attribute slot 0; the bond mark
            // gets none.
            atomMarks->attribute_set(0, boost::make_shared<Graphics::AtomCompoundFont>());
            c->list_add(0, atomMarks);
        }
    }
    // Hydrogens on carbon belong to the pattern: they are drawn as atoms.
    if (root)
        root->attribute_set(1, boost::make_shared<Graphics::CSRMLSubgraphHydrogenVisible>());
    // This comes last, once the generator and the whole drawer tree are in place.
    relayGridSelection();
}

CSRMLContentView::~CSRMLContentView() { }

ContentView* CSRMLContentView::clone(QWidget* parent)
{
    // This is a fresh, empty view with the same drawer setup; the file shown in this view is not
    // opened in it.
    return new CSRMLContentView(parent);
}

FileOpenAction* CSRMLContentView::createFileOpenAction(QObject* receiver, const char* member)
{
    // There is one entry per suffix: a type with the suffixes csrml and xml gives two entries that
    // share its display text.
    auto* action = new FileOpenAction(receiver);
    for (const CSRML::FileType& type : CSRML::fileTypes())
        for (const std::string& suffix : type.suffixes)
            action->addFileType(
                QString::fromStdString(suffix), QString::fromLatin1(type.displayText));
    action->bindOpenSlot(receiver, member);
    return action;
}

void CSRMLContentView::openFile(const QString& path)
{
    openFileIntoGrid(path);
}

void CSRMLContentView::updateView()
{
    updateGrid();
}

Graphics::SharedDrawer CSRMLContentView::drawer()
{
    // The constructor reads this to walk the grid's tree, so it has to answer before any file is
    // opened.
    return gridDrawer();
}

Talvo::SharedSource CSRMLContentView::source()
{
    return gridSource();
}
