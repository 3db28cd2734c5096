/*
 * Finds the matches of a name pattern with its outer stars removed and colours them during a
 * syntax highlighting pass. When pieces map the blocks back into one label, the label's matches
 * are clipped to each block's span; otherwise each block is searched on its own. The pattern is
 * held by pointer, so it must outlive the highlighter.
 */
#include "components/CSRMLLabelHighlighter.h"

#include <QApplication>
#include <QPalette>
#include <QTextBlock>
#include <QTextCharFormat>

#include <algorithm>

CSRMLLabelHighlighter::CSRMLLabelHighlighter(QRegExp& pattern, QTextDocument* document)
    : QSyntaxHighlighter(document),
      mPattern(&pattern),
      mColor(QApplication::palette().brush(QPalette::Active, QPalette::Highlight).color())
{ }

CSRMLLabelHighlighter::~CSRMLLabelHighlighter() { }

void CSRMLLabelHighlighter::setLabel(const QString& label, const std::vector<Piece>& pieces)
{
    mLabel = label;
    mPieces = pieces;
}

std::vector<std::pair<int, int>> CSRMLLabelHighlighter::matches(
    const QRegExp& pattern, const QString& text)
{
    std::vector<std::pair<int, int>> found;
    if (pattern.isEmpty())
        return found;
    // "*quin*" becomes "quin". A pattern made only of stars strips to empty, and the original
    // pattern is used, so the whole text matches.
    QString core = pattern.pattern();
    while (core.startsWith(QLatin1Char('*')))
        core.remove(0, 1);
    while (core.endsWith(QLatin1Char('*')))
        core.chop(1);
    QRegExp expression = core.isEmpty()
        ? pattern
        : QRegExp(core, pattern.caseSensitivity(), pattern.patternSyntax());
    int position = 0;
    // Allowing position to equal the size lets a pattern that matches empty text be tried at the
    // very end. Position grows every round, so the loop ends.
    while (position <= text.size()) {
        const int at = expression.indexIn(text, position);
        if (at < 0)
            break;
        const int length = expression.matchedLength();
        if (length > 0) {
            found.emplace_back(at, length);
            position = at + length;
        } else {
            // A pattern that matches the empty text would find the same
            // place again: move on by one character.
            position = at + 1;
        }
    }
    return found;
}

void CSRMLLabelHighlighter::highlightBlock(const QString& text)
{
    if (!mPattern || mPattern->isEmpty())
        return;
    const int block = currentBlock().blockNumber();
    // With no pieces, or for a block outside them, the block's own text is searched.
    if (mPieces.empty() || block < 0 || block >= int(mPieces.size())) {
        for (const auto& [at, length] : matches(*mPattern, text))
            setFormat(at, length, mColor);
        return;
    }
    const Piece& piece = mPieces[std::size_t(block)];
    for (const auto& [at, length] : matches(*mPattern, mLabel)) {
        // The match is clipped to this block's part of the label and shifted into block positions.
        // A label match at 8 of length 6, with piece labelStart 10, blockStart 1, length 12, gives
        // from 10 and to 14, so block characters 1 to 4 are coloured.
        const int from = std::max(at, piece.labelStart);
        const int to = std::min(at + length, piece.labelStart + piece.length);
        if (from < to)
            setFormat(piece.blockStart + from - piece.labelStart, to - from, mColor);
    }
}
