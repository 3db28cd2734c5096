/*
 * A tab content whose file open action, for the txt type, routes Trigger messages with a path to
 * openFile, which adds each readable file as a new TextContent tab; a plus button controller is
 * placed right of the tabs.
 */
#include "Contents/TextTabContent.h"

#include <ZOF/Adapters/MessageChannels.h>
#include "Adapters/QStringSlotAdapter.h"
#include <ZOF/Actions/FileOpenAction.h>
#include <ZOF/Contents/FileOpenPushButtonController.h>
#include "Contents/TextContent.h"
#include "Contents/TextFileReader.h"
#include "Style/Style.h"

TextTabContent::TextTabContent(QWidget* parent) : TabContent(parent)
{
    auto* open = new FileOpenAction(this);
    open->addFileType(QStringLiteral("txt"), QStringLiteral("Text Files"));
    open->messageReceiver().addSlotAdapter(
        new QStringSlotAdapter, this, SLOT(openFile(QString)), Channel::Trigger);
    addContentAction(open);

    auto* plus = new FileOpenPushButtonController(this);
    plus->setIconSize(QSize(16, 20));
    plus->setIcon(Style::qicon(QStringLiteral("zof|tab_plus.svg")));
    addContentControllerWidget(plus, RightOfTabs, true, true, Append);
}

TextTabContent::~TextTabContent() = default;

TabContent* TextTabContent::clone(QWidget* parent)
{
    auto* copy = new TextTabContent(parent);
    // Copies label, icon, mode and splitability; the opened text tabs are not copied.
    copy->setContentLabel(contentLabel());
    copy->setContentIcon(contentIcon());
    copy->setMode(mode());
    copy->setSplitable(splitable());
    return copy;
}

void TextTabContent::openFile(const QString& filename)
{
    QString text;
    if (!TextFileReader::read(filename, text))
        return;
    auto* page = new TextContent(this);
    page->setContentLabel(filename);
    page->setText(text);
    addContent(page);
}
