#include <QtTalvo/ChemGridView.h>

#include "PrimitiveCache.h"

#include <Graphics/CompoundDrawer.h>
#include <Graphics/CompoundLayerData.h>
#include <Graphics/CompoundPrimitive.h>
#include <Graphics/Generator.h>
#include <Graphics/LayerComponent.h>
#include <NexaBase/ScalarAny.h>
#include <Talvo/Source.h>
#include <Talvo/Storage/RecordProvider.h>

#include <boost/make_shared.hpp>

#include <QFile>
#include <QHelpEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QMenu>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QTextDocument>
#include <QToolTip>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

const int DefaultCache = 512;
const int MinDensity = 1, MaxDensity = 200;
const int MinArea = 100, MaxArea = 1000;

struct Overlay
{
    QIcon icon;
    QString text;
    QStringList entries;
    QPointer<QObject> receiver;
    QByteArray method; // name only
    bool hoverOnly;
};

// "qttalvo|chemgrid_copy.svg" names a file of an icon set; other texts are
// resource or file paths.
QIcon iconFor(const QString& key)
{
    const int bar = key.indexOf('|');
    if (bar > 0) {
        const QString path = QString(":/icons/default/%1/%2").arg(key.left(bar), key.mid(bar + 1));
        if (QFile::exists(path))
            return QIcon(path);
    }
    return QIcon(key);
}

// Overlay icons sit in the cell's bottom right corner, from right to left:
// the name, the record number and the drawing keep the other corners.
const int IconSize = 16, IconStep = 20, IconMargin = 4;

QRect iconRect(const QRect& cell, int i)
{
    return QRect(cell.left() + cell.width() - IconMargin - IconSize - i * IconStep,
        cell.top() + cell.height() - IconMargin - IconSize, IconSize, IconSize);
}

// The part of the cell that the icons may take, with a gap around them.
QRect overlayArea(const QRect& cell, int count)
{
    if (count <= 0)
        return QRect();
    return iconRect(cell, 0).united(iconRect(cell, count - 1)).adjusted(-2, -2, 2, 2);
}

} // namespace

struct ChemGridView::Impl
{
    Talvo::SharedSource source;
    std::unique_ptr<Graphics::Generator> generator;
    Graphics::SharedDrawer drawer = boost::make_shared<Graphics::CompoundDrawer>();
    PrimitiveCache cache{DefaultCache};
    int generated = 0;
    bool deleteEnabled = true;

    int size = 0;
    int current = 0;
    // The base index of the record the user (or a caller) made current, so
    // that it stays current when the source's filter changes the positions
    // under it. Unknown after setSource: then the position stays.
    unsigned currentBase = 0;
    bool currentKnown = false;
    int topRow = 0;
    int anchor = 0;
    int hovered = -1;

    int layoutType = 2;
    QSize layoutSize{200, 200};
    int density = 12;
    int area = 400;

    // The computed layout.
    int columns = 1;
    int fullRows = 1;
    QSize cell{200, 200};

    // Last announced values.
    int sentMin = 0, sentMax = 0, sentLine = 1, sentPage = 1, sentSize = 0;

    std::vector<Overlay> overlays;
    MenuChooser chooser;
    QString filteredEmptyNote;

    void* selectedKey = Talvo::Source::getDataKey("SELECTED");

    int maxIndex() const { return std::max(0, size - 1); }
    void rememberCurrent()
    {
        currentKnown = source && current < size &&
            source->convertIndexToBaseIndex(unsigned(current), currentBase);
    }
    // The position of the remembered record in the source as it is now; while
    // the filter hides it, the first shown record after it, else the last.
    // The record is kept, so that it comes back when the filter does.
    int positionOfCurrent() const
    {
        if (!source || !currentKnown)
            return current;
        Talvo::URId id = 0;
        unsigned position = 0;
        if (source->convertBaseIndexToURId(currentBase, id) &&
            source->convertURIdToIndex(id, position) && int(position) < size)
            return int(position);
        for (int p = 0; p < size; ++p) {
            unsigned base = 0;
            if (source->convertIndexToBaseIndex(unsigned(p), base) && base > currentBase)
                return p;
        }
        return maxIndex();
    }
    int totalRows() const { return (size + columns - 1) / columns; }
    int maxTopRow() const { return std::max(0, totalRows() - fullRows); }
};

ChemGridView::ChemGridView(QWidget* parent) : QWidget(parent), d(new Impl)
{
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(120, 120);
    d->chooser = [this](const QStringList& entries, const QPoint& pos) {
        QMenu menu(this);
        for (int i = 0; i < entries.size(); ++i)
            menu.addAction(entries[i])->setData(i);
        QAction* chosen = menu.exec(pos);
        return chosen ? chosen->data().toInt() : -1;
    };
}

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
    d->cache.clear();
    d->generated = 0;
    d->current = 0;
    d->currentKnown = false;
    d->topRow = 0;
    d->anchor = 0;
    d->hovered = -1;
    updateView();
    emit currentIndexChanged(d->current);
}

Talvo::SharedSource ChemGridView::source() const
{
    return d->source;
}

void ChemGridView::setGenerator(Graphics::Generator* generator)
{
    d->generator.reset(generator);
    d->cache.clear();
    update();
}

Graphics::Generator* ChemGridView::generator() const
{
    return d->generator.get();
}
Graphics::SharedDrawer ChemGridView::drawer() const
{
    return d->drawer;
}

int ChemGridView::currentIndex() const
{
    return d->current;
}
int ChemGridView::minIndex() const
{
    return 0;
}
int ChemGridView::maxIndex() const
{
    return d->maxIndex();
}
int ChemGridView::lineStep() const
{
    return d->columns;
}
int ChemGridView::pageStep() const
{
    return d->columns * d->fullRows;
}
int ChemGridView::sourceSize() const
{
    return d->size;
}
int ChemGridView::firstVisibleIndex() const
{
    return d->topRow * d->columns;
}

int ChemGridView::layoutType() const
{
    return d->layoutType;
}
QSize ChemGridView::layoutSize() const
{
    return d->layoutSize;
}
int ChemGridView::layoutDensity() const
{
    return d->density;
}
int ChemGridView::layoutArea() const
{
    return d->area;
}

void ChemGridView::setLayoutSize(const QSize& size)
{
    d->layoutType = 0;
    d->layoutSize = size.expandedTo(QSize(40, 40));
    updateView();
}

void ChemGridView::setLayoutDensity(int density)
{
    d->layoutType = 1;
    d->density = std::max(MinDensity, std::min(MaxDensity, density));
    updateView();
}

void ChemGridView::setLayoutArea(int area)
{
    d->layoutType = 2;
    d->area = std::max(MinArea, std::min(MaxArea, area));
    updateView();
}

void ChemGridView::setCacheLimit(int records)
{
    // Never below what two screens show, or scrolling back regenerates.
    d->cache.setLimit(std::max(records, 2 * (pageStep() + d->columns)));
}
int ChemGridView::cacheLimit() const
{
    return d->cache.limit();
}
int ChemGridView::cachedCount() const
{
    return d->cache.size();
}
int ChemGridView::generatedCount() const
{
    return d->generated;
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
    d->size = d->source ? int(d->source->size()) : 0;

    const int w = std::max(1, width()), h = std::max(1, height());
    switch (d->layoutType) {
    case 1: {
        int cols = std::max(1, int(std::lround(std::sqrt(double(d->density) * w / h))));
        cols = std::min(cols, d->density);
        const int rows = std::max(1, d->density / cols);
        d->columns = cols;
        d->cell = QSize(std::max(1, w / cols), std::max(1, h / rows));
        break;
    }
    case 2: {
        const int side = int(std::lround(std::sqrt(d->area * 100.0)));
        d->columns = std::max(1, w / side);
        d->cell = QSize(std::max(side, w / d->columns), side);
        break;
    }
    default:
        d->columns = std::max(1, w / d->layoutSize.width());
        d->cell = d->layoutSize;
        break;
    }
    d->fullRows = std::max(1, h / d->cell.height());
    // Keep the cache above what two screens show.
    const int page = pageStep() + d->columns;
    if (d->cache.limit() < 2 * page)
        d->cache.setLimit(2 * page);

    const int oldCurrent = d->current;
    d->current = std::max(0, std::min(d->positionOfCurrent(), d->maxIndex()));
    const int row = d->current / d->columns;
    if (row < d->topRow || row >= d->topRow + d->fullRows)
        d->topRow = row;
    d->topRow = std::max(0, std::min(d->topRow, d->maxTopRow()));

    if (d->sentSize != d->size)
        emit sourceSizeChanged(d->sentSize = d->size);
    if (d->sentMin != 0)
        emit minIndexChanged(d->sentMin = 0);
    if (d->sentMax != d->maxIndex())
        emit maxIndexChanged(d->sentMax = d->maxIndex());
    if (d->sentLine != lineStep())
        emit lineStepChanged(d->sentLine = lineStep());
    if (d->sentPage != pageStep())
        emit pageStepChanged(d->sentPage = pageStep());
    if (oldCurrent != d->current)
        emit currentIndexChanged(d->current);
    update();
}

void ChemGridView::setCurrentIndex(int index)
{
    const int clamped = std::max(0, std::min(index, d->maxIndex()));
    d->topRow = std::max(0, std::min(clamped / d->columns, d->maxTopRow()));
    update();
    const bool changed = clamped != d->current;
    d->current = clamped;
    d->rememberCurrent();
    if (changed)
        emit currentIndexChanged(d->current);
}

QRect ChemGridView::cellRect(int position) const
{
    if (position < 0 || position >= d->size)
        return QRect();
    const int row = position / d->columns - d->topRow;
    const int col = position % d->columns;
    const QRect r(col * d->cell.width(), row * d->cell.height(), d->cell.width(), d->cell.height());
    return r.intersects(rect()) ? r : QRect();
}

int ChemGridView::positionAt(const QPoint& p) const
{
    if (p.x() < 0 || p.y() < 0)
        return -1;
    const int col = p.x() / d->cell.width();
    if (col >= d->columns)
        return -1;
    const int position = (d->topRow + p.y() / d->cell.height()) * d->columns + col;
    return position < d->size ? position : -1;
}

QString ChemGridView::nameAt(int position) const
{
    Talvo::URId id = 0;
    if (!d->source || position < 0 || position >= d->size ||
        !d->source->convertIndexToURId(unsigned(position), id))
        return QString();
    // The name the cell was drawn with, else the record's title.
    if (const Graphics::SharedPrimitive primitive = d->cache.find(id)) {
        const auto* compound = dynamic_cast<const Graphics::CompoundPrimitive*>(primitive.get());
        if (compound && !compound->name.empty())
            return QString::fromStdString(compound->name);
    }
    return QString::fromStdString(d->source->getNameByURId(id));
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
        event->ignore();
        return true;
    }
    // Shown as it is written, whatever marks it holds.
    const QString text = Qt::mightBeRichText(name)
        ? QStringLiteral("<p style='white-space:pre-wrap'>%1</p>").arg(name.toHtmlEscaped())
        : name;
    QToolTip::showText(help->globalPos(), text, this, cellRect(position));
    return true;
}

QRect ChemGridView::overlayRect(int position, int overlay) const
{
    const QRect cell = cellRect(position);
    if (cell.isEmpty() || overlay < 0 || overlay >= int(d->overlays.size()))
        return QRect();
    return iconRect(cell, overlay);
}

bool ChemGridView::addOverlayAction(const QString& icon, const QString& text, const QString& entry,
    QObject* receiver, const char* slot, bool hoverOnly)
{
    return addOverlayAction(icon, text, QStringList(entry), receiver, slot, hoverOnly);
}

bool ChemGridView::addOverlayAction(const QString& icon, const QString& text,
    const QStringList& entries, QObject* receiver, const char* slot, bool hoverOnly)
{
    if (!receiver || !slot || !*slot || entries.isEmpty())
        return false;
    // SLOT() texts start with a code digit.
    QByteArray signature(slot);
    if (signature.at(0) >= '0' && signature.at(0) <= '9')
        signature.remove(0, 1);
    signature = QMetaObject::normalizedSignature(signature.constData());
    const int index = receiver->metaObject()->indexOfMethod(signature.constData());
    if (index < 0)
        return false;
    const QMetaMethod method = receiver->metaObject()->method(index);
    if (method.parameterCount() != 2 || method.parameterType(0) != QMetaType::Int ||
        method.parameterType(1) != QMetaType::Int)
        return false;
    d->overlays.push_back(
        Overlay{iconFor(icon), text, entries, receiver, method.name(), hoverOnly});
    update();
    return true;
}

// ---------------------------------------------------------------- painting

namespace {

// A primitive that draws no structure, only a note (and the record's name).
Graphics::SharedPrimitive notePrimitive(
    const std::string& text, const std::string& name = std::string())
{
    boost::shared_ptr<Graphics::CompoundPrimitive> note =
        boost::make_shared<Graphics::CompoundPrimitive>();
    note->text = text;
    note->name = name;
    return note;
}

// Readers' messages run to a line or two; a longer one is cut, as the note
// has a cell's room.
const int MostReasonCharacters = 160;

// What an invalid record's cell says: that it holds no structure and, in
// brief, the reason the source knows; a record past a size bound says
// which bound.
std::string invalidRecordNote(const std::string& reason)
{
    if (reason.rfind(Talvo::Storage::TooLarge, 0) == 0)
        return reason;
    QString brief = QString::fromStdString(reason).simplified();
    if (brief.isEmpty())
        return "No structure in this record";
    if (brief.size() > MostReasonCharacters)
        brief = brief.left(MostReasonCharacters - 1).trimmed() + QChar(0x2026);
    return "No structure in this record:\n" + brief.toStdString();
}

void drawNote(QPainter& painter, const QRect& cell, const QString& text, const QColor& color)
{
    QFont font;
    font.setPixelSize(12);
    painter.setFont(font);
    painter.setPen(color);
    painter.drawText(cell.adjusted(8, 8, -8, -8), Qt::AlignCenter | Qt::TextWordWrap, text);
}

} // namespace

void ChemGridView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    if (!d->source)
        return;
    if (!d->size) {
        // Records are there, but the filter shows none of them.
        if (!d->source->empty() && !d->filteredEmptyNote.isEmpty()) {
            QFont font;
            font.setPixelSize(14);
            painter.setFont(font);
            painter.setPen(QColor(110, 110, 110));
            painter.drawText(rect().adjusted(12, 12, -12, -12), Qt::AlignCenter | Qt::TextWordWrap,
                d->filteredEmptyNote);
        }
        return;
    }

    Talvo::Source& source = *d->source;
    const int first = d->topRow * d->columns;
    const int rowsShown = (height() + d->cell.height() - 1) / d->cell.height();
    const int last = std::min(d->size, first + rowsShown * d->columns);
    QFont numberFont;
    numberFont.setPixelSize(10);
    auto* root =
        dynamic_cast<Graphics::LayerComponent<Graphics::CompoundLayerData>*>(d->drawer.get());

    for (int position = first; position < last; ++position) {
        const QRect cell = cellRect(position);
        if (cell.isEmpty())
            continue;
        painter.save();
        painter.setClipRect(cell);
        Talvo::URId id = 0;
        unsigned base = 0;
        const bool known = source.convertIndexToURId(unsigned(position), id) &&
            source.convertIndexToBaseIndex(unsigned(position), base);
        try {
            Graphics::SharedPrimitive primitive =
                known ? d->cache.find(id) : Graphics::SharedPrimitive();
            if (known && !primitive) {
                Talvo::Source::Ref const ref = source.getRefByURId(id);
                if (!ref.valid()) {
                    primitive = notePrimitive(
                        invalidRecordNote(source.getErrorByURId(id)), source.getNameByURId(id));
                } else if (!d->generator || !d->generator->accepts(ref.type())) {
                    primitive = notePrimitive("Not a record this view can draw");
                } else {
                    ++d->generated;
                    try {
                        primitive = d->generator->generate(ref.object());
                    } catch (const std::exception& e) {
                        primitive = notePrimitive(e.what(), source.getNameByURId(id));
                    } catch (...) {
                        primitive =
                            notePrimitive("The structure could not be prepared for drawing");
                    }
                    if (!primitive)
                        primitive = boost::make_shared<Graphics::CompoundPrimitive>();
                }
                d->cache.insert(id, primitive);
            }
            if (!primitive)
                throw std::runtime_error("This record is out of reach");

            primitive->selected = source.hasDataByURId(id, d->selectedKey) &&
                source.getDataByURId(id, d->selectedKey).toBool();
            Graphics::CompoundPrimitive* compound =
                dynamic_cast<Graphics::CompoundPrimitive*>(primitive.get());
            if (compound)
                compound->index = base;
            if (compound && root) {
                Graphics::CompoundLayerData layer;
                layer.painter = &painter;
                layer.cell = cell;
                layer.overlay = overlayArea(cell, int(d->overlays.size()));
                layer.compound = compound;
                painter.save();
                try {
                    root->draw(layer);
                } catch (...) {
                    painter.restore();
                    throw;
                }
                painter.restore();
            } else if (!primitive->text.empty()) {
                drawNote(painter, cell, QString::fromStdString(primitive->text), QColor(170, 0, 0));
            }
        } catch (const std::exception& e) {
            painter.fillRect(cell, Qt::white);
            drawNote(painter, cell, QString::fromLocal8Bit(e.what()), QColor(170, 0, 0));
        } catch (...) {
            painter.fillRect(cell, Qt::white);
            drawNote(painter, cell, tr("This record could not be drawn"), QColor(170, 0, 0));
        }

        // Record number, current record, overlay icons, cell border.
        painter.setFont(numberFont);
        painter.setPen(QColor(120, 120, 120));
        painter.drawText(
            cell.adjusted(4, 3, -5, 0), Qt::AlignRight | Qt::AlignTop, QString::number(base + 1));
        for (std::size_t i = 0; i < d->overlays.size(); ++i) {
            if (d->overlays[i].hoverOnly && position != d->hovered)
                continue;
            d->overlays[i].icon.paint(&painter, iconRect(cell, int(i)));
        }
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QColor(215, 215, 215));
        painter.drawRect(QRectF(cell).adjusted(0.5, 0.5, -0.5, -0.5));
        if (position == d->current && hasFocus()) {
            painter.setPen(QPen(QColor(90, 120, 170), 1.0, Qt::DashLine));
            painter.drawRect(QRectF(cell).adjusted(2.5, 2.5, -2.5, -2.5));
        }
        painter.restore();
    }
}

void ChemGridView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    updateView();
}

// --------------------------------------------------------------- selection

namespace {

bool isSelected(Talvo::Source& source, int position, void* key)
{
    return source.hasData(unsigned(position), key) &&
        source.getData(unsigned(position), key).toBool();
}

} // namespace

void ChemGridView::mousePressEvent(QMouseEvent* event)
{
    setFocus(Qt::MouseFocusReason);
    const int position = positionAt(event->pos());
    if (position < 0 || !d->source || event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    const QRect cell = cellRect(position);
    for (std::size_t i = 0; i < d->overlays.size(); ++i) {
        const Overlay& o = d->overlays[i];
        if ((o.hoverOnly && position != d->hovered) ||
            !iconRect(cell, int(i)).contains(event->pos()))
            continue;
        const int entry = d->chooser ? d->chooser(o.entries, event->globalPos()) : -1;
        if (entry >= 0 && entry < o.entries.size() && o.receiver)
            QMetaObject::invokeMethod(o.receiver, o.method.constData(), Qt::DirectConnection,
                Q_ARG(int, entry), Q_ARG(int, position));
        return;
    }

    Talvo::Source& source = *d->source;
    const NexaBase::ScalarAny<bool> yes(true), no(false);
    if (event->modifiers() & Qt::ShiftModifier) {
        if (!(event->modifiers() & Qt::ControlModifier))
            source.setData(d->selectedKey, no);
        for (int p = std::min(d->anchor, position); p <= std::max(d->anchor, position); ++p)
            source.setData(unsigned(p), d->selectedKey, yes);
    } else if (event->modifiers() & Qt::ControlModifier) {
        source.setData(unsigned(position), d->selectedKey,
            isSelected(source, position, d->selectedKey) ? no : yes);
        d->anchor = position;
    } else {
        source.setData(d->selectedKey, no);
        source.setData(unsigned(position), d->selectedKey, yes);
        d->anchor = position;
    }
    const bool changed = d->current != position;
    d->current = position;
    d->rememberCurrent();
    if (changed)
        emit currentIndexChanged(d->current);
    update();
    emit selectionChanged();
}

void ChemGridView::mouseMoveEvent(QMouseEvent* event)
{
    const int position = positionAt(event->pos());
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
    if (!d->source || !d->size) {
        QWidget::keyPressEvent(event);
        return;
    }
    Talvo::Source& source = *d->source;
    const NexaBase::ScalarAny<bool> yes(true), no(false);
    if (event->matches(QKeySequence::SelectAll)) {
        source.setData(d->selectedKey, yes);
        update();
        emit selectionChanged();
        return;
    }
    int target = d->current;
    switch (event->key()) {
    case Qt::Key_Left:
        target -= 1;
        break;
    case Qt::Key_Right:
        target += 1;
        break;
    case Qt::Key_Up:
        target -= d->columns;
        break;
    case Qt::Key_Down:
        target += d->columns;
        break;
    case Qt::Key_PageUp:
        target -= pageStep();
        break;
    case Qt::Key_PageDown:
        target += pageStep();
        break;
    case Qt::Key_Home:
        target = 0;
        break;
    case Qt::Key_End:
        target = d->maxIndex();
        break;
    case Qt::Key_Space:
        source.setData(unsigned(d->current), d->selectedKey,
            isSelected(source, d->current, d->selectedKey) ? no : yes);
        d->anchor = d->current;
        update();
        emit selectionChanged();
        return;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    target = std::max(0, std::min(target, d->maxIndex()));
    const bool shift = event->modifiers() & Qt::ShiftModifier;
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    // Scroll only as far as needed to show the new current record.
    const int row = target / d->columns;
    if (row < d->topRow)
        d->topRow = row;
    if (row >= d->topRow + d->fullRows)
        d->topRow = row - d->fullRows + 1;
    d->topRow = std::max(0, std::min(d->topRow, d->maxTopRow()));
    const bool changed = target != d->current;
    d->current = target;
    d->rememberCurrent();
    if (changed)
        emit currentIndexChanged(d->current);
    if (!ctrl) {
        source.setData(d->selectedKey, no);
        if (shift) {
            for (int p = std::min(d->anchor, target); p <= std::max(d->anchor, target); ++p)
                source.setData(unsigned(p), d->selectedKey, yes);
        } else {
            source.setData(unsigned(target), d->selectedKey, yes);
            d->anchor = target;
        }
        emit selectionChanged();
    }
    update();
}

void ChemGridView::wheelEvent(QWheelEvent* event)
{
    const int steps = event->angleDelta().y() / 120;
    if (!steps || !d->size) {
        QWidget::wheelEvent(event);
        return;
    }
    const int rows = std::max(0, std::min(d->topRow - steps, d->maxTopRow()));
    if (rows == d->topRow)
        return;
    d->topRow = rows;
    // The current record moves with the page.
    const int target = std::max(0, std::min(d->current - steps * d->columns, d->maxIndex()));
    const bool changed = target != d->current;
    d->current = target;
    d->rememberCurrent();
    if (changed)
        emit currentIndexChanged(d->current);
    update();
}
