#include "components/CSRMLLabelHighlighter.h"

#include <QApplication>
#include <QPalette>
#include <QTextCharFormat>

CSRMLLabelHighlighter::CSRMLLabelHighlighter(QRegExp& pattern, QTextDocument* document)
    : QSyntaxHighlighter(document),
      mPattern(&pattern),
      mColor(QApplication::palette().brush(QPalette::Active, QPalette::Highlight).color())
{ }

CSRMLLabelHighlighter::~CSRMLLabelHighlighter() { }

void CSRMLLabelHighlighter::highlightBlock(const QString& text)
{
    if (!mPattern || mPattern->isEmpty())
        return;
    int position = 0;
    while (position <= text.size()) {
        const int found = mPattern->indexIn(text, position);
        if (found < 0)
            break;
        const int length = mPattern->matchedLength();
        if (length > 0) {
            setFormat(found, length, mColor);
            position = found + length;
        } else {
            // A pattern that matches the empty text ("*") would find the
            // same place again: move on by one character.
            position = found + 1;
        }
    }
}
