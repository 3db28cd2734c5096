/*
 * Shows the subgraphs of a CSRML file in a chem grid. The constructor sets the grid's generator,
 * adds aromatic marks to its atom and bond drawers, makes hydrogens on carbon visible and forwards
 * selection changes; openFile() loads a file into a new Source, reports a file that yields nothing
 * and records the path in the history.
 */
#include "CSRMLContentView.h"

#include "CSRMLAromaticAtomDrawer.h"
#include "CSRMLAromaticBondDrawer.h"
#include "CSRMLSubgraphHydrogenVisible.h"
#include "CSRMLCompoundGenerator.h"

#include "Adapters/MessageChannels.h"
#include "Adapters/QStringSlotAdapter.h"
#include "FileOpenAction.h"
#include "History.h"
#include "ZOF.h"

#include <Graphics/AtomCompoundFont.h>
#include <Graphics/Component.h>
#include <QtTalvo/ChemGridView.h>
#include <Talvo/Source.h>

#include <QApplication>
#include <QFile>
#include <QFileInfo>

#include <boost/make_shared.hpp>

namespace {

// The wait cursor for as long as the object lives.
struct WaitCursor
{
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    // Not copyable, so each override cursor set is restored exactly once.
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

} // namespace

CSRMLContentView::CSRMLContentView(QWidget* parent) : ChemContentView(parent)
{
    // Choosing a file calls openFile with its path.
    addContentAction(createFileOpenAction(this, SLOT(openFile(QString))));
    gridView()->setGenerator(new Graphics::CSRMLCompoundGenerator);

    // Each atom and bond drawer of the grid's tree gets an aromatic mark.
    const Graphics::SharedDrawer root = drawer();
    // Only the first list of the root drawer is searched; with no root nothing is added.
    for (unsigned i = 0; root && i < root->list_size(0); ++i) {
        const Graphics::SharedComponent c = root->list_get(0, int(i));
        if (!c)
            continue;
        if (c->name() == "BondDrawer") {
            c->list_add(0, boost::make_shared<Graphics::CSRMLAromaticBondDrawer>());
        } else if (c->name() == "AtomDrawer") {
            auto atomMarks = boost::make_shared<Graphics::CSRMLAromaticAtomDrawer>();
            // The atom mark is drawn with the atom compound font, set as its attribute 0.
            atomMarks->attribute_set(0, boost::make_shared<Graphics::AtomCompoundFont>());
            c->list_add(0, atomMarks);
        }
    }
    // Hydrogens on carbon belong to the pattern: they are drawn as atoms.
    if (root)
        root->attribute_set(1, boost::make_shared<Graphics::CSRMLSubgraphHydrogenVisible>());
    connect(gridView(), SIGNAL(selectionChanged()), this, SLOT(changedSelection()));
}

CSRMLContentView::~CSRMLContentView() { }

ContentView* CSRMLContentView::clone(QWidget* parent)
{
    return new CSRMLContentView(parent);
}

FileOpenAction* CSRMLContentView::createFileOpenAction(QObject* receiver, const char* member)
{
    auto* action = new FileOpenAction(receiver);
    action->addFileType(QStringLiteral("csrml"), QStringLiteral("CSRML Files"));
    // xml and csrml both appear under All CSRML Files; csrml is also listed under its own label.
    action->addFileType(QStringLiteral("xml"), QStringLiteral("All CSRML Files"));
    action->addFileType(QStringLiteral("csrml"), QStringLiteral("All CSRML Files"));
    if (receiver && member && *member) {
        // Accept the slot with or without the code digit of SLOT().
        QByteArray slot(member);
        // SLOT() prefixes the signature with the digit 1; a bare name such as openFile(QString)
        // becomes 1openFile(QString) here.
        if (slot.at(0) < '0' || slot.at(0) > '9')
            slot.prepend('1');
        action->messageReceiver().addSlotAdapter(
            new QStringSlotAdapter, receiver, slot.constData(), Channel::TRIGGER);
    }
    return action;
}

void CSRMLContentView::openFile(const QString& path)
{
    WaitCursor wait;
    setContentLabel(QFileInfo(path).fileName());

    // Any exception from reading leaves a fresh empty Source, so the grid is cleared and the error
    // below is shown.
    Talvo::SharedSource source(new Talvo::Source);
    try {
        // The file system's own encoding, so that any file name opens.
        source->append(QFile::encodeName(path).toStdString());
    } catch (...) {
        source.reset(new Talvo::Source);
    }
    // The grid gets the source even when empty, replacing what it showed.
    gridView()->setSource(source);

    if (source->empty()) {
        ZOF::showErrorMessage("KIV cannot open this file:<br>" + path.toHtmlEscaped(),
            "The file seems to be empty or not readable.");
        return;
    }
    // Only files that gave records reach the history, and only when a history exists.
    if (History* history = ZOF::history())
        history->add(QFileInfo(path).absoluteFilePath());
}

void CSRMLContentView::updateView()
{
    gridView()->updateView();
}

Graphics::SharedDrawer CSRMLContentView::drawer()
{
    return gridView()->drawer();
}

Talvo::SharedSource CSRMLContentView::source()
{
    return gridView()->source();
}

void CSRMLContentView::changedSelection()
{
    emit selectionChanged();
}
