/*
 * Implements the grid widget by handing each concern to one helper held in Impl: GridGeometry for
 * the cell layout and scrolling, GridSelection for the current record and the user's selection,
 * GridCellRenderer for drawing and the primitive cache, and GridOverlays for the cell icons. Input
 * handlers turn keys, clicks and wheel turns into geometry moves and selection rules, and emit
 * currentIndexChanged only when setCurrent reports a change. updateView resynchronises everything
 * after a source, size or layout change and announces only those range values that differ from the
 * last ones sent.
 */
#include <QtTalvo/ChemGridView.h>

#include "GridCellRenderer.h"
#include "GridGeometry.h"
#include "GridOverlays.h"
#include "GridSelection.h"

#include <Graphics/Generator.h>
#include <Talvo/Source.h>

#include <QHelpEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QTextDocument>
#include <QToolTip>
#include <QWheelEvent>

#include <algorithm>

// The widget routes: its events go to the geometry (where the cells stand),
// the selection (the current record and the user's selection) and the
// overlays; painting goes to the cell renderer. What changed is announced
// here.
struct ChemGridView::Impl
{
    Talvo::SharedSource source;
    GridGeometry geometry;
    GridSelection selection;
    GridCellRenderer renderer;
    GridOverlays overlays;
    MenuChooser chooser;
    QString filteredEmptyNote;
    bool deleteEnabled = true;
    // -1 when the pointer is over no cell; compared with positions when painting and when
    // hit-testing overlays.
    int hovered = -1;
    // The wheel's angle not yet turned into a row (below 120 either way).
    int wheelRest = 0;

    // Last announced values.
    int sentMin = 0, sentMax = 0, sentLine = 1, sentPage = 1, sentSize = 0;

    // What two screens show: the cache holds at least that much, or
    // scrolling back regenerates.
    int twoScreens() const { return 2 * (geometry.pageStep() + geometry.columns()); }
};

namespace {

// Keys not in this table go to the base class unchanged.
const struct
{
    int key;
    GridGeometry::Move move;
} KeyMoves[] = {
    {Qt::Key_Left, GridGeometry::Move::Left},
    {Qt::Key_Right, GridGeometry::Move::Right},
    {Qt::Key_Up, GridGeometry::Move::Up},
    {Qt::Key_Down, GridGeometry::Move::Down},
    {Qt::Key_PageUp, GridGeometry::Move::PageUp},
    {Qt::Key_PageDown, GridGeometry::Move::PageDown},
    {Qt::Key_Home, GridGeometry::Move::Home},
    {Qt::Key_End, GridGeometry::Move::End},
};

} // namespace

ChemGridView::ChemGridView(QWidget* parent) : QWidget(parent), d(new Impl)
{
    // Both Tab and click give focus, which the key handling needs and which the current cell's
    // mark depends on.
    setFocusPolicy(Qt::StrongFocus);
    // Move events arrive without a pressed button, so the hovered cell is tracked for hover-only
    // icons.
    setMouseTracking(true);
    // paintEvent fills the whole rectangle itself, so Qt need not erase the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(120, 120);
    // Each action carries its entry's index as data; a dismissed menu gives -1.
    d->chooser = [this](const QStringList& entries, const QPoint& pos) {
        QMenu menu(this);
        for (int i = 0; i < entries.size(); ++i)
            menu.addAction(entries[i])->setData(i);
        QAction* chosen = menu.exec(pos);
        return chosen ? chosen->data().toInt() : -1;
    };
}

// Defined here, where Impl is complete, as the unique_ptr destructor requires.
ChemGridView::~ChemGridView() { }

void ChemGridView::enableDelete(bool enable)
{
    d->deleteEnabled = enable;
}
bool ChemGridView::deleteEnabled() const
{
    return d->deleteEnabled;
}

void ChemGridView::setSource(const Talvo::SharedSource& source)
{
    d->source = source;
    // Drops the primitives and counts that belong to the old source.
    d->renderer.reset();
    // The selection takes the new source before updateView, whose follow step reads it.
    d->selection.setSource(source);
    d->geometry.resetScroll();
    d->wheelRest = 0;
    d->hovered = -1;
    updateView();
    // Sent whatever the index, unlike updateView's signal, which goes out only when the record
    // moved.
    emit currentIndexChanged(d->selection.current());
}

Talvo::SharedSource ChemGridView::source() const
{
    return d->source;
}

void ChemGridView::setGenerator(Graphics::Generator* generator)
{
    d->renderer.setGenerator(generator);
    update();
}

Graphics::Generator* ChemGridView::generator() const
{
    return d->renderer.generator();
}
Graphics::SharedDrawer ChemGridView::drawer() const
{
    return d->renderer.drawer();
}

int ChemGridView::currentIndex() const
{
    return d->selection.current();
}
int ChemGridView::minIndex() const
{
    return 0;
}
int ChemGridView::maxIndex() const
{
    return d->geometry.lastPosition();
}
int ChemGridView::lineStep() const
{
    return d->geometry.lineStep();
}
int ChemGridView::pageStep() const
{
    return d->geometry.pageStep();
}
int ChemGridView::sourceSize() const
{
    return d->geometry.records();
}
int ChemGridView::firstVisibleIndex() const
{
    return d->geometry.firstVisible();
}

int ChemGridView::layoutType() const
{
    return int(d->geometry.layoutType());
}
QSize ChemGridView::layoutSize() const
{
    return d->geometry.fixedSize();
}
int ChemGridView::layoutDensity() const
{
    return d->geometry.density();
}
int ChemGridView::layoutArea() const
{
    return d->geometry.area();
}

void ChemGridView::setLayoutSize(const QSize& size)
{
    d->geometry.setFixedSize(size);
    updateView();
}

void ChemGridView::setLayoutDensity(int density)
{
    d->geometry.setDensity(density);
    updateView();
}

void ChemGridView::setLayoutArea(int area)
{
    d->geometry.setArea(area);
    updateView();
}

void ChemGridView::setCacheLimit(int records)
{
    // Never below two screens: with a page step of 12 and 4 columns, twoScreens is 2 × (12 + 4) =
    // 32, so setCacheLimit(10) sets 32.
    d->renderer.setCacheLimit(std::max(records, d->twoScreens()));
}
int ChemGridView::cacheLimit() const
{
    return d->renderer.cacheLimit();
}
int ChemGridView::cachedCount() const
{
    return d->renderer.cachedCount();
}
int ChemGridView::generatedCount() const
{
    return d->renderer.generatedCount();
}
void ChemGridView::setFilteredEmptyNote(const QString& note)
{
    d->filteredEmptyNote = note;
    update();
}
QString ChemGridView::filteredEmptyNote() const
{
    return d->filteredEmptyNote;
}
void ChemGridView::setMenuChooser(MenuChooser chooser)
{
    d->chooser = chooser;
}

void ChemGridView::updateView()
{
    const int records = d->source ? int(d->source->size()) : 0;
    d->geometry.layOut(size(), records);
    // Only raises the limit, so a larger one set earlier is kept when the screen shrinks.
    if (d->renderer.cacheLimit() < d->twoScreens())
        d->renderer.setCacheLimit(d->twoScreens());
    // The selection settles first, so that the jump shows the record that is current now.
    const bool moved = d->selection.follow(records);
    d->geometry.jumpToShow(d->selection.current());

    // The assignment inside the emit both records and sends the value; an unchanged value sends
    // nothing.
    if (d->sentSize != records)
        emit sourceSizeChanged(d->sentSize = records);
    if (d->sentMin != 0)
        emit minIndexChanged(d->sentMin = 0);
    if (d->sentMax != maxIndex())
        emit maxIndexChanged(d->sentMax = maxIndex());
    if (d->sentLine != lineStep())
        emit lineStepChanged(d->sentLine = lineStep());
    if (d->sentPage != pageStep())
        emit pageStepChanged(d->sentPage = pageStep());
    if (moved)
        emit currentIndexChanged(d->selection.current());
    update();
}

void ChemGridView::setCurrentIndex(int index)
{
    // The index is clamped to the range before it is used for scrolling and as the current record.
    const int position = d->selection.clamped(index);
    d->geometry.scrollToTop(position);
    update();
    if (d->selection.setCurrent(position))
        emit currentIndexChanged(position);
}

QRect ChemGridView::cellRect(int position) const
{
    return d->geometry.cellRect(position, size());
}

int ChemGridView::positionAt(const QPoint& point) const
{
    return d->geometry.positionAt(point);
}

QString ChemGridView::nameAt(int position) const
{
    Talvo::URId id = 0;
    // Empty for no source, a position outside the shown records, or one the source cannot turn
    // into a record id.
    if (!d->source || position < 0 || position >= d->geometry.records() ||
        !d->source->convertIndexToURId(unsigned(position), id))
        return QString();
    return d->renderer.nameOf(*d->source, id);
}

bool ChemGridView::event(QEvent* event)
{
    if (event->type() != QEvent::ToolTip)
        return QWidget::event(event);
    auto* help = static_cast<QHelpEvent*>(event);
    const int position = positionAt(help->pos());
    const QString name = nameAt(position);
    if (name.isEmpty()) {
        QToolTip::hideText();
        // Hides any tooltip still shown and marks the event consumed while declining it.
        event->ignore();
        return true;
    }
    // Shown as it is written, whatever marks it holds.
    const QString text = Qt::mightBeRichText(name)
        ? QStringLiteral("<p style='white-space:pre-wrap'>%1</p>").arg(name.toHtmlEscaped())
        : name;
    // Given the cell's rectangle, the tooltip goes away once the pointer leaves that cell.
    QToolTip::showText(help->globalPos(), text, this, cellRect(position));
    return true;
}

QRect ChemGridView::overlayRect(int position, int overlay) const
{
    const QRect cell = cellRect(position);
    // Empty too for an overlay index outside the icons added.
    if (cell.isEmpty() || overlay < 0 || overlay >= d->overlays.count())
        return QRect();
    return GridOverlays::iconRect(cell, overlay);
}

bool ChemGridView::addOverlayAction(const QString& icon, const QString& text, const QString& entry,
    QObject* receiver, const char* slot, bool hoverOnly)
{
    // A single entry becomes a one-entry menu.
    return addOverlayAction(icon, text, QStringList(entry), receiver, slot, hoverOnly);
}

bool ChemGridView::addOverlayAction(const QString& icon, const QString& text,
    const QStringList& entries, QObject* receiver, const char* slot, bool hoverOnly)
{
    if (!d->overlays.add(icon, text, entries, receiver, slot, hoverOnly))
        return false;
    update();
    return true;
}

void ChemGridView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The fill comes first because the widget is marked opaque; without a source, or with nothing
    // shown, it stays blank white.
    painter.fillRect(rect(), Qt::white);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    if (!d->source)
        return;
    if (!d->geometry.records()) {
        // Records are there, but the filter shows none of them.
        if (!d->source->empty() && !d->filteredEmptyNote.isEmpty())
            GridCellRenderer::drawFilteredEmptyNote(painter, rect(), d->filteredEmptyNote);
        return;
    }
    const int end = d->geometry.endVisible(size());
    for (int position = d->geometry.firstVisible(); position < end; ++position) {
        const QRect cell = cellRect(position);
        // Skips positions whose cell is not on screen.
        if (cell.isEmpty())
            continue;
        const GridCellRenderer::CellState state{
            position == d->hovered, position == d->selection.current() && hasFocus()};
        d->renderer.drawCell(painter, *d->source, position, cell, d->overlays, state);
    }
}

void ChemGridView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    updateView();
}

void ChemGridView::mousePressEvent(QMouseEvent* event)
{
    // Focus is taken even when the click misses every cell.
    setFocus(Qt::MouseFocusReason);
    const int position = positionAt(event->pos());
    if (position < 0 || !d->source || event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    // The hover flag lets hover-only icons be hit only in the hovered cell.
    const int overlay = d->overlays.at(cellRect(position), event->pos(), position == d->hovered);
    if (overlay >= 0) {
        const int entry =
            d->chooser ? d->chooser(d->overlays.entries(overlay), event->globalPos()) : -1;
        // The menu's choice, or -1 when dismissed or without a chooser, goes to the overlay; the
        // selection and the current record stay as they were.
        d->overlays.choose(overlay, entry, position);
        return;
    }
    // Shift and Control pick the rule; without either, it is the plain click rule.
    const GridSelection::Rule rule = GridSelection::ruleFor(GridSelection::Gesture::Click,
        event->modifiers() & Qt::ShiftModifier, event->modifiers() & Qt::ControlModifier);
    d->selection.apply(rule, position);
    if (d->selection.setCurrent(position))
        emit currentIndexChanged(position);
    update();
    // Sent after every left click on a cell, whether the rule changed the selection or not.
    emit selectionChanged();
}

void ChemGridView::mouseMoveEvent(QMouseEvent* event)
{
    const int position = positionAt(event->pos());
    // Repaints only when the hovered cell changes, and only when there are icons whose showing
    // depends on it.
    if (position != d->hovered) {
        d->hovered = position;
        if (!d->overlays.empty())
            update();
    }
    QWidget::mouseMoveEvent(event);
}

void ChemGridView::leaveEvent(QEvent* event)
{
    d->hovered = -1;
    if (!d->overlays.empty())
        update();
    QWidget::leaveEvent(event);
}

void ChemGridView::keyPressEvent(QKeyEvent* event)
{
    // With no source or no shown record, keys go to the base class.
    if (!d->source || !d->geometry.records()) {
        QWidget::keyPressEvent(event);
        return;
    }
    if (event->matches(QKeySequence::SelectAll)) {
        d->selection.selectAll();
        update();
        emit selectionChanged();
        return;
    }
    if (event->key() == Qt::Key_Space) {
        // Space toggles the current record without moving it.
        d->selection.apply(GridSelection::Rule::Toggle, d->selection.current());
        update();
        emit selectionChanged();
        return;
    }
    const auto keyMove = std::find_if(std::begin(KeyMoves), std::end(KeyMoves),
        [event](const auto& row) { return row.key == event->key(); });
    if (keyMove == std::end(KeyMoves)) {
        QWidget::keyPressEvent(event);
        return;
    }
    // The target follows from the current record and the move.
    const int target = d->geometry.moveFrom(d->selection.current(), keyMove->move);
    // Scroll only as far as needed to show the new current record.
    d->geometry.scrollToShow(target);
    // The rule first: a range whose anchor is hidden starts from the record
    // that was current before the step.
    const GridSelection::Rule rule = GridSelection::ruleFor(GridSelection::Gesture::Step,
        event->modifiers() & Qt::ShiftModifier, event->modifiers() & Qt::ControlModifier);
    // The rule's result decides whether selectionChanged is sent.
    const bool written = d->selection.apply(rule, target);
    if (d->selection.setCurrent(target))
        emit currentIndexChanged(target);
    if (written)
        emit selectionChanged();
    update();
}

void ChemGridView::wheelEvent(QWheelEvent* event)
{
    // Only the vertical angle scrolls.
    const int delta = event->angleDelta().y();
    if (!delta || !d->geometry.records()) {
        QWidget::wheelEvent(event);
        return;
    }
    // As a scroll area does: the angle adds up, a row per 120 (one notch
    // of a common wheel), the rest kept for the next event, so that the
    // finer steps of a touchpad or a high-resolution wheel scroll too. A
    // turn the other way starts afresh.
    if ((d->wheelRest < 0) != (delta < 0))
        d->wheelRest = 0;
    d->wheelRest += delta;
    // Division truncates toward zero: three events of 50 give a rest of 50, 100, then 150, which
    // is 1 row with 30 left; -150 gives -1 row with -30 left.
    const int steps = d->wheelRest / 120;
    d->wheelRest -= steps * 120;
    event->accept();
    if (!steps)
        return;
    // Negative steps scroll back when the wheel turns forward (positive angle); false means the
    // view could not move.
    if (!d->geometry.scrollBy(-steps)) {
        // At the end the turn goes nowhere, and nothing of it is kept.
        d->wheelRest = 0;
        return;
    }
    // The current record moves with the page.
    const int target = d->selection.clamped(d->selection.current() - steps * d->geometry.columns());
    // The current record moves by whole rows: with 4 columns, one step up from position 20 gives
    // 16, clamped to the range.
    if (d->selection.setCurrent(target))
        emit currentIndexChanged(target);
    update();
}
