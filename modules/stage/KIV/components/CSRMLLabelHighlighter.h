#pragma once

#include <QColor>
#include <QRegExp>
#include <QSyntaxHighlighter>

class QTextDocument;

// Colours every match of a label drawer's name pattern in the palette's
// highlight colour. The pattern belongs to the drawer and is read, not
// copied, on every highlighting pass.
class CSRMLLabelHighlighter : public QSyntaxHighlighter
{
    Q_OBJECT

public:
    CSRMLLabelHighlighter(QRegExp& pattern, QTextDocument* document);
    ~CSRMLLabelHighlighter() override;

protected:
    void highlightBlock(const QString& text) override;

private:
    QRegExp* mPattern;
    QColor mColor;
};
