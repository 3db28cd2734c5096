/*
 * A content view holding a text browser and a file open action whose Trigger messages, carrying a
 * path, reach openFile. openFile reads and shows the file, names the view after it and records it
 * in the host's history; mLoaded is what empty() reports.
 */
#include "Contents/TextContentView.h"

#include <ZOF/Adapters/MessageChannels.h>
#include <ZOF/Contents/ContentHost.h>
#include "Adapters/QStringSlotAdapter.h"
#include <ZOF/Actions/FileOpenAction.h>
#include <ZOF/History/History.h>
#include "Contents/TextFileReader.h"
#include <ZOF/Dialogs/ZOFDialogs.h>

#include <QFileInfo>
#include <QTextBrowser>

TextContentView::TextContentView(QWidget* parent)
    : ContentView(parent), mBrowser(new QTextBrowser(this)), mLoaded(false)
{
    mBrowser->setOpenLinks(false);
    setContent(mBrowser, true, true);

    auto* open = new FileOpenAction(this);
    open->addFileType(QStringLiteral("txt"), QStringLiteral("Text Files"));
    open->messageReceiver().addSlotAdapter(
        new QStringSlotAdapter, this, SLOT(openFile(QString)), Channel::Trigger);
    addContentAction(open);
}

TextContentView::~TextContentView() = default;

ContentView* TextContentView::clone(QWidget* parent)
{
    return new TextContentView(parent);
}

bool TextContentView::empty()
{
    return !mLoaded;
}

void TextContentView::setText(const QString& text)
{
    mBrowser->setPlainText(text);
}

QTextBrowser* TextContentView::browser() const
{
    return mBrowser;
}

void TextContentView::openFile(const QString& path)
{
    QString text;
    if (!TextFileReader::read(path, text)) {
        ZOFDialogs::errorMessage(
            QStringLiteral("KIV cannot open this file:<br>") + path.toHtmlEscaped(),
            QStringLiteral("The file seems to be empty or not readable."));
        return;
    }
    const QFileInfo info(path);
    setContentLabel(info.fileName());
    setText(text);
    // Set only after a successful read, so a later failed open keeps the earlier text and the view
    // stays loaded.
    mLoaded = true;
    if (ContentHost::current())
        ContentHost::history()->add(info.absoluteFilePath());
}
