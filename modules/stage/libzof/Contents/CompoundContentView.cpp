/*
 * Shows a structure file in the chem grid view. The file open action calls openFile, which reads
 * the file into a fresh source and hands it to the grid. It reports a file that is empty or
 * unreadable, and otherwise records the path in the history. Selection changes in the grid are
 * re-emitted as this view's selectionChanged, while drawer, source and updateView forward to the
 * grid.
 */
#include "CompoundContentView.h"

#include "Adapters/MessageChannels.h"
#include "Adapters/QStringSlotAdapter.h"
#include "CompoundFileOpenAction.h"
#include "History.h"
#include "ZOF.h"

#include <Graphics/TalvoCompoundGenerator.h>
#include <QtTalvo/ChemGridView.h>
#include <Talvo/Source.h>

#include <QApplication>
#include <QFile>
#include <QFileInfo>

namespace {

// The wait cursor for as long as the object lives.
struct WaitCursor
{
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

} // namespace

CompoundContentView::CompoundContentView(QWidget* parent) : ChemContentView(parent)
{
    // The action's trigger delivers the chosen path to openFile.
    addContentAction(createFileOpenAction(this, SLOT(openFile(QString))));
    // Gives the grid a compound generator to draw its cells.
    gridView()->setGenerator(new Graphics::TalvoCompoundGenerator);
    connect(gridView(), SIGNAL(selectionChanged()), this, SLOT(changedSelection()));
}

CompoundContentView::~CompoundContentView() { }

// Returns a fresh, empty view with its own action and generator; nothing of this view's file
// carries over.
ContentView* CompoundContentView::clone(QWidget* parent)
{
    return new CompoundContentView(parent);
}

FileOpenAction* CompoundContentView::createFileOpenAction(QObject* receiver, const char* slot)
{
    auto* action = new CompoundFileOpenAction(receiver);
    // A null or empty slot leaves the action without a receiver adapter.
    if (receiver && slot && *slot) {
        // Accept the slot with or without the code digit of SLOT().
        QByteArray member(slot);
        // SLOT() prefixes the digit 1. For example, "openFile(QString)" becomes
        // "1openFile(QString)", and "1openFile(QString)" stays as it is.
        if (member.at(0) < '0' || member.at(0) > '9')
            member.prepend('1');
        action->messageReceiver().addSlotAdapter(
            new QStringSlotAdapter, receiver, member.constData(), Channel::TRIGGER);
    }
    return action;
}

void CompoundContentView::openFile(const QString& path)
{
    // Restores the cursor on every return, including the error path.
    WaitCursor wait;
    setContentLabel(QFileInfo(path).fileName());

    // Each open starts a new source, so records of the previous file never mix with the new one.
    Talvo::SharedSource source(new Talvo::Source);
    try {
        // The file system's own encoding, so that any file name opens.
        source->append(QFile::encodeName(path).toStdString());
    } catch (...) {
        // Any exception while reading leaves an empty source, which the check below then reports.
        source.reset(new Talvo::Source);
    }
    // The grid receives the source before the check, so a failed open shows an empty grid rather
    // than the old file.
    gridView()->setSource(source);

    if (source->empty()) {
        ZOF::showErrorMessage("KIV cannot open this file:<br>" + path.toHtmlEscaped(),
            "The file seems to be empty or not readable.");
        return;
    }
    // Only a non-empty file enters the history, under its absolute path. Without a history object,
    // nothing is recorded.
    if (History* history = ZOF::history())
        history->add(QFileInfo(path).absoluteFilePath());
}

void CompoundContentView::updateView()
{
    gridView()->updateView();
}

Graphics::SharedDrawer CompoundContentView::drawer()
{
    return gridView()->drawer();
}

Talvo::SharedSource CompoundContentView::source()
{
    return gridView()->source();
}

void CompoundContentView::changedSelection()
{
    // Relays the grid's selection change under this view's own signal.
    emit selectionChanged();
}
