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

namespace {

const QChar Ellipsis(0x2026);

// The characters from..from + length - 1 of text without the blanks at
// either end.
CellLabel::Line trimmedLine(const QString& text, int from, int length)
{
    CellLabel::Line line;
    int end = std::min(int(text.size()), from + length);
    while (from < end && text.at(from).isSpace())
        ++from;
    while (end > from && text.at(end - 1).isSpace())
        --end;
    line.start = from;
    line.length = end - from;
    return line;
}

QTextOption wrapOption()
{
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    return option;
}

// wrap()'s lines: the first maxLines lines, the last one cut where it no
// longer fits when text remains.
std::vector<CellLabel::Line> firstLines(
    const QString& text, const QFont& font, double width, int maxLines)
{
    std::vector<CellLabel::Line> lines;
    QTextLayout layout(text, font);
    layout.setTextOption(wrapOption());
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
        lines.push_back(trimmedLine(text, line.textStart(), line.textLength()));
    }
    if (count <= maxLines) {
        if (count == maxLines) {
            const QTextLine line = layout.lineAt(count - 1);
            lines.push_back(trimmedLine(text, line.textStart(), line.textLength()));
        }
        return lines;
    }
    // The rest of the text on the last line, cut where it no longer fits.
    // Only its start can show: what the width holds at a pixel a character.
    const int from = layout.lineAt(maxLines - 1).textStart();
    CellLabel::Line rest =
        trimmedLine(text, from, std::min(int(text.size()) - from, int(width) + 3));
    const QString restText = text.mid(rest.start, rest.length);
    const QString elided = QFontMetricsF(font).elidedText(restText, Qt::ElideRight, width);
    if (elided != restText) {
        const int mark =
            elided.endsWith(Ellipsis) ? 1 : (elided.endsWith(QLatin1String("...")) ? 3 : 0);
        rest.length = std::max(0, int(elided.size()) - mark);
        rest.elidedAfter = mark > 0;
    }
    lines.push_back(rest);
    return lines;
}

// At most maxLines lines of the text from `from` on, the first with room
// for a leading "…" when elideBefore, the last with room for a trailing
// one when text remains after it.
std::vector<CellLabel::Line> linesFrom(
    const QString& text, int from, const QFont& font, double width, int maxLines, bool elideBefore)
{
    const double mark = QFontMetricsF(font).horizontalAdvance(Ellipsis);
    const QString part = text.mid(from);
    std::vector<CellLabel::Line> lines;
    QTextLayout layout(part, font);
    layout.setTextOption(wrapOption());
    layout.beginLayout();
    for (int i = 0; i < maxLines; ++i) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        const double w = width - (i == 0 && elideBefore ? mark : 0.0);
        line.setLineWidth(std::max(1.0, w));
        const bool last = i + 1 == maxLines;
        if (last && line.textStart() + line.textLength() < part.size())
            line.setLineWidth(std::max(1.0, w - mark));
        CellLabel::Line shown = trimmedLine(text, from + line.textStart(), line.textLength());
        shown.elidedBefore = i == 0 && elideBefore;
        shown.elidedAfter = last && line.textStart() + line.textLength() < part.size();
        lines.push_back(shown);
    }
    layout.endLayout();
    return lines;
}

} // namespace

QString CellLabel::Line::shown(const QString& text) const
{
    return (elidedBefore ? QString(Ellipsis) : QString()) + text.mid(start, length) +
        (elidedAfter ? QString(Ellipsis) : QString());
}

QStringList CellLabel::wrap(const QString& text, const QFont& font, double width, int maxLines)
{
    QStringList lines;
    for (const Line& line : wrapAround(text, font, width, maxLines, -1, 0))
        lines << line.shown(text);
    return lines;
}

std::vector<CellLabel::Line> CellLabel::wrapAround(const QString& text, const QFont& font,
    double width, int maxLines, int keepFrom, int keepLength)
{
    if (text.isEmpty() || width < 1.0)
        return {};
    maxLines = std::max(1, maxLines);
    std::vector<Line> lines = firstLines(text, font, width, maxLines);
    const int keepEnd = keepFrom + std::max(1, keepLength);
    if (keepFrom < 0 || keepFrom >= text.size() || lines.empty() ||
        keepEnd <= lines.back().start + lines.back().length)
        return lines;
    // Where the lines of the whole text start.
    std::vector<int> starts;
    QTextLayout layout(text, font);
    layout.setTextOption(wrapOption());
    layout.beginLayout();
    // Lines past the part kept are never shown.
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        if (line.textStart() >= keepEnd)
            break;
        starts.push_back(line.textStart());
    }
    layout.endLayout();
    int first = 0, last = 0;
    for (int i = 0; i < int(starts.size()); ++i) {
        if (starts[i] <= keepFrom)
            first = i;
        if (starts[i] < keepEnd)
            last = i;
    }
    // From the line that keeps the whole part on the last line shown, later
    // where the room the marks take pushes its end off, at the latest from
    // the line of its start.
    for (int s = std::max(0, std::min(first, last - maxLines + 1)); s <= first; ++s) {
        lines = linesFrom(text, starts[s], font, width, maxLines, s > 0);
        if (s == first || (!lines.empty() && keepEnd <= lines.back().start + lines.back().length))
            break;
    }
    // A part that a line break would split but one line holds (a break
    // inside a long word) starts the first line instead.
    auto lineOf = [&](int at) {
        for (std::size_t i = 0; i < lines.size(); ++i)
            if (at < lines[i].start + lines[i].length)
                return int(i);
        return int(lines.size());
    };
    const double mark = QFontMetricsF(font).horizontalAdvance(Ellipsis);
    if (lineOf(keepFrom) != lineOf(keepEnd - 1) &&
        QFontMetricsF(font).horizontalAdvance(text.mid(keepFrom, keepEnd - keepFrom)) + 2 * mark <=
            width)
        lines = linesFrom(text, keepFrom, font, width, maxLines, keepFrom > 0);
    return lines;
}

QRectF CellLabel::lineInk(const QString& line, const QFont& font, const QPointF& baselineStart)
{
    const QFontMetricsF metrics(font);
    QRectF ink(0.0, -metrics.ascent(), metrics.horizontalAdvance(line),
        metrics.ascent() + metrics.descent());
    if (!line.isEmpty())
        ink |= metrics.tightBoundingRect(line);
    return ink.translated(baselineStart).adjusted(-1.0, -1.0, 1.0, 1.0);
}

int CellLabel::maxLines(const QRect& cell, const QFont& font)
{
    const double spacing = QFontMetricsF(font).lineSpacing();
    const int fitting = spacing > 0.0 ? int(cell.height() * HeightShare / spacing) : 1;
    return std::max(1, std::min(MostLines, fitting));
}

} // namespace Graphics
