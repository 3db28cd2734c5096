#include <Graphics/CellLabel.h>

#include <QFontMetricsF>
#include <QTextLayout>
#include <QTextOption>

#include <algorithm>

namespace Graphics {

namespace {
// A long name takes at most this many lines before it is elided.
const int MostLines = 3;
// The share of the cell's height that a label's lines may take.
const double HeightShare = 0.26;
} // namespace

CellLabel::~CellLabel() { }

QStringList CellLabel::wrap(const QString& text, const QFont& font, double width, int maxLines)
{
    QStringList lines;
    if (text.isEmpty() || width < 1.0)
        return lines;
    maxLines = std::max(1, maxLines);
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    // One line past those shown tells whether text remains; laying out the
    // whole of a long name (thousands of lines) would stall every repaint.
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        if (layout.lineCount() > maxLines)
            break;
    }
    layout.endLayout();
    const int count = layout.lineCount();
    for (int i = 0; i < std::min(count, maxLines - 1); ++i) {
        const QTextLine line = layout.lineAt(i);
        lines << text.mid(line.textStart(), line.textLength()).trimmed();
    }
    if (count <= maxLines) {
        if (count == maxLines) {
            const QTextLine line = layout.lineAt(count - 1);
            lines << text.mid(line.textStart(), line.textLength()).trimmed();
        }
        return lines;
    }
    // The rest of the text on the last line, cut where it no longer fits.
    // Only its start can show: what the width holds at a pixel a character.
    const QString rest =
        text.mid(layout.lineAt(maxLines - 1).textStart(), int(width) + 3).trimmed();
    lines << QFontMetricsF(font).elidedText(rest, Qt::ElideRight, width);
    return lines;
}

int CellLabel::maxLines(const QRect& cell, const QFont& font)
{
    const double spacing = QFontMetricsF(font).lineSpacing();
    const int fitting = spacing > 0.0 ? int(cell.height() * HeightShare / spacing) : 1;
    return std::max(1, std::min(MostLines, fitting));
}

} // namespace Graphics
