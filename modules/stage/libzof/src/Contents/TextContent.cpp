/*
 * Shows one text as plain text in a browser that is the frame's managed content widget.
 */
#include "Contents/TextContent.h"

#include <QTextBrowser>

TextContent::TextContent(QWidget* parent) : WidgetContent(parent), mBrowser(new QTextBrowser(this))
{
    mBrowser->setOpenLinks(false);
    setContent(mBrowser, true, true);
}

TextContent::~TextContent() = default;

void TextContent::setText(const QString& text)
{
    mBrowser->setPlainText(text);
}

QTextBrowser* TextContent::browser() const
{
    return mBrowser;
}
