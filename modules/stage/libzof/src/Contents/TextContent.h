#pragma once

#include <ZOF/Contents/WidgetContent.h>

class QTextBrowser;

// A content that shows one text, as plain text.
class TextContent : public WidgetContent
{
    Q_OBJECT

public:
    explicit TextContent(QWidget* parent = nullptr);
    ~TextContent() override;

    void setText(const QString& text);
    QTextBrowser* browser() const;

private:
    QTextBrowser* mBrowser;
};
