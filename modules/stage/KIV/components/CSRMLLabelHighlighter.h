#pragma once

#include <QColor>
#include <QRegExp>
#include <QSyntaxHighlighter>

#include <utility>
#include <vector>

class QTextDocument;

// Colours every match of a label drawer's name pattern in the palette's
// highlight colour. The pattern belongs to the drawer and is read, not
// copied, on every highlighting pass. The stars at the ends of a pattern
// are not coloured: a name filter finds its pattern anywhere in a name, so
// they add nothing to where it matches, and "*quinazolin*" colours the
// "quinazolin" of a name, not all of it (a pattern of stars alone colours
// the whole text).
//
// A document whose blocks are the lines of one label (setLabel) is
// coloured where the label's matches fall, so that a match that runs
// across a line break is coloured on both lines; other documents block by
// block.
class CSRMLLabelHighlighter : public QSyntaxHighlighter
{
    Q_OBJECT

public:
    CSRMLLabelHighlighter(QRegExp& pattern, QTextDocument* document);
    ~CSRMLLabelHighlighter() override;

    // Where each block of the document stands in the label: the label's
    // characters labelStart ... labelStart + length - 1 are the block's
    // from blockStart on.
    struct Piece
    {
        int labelStart = 0;
        int blockStart = 0;
        int length = 0;
    };
    void setLabel(const QString& label, const std::vector<Piece>& pieces);

    // The matches of a name pattern in a text, as (start, length), in
    // order, without the pattern's outer stars; none for an empty pattern.
    static std::vector<std::pair<int, int>> matches(const QRegExp& pattern, const QString& text);

protected:
    void highlightBlock(const QString& text) override;

private:
    QRegExp* mPattern;
    QColor mColor;
    QString mLabel;
    std::vector<Piece> mPieces;
};
