/*
 * Turns a grid position into a drawn cell. drawCell maps the position to a record id and base
 * index. drawContent gets the record's primitive through primitiveOf, which reads the bounded
 * cache or else calls generate and stores what it returns. It then hands that primitive to the
 * compound drawer tree or writes its note text. Failures of the source, the generator or a drawer
 * end up as text in the cell instead of escaping the paint. The cache and the generated count are
 * shared state, both emptied by reset and the cache also by setGenerator.
 */
#include "GridCellRenderer.h"

#include "GridOverlays.h"

#include <Graphics/CompoundDrawer.h>
#include <Graphics/CompoundPrimitive.h>
#include <Graphics/Generator.h>
#include <NexaBase/ScalarAny.h>
#include <Talvo/Source.h>
#include <Talvo/Storage/RecordProvider.h>

#include <boost/make_shared.hpp>

#include <QCoreApplication>
#include <QPainter>

#include <exception>
#include <stdexcept>

namespace {

// A primitive that draws no structure, only a note (and the record's name).
Graphics::SharedPrimitive notePrimitive(
    const std::string& text, const std::string& name = std::string())
{
    // Notes are plain compounds carrying only text and name, so drawContent still passes them
    // through the drawer tree whenever one exists.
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
    // rfind at 0 is a starts-with test: a reason beginning with Talvo::Storage::TooLarge is shown
    // whole, uncut and without the leading line.
    if (reason.rfind(Talvo::Storage::TooLarge, 0) == 0)
        return reason;
    // simplified folds newlines and runs of spaces into single spaces, so a reason made only of
    // whitespace counts as empty.
    QString brief = QString::fromStdString(reason).simplified();
    if (brief.isEmpty())
        return "No structure in this record";
    // A 200-character reason keeps its first 159 characters, drops trailing space and gains the
    // ellipsis, so it is at most 160 characters long.
    if (brief.size() > MostReasonCharacters)
        brief = brief.left(MostReasonCharacters - 1).trimmed() + QChar(0x2026);
    return "No structure in this record:\n" + brief.toStdString();
}

const QColor NoteColor(170, 0, 0);

// Centred, word-wrapped 12-pixel text, inset 8 pixels from each edge of the cell.
void drawNote(QPainter& painter, const QRect& cell, const QString& text)
{
    QFont font;
    font.setPixelSize(12);
    painter.setFont(font);
    painter.setPen(NoteColor);
    painter.drawText(cell.adjusted(8, 8, -8, -8), Qt::AlignCenter | Qt::TextWordWrap, text);
}

// Saves the painter's state for a scope, so that a drawer that throws
// leaves it as it found it.
struct PainterState
{
    explicit PainterState(QPainter& painter) : mPainter(painter) { mPainter.save(); }
    ~PainterState() { mPainter.restore(); }
    // Copying would restore the painter twice for one save, so it is deleted.
    PainterState(const PainterState&) = delete;
    PainterState& operator=(const PainterState&) = delete;
    QPainter& mPainter;
};

} // namespace

// mRoot is the drawer seen as a root layer; when the cast fails it stays null and drawContent
// falls back to note text. The selected key is looked up once and reused on every draw.
GridCellRenderer::GridCellRenderer()
    : mDrawer(boost::make_shared<Graphics::CompoundDrawer>()),
      mRoot(dynamic_cast<Graphics::LayerComponent<Graphics::CompoundLayerData>*>(mDrawer.get())),
      mSelectedKey(Talvo::Source::getDataKey("SELECTED"))
{
    mNumberFont.setPixelSize(10);
}

GridCellRenderer::~GridCellRenderer() { }

void GridCellRenderer::setGenerator(Graphics::Generator* generator)
{
    // Deletes any previous generator; the cached primitives came from it, so they are dropped too.
    mGenerator.reset(generator);
    mCache.clear();
}

void GridCellRenderer::reset()
{
    mCache.clear();
    mGenerated = 0;
}

QString GridCellRenderer::nameOf(Talvo::Source& source, Talvo::URId id)
{
    // Only the cache is read: a record not drawn yet is not generated here and falls back to the
    // source's name.
    if (const Graphics::SharedPrimitive primitive = mCache.find(id)) {
        const auto* compound = dynamic_cast<const Graphics::CompoundPrimitive*>(primitive.get());
        if (compound && !compound->name.empty())
            return QString::fromStdString(compound->name);
    }
    return QString::fromStdString(source.getNameByURId(id));
}

Graphics::SharedPrimitive GridCellRenderer::primitiveOf(Talvo::Source& source, Talvo::URId id)
{
    // Notes are cached like drawings, so a record that failed is not tried again until the cache
    // is cleared.
    Graphics::SharedPrimitive primitive = mCache.find(id);
    if (!primitive) {
        primitive = generate(source, id);
        mCache.insert(id, primitive);
    }
    return primitive;
}

Graphics::SharedPrimitive GridCellRenderer::generate(Talvo::Source& source, Talvo::URId id)
{
    Talvo::Source::Ref const ref = source.getRefByURId(id);
    if (!ref.valid())
        return notePrimitive(
            invalidRecordNote(source.getErrorByURId(id)), source.getNameByURId(id));
    if (!mGenerator || !mGenerator->accepts(ref.type()))
        return notePrimitive("Not a record this view can draw");
    // Counts each call into the generator, including those that throw; notes for invalid or
    // refused records are not counted.
    ++mGenerated;
    Graphics::SharedPrimitive primitive;
    try {
        primitive = mGenerator->generate(ref.object());
    } catch (const std::exception& e) {
        return notePrimitive(e.what(), source.getNameByURId(id));
    } catch (...) {
        return notePrimitive("The structure could not be prepared for drawing");
    }
    // Every path returns a non-null primitive, an empty compound standing in for a null result, so
    // primitiveOf never caches null.
    return primitive ? primitive : boost::make_shared<Graphics::CompoundPrimitive>();
}

void GridCellRenderer::drawCell(QPainter& painter, Talvo::Source& source, int position,
    const QRect& cell, const GridOverlays& overlays, CellState state)
{
    // Clip, font and pen changes end with this scope, so the next cell gets the painter as it was
    // before.
    PainterState cellState(painter);
    painter.setClipRect(cell);
    Talvo::URId id = 0;
    unsigned base = 0;
    // Both conversions must succeed; otherwise id and base stay 0 and drawContent writes its
    // out-of-reach note.
    const bool known = source.convertIndexToURId(unsigned(position), id) &&
        source.convertIndexToBaseIndex(unsigned(position), base);
    drawContent(painter, source, cell, overlays.area(cell), known, id, base);

    painter.setFont(mNumberFont);
    painter.setPen(QColor(120, 120, 120));
    // The number is the one-based base index, so a record keeps its number while a filter hides
    // others.
    painter.drawText(
        cell.adjusted(4, 3, -5, 0), Qt::AlignRight | Qt::AlignTop, QString::number(base + 1));
    overlays.paint(painter, cell, state.hovered);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QColor(215, 215, 215));
    // The half-pixel inset puts the 1-pixel border on the cell's own edge pixels, inside the clip.
    painter.drawRect(QRectF(cell).adjusted(0.5, 0.5, -0.5, -0.5));
    if (state.current) {
        painter.setPen(QPen(QColor(90, 120, 170), 1.0, Qt::DashLine));
        painter.drawRect(QRectF(cell).adjusted(2.5, 2.5, -2.5, -2.5));
    }
}

// The drawing or note of a record; whatever fails on the way (the source,
// a drawer) is written in the cell instead.
void GridCellRenderer::drawContent(QPainter& painter, Talvo::Source& source, const QRect& cell,
    const QRect& overlayArea, bool known, Talvo::URId id, unsigned base)
{
    try {
        const Graphics::SharedPrimitive primitive =
            known ? primitiveOf(source, id) : Graphics::SharedPrimitive();
        if (!primitive)
            throw std::runtime_error("This record is out of reach");
        // The flag is written onto the cached primitive on every draw, so it follows the source's
        // current selection.
        primitive->selected = source.hasDataByURId(id, mSelectedKey) &&
            source.getDataByURId(id, mSelectedKey).toBool();
        auto* compound = dynamic_cast<Graphics::CompoundPrimitive*>(primitive.get());
        if (compound)
            compound->index = base;
        // Compounds, notes included, go to the drawer tree along with the overlay area; a
        // non-compound primitive only shows its text.
        if (compound && mRoot) {
            Graphics::CompoundLayerData layer;
            layer.painter = &painter;
            layer.cell = cell;
            layer.overlay = overlayArea;
            layer.compound = compound;
            // Its destructor runs before the catch below, so a throwing drawer's clip and font
            // changes are undone before the note is drawn.
            PainterState drawerState(painter);
            mRoot->draw(layer);
        } else if (!primitive->text.empty()) {
            drawNote(painter, cell, QString::fromStdString(primitive->text));
        }
    } catch (const std::exception& e) {
        // White covers whatever the drawer had painted before it failed.
        painter.fillRect(cell, Qt::white);
        drawNote(painter, cell, QString::fromLocal8Bit(e.what()));
    } catch (...) {
        painter.fillRect(cell, Qt::white);
        drawNote(painter, cell,
            QCoreApplication::translate("ChemGridView", "This record could not be drawn"));
    }
}

void GridCellRenderer::drawFilteredEmptyNote(
    QPainter& painter, const QRect& area, const QString& note)
{
    QFont font;
    font.setPixelSize(14);
    painter.setFont(font);
    painter.setPen(QColor(110, 110, 110));
    painter.drawText(area.adjusted(12, 12, -12, -12), Qt::AlignCenter | Qt::TextWordWrap, note);
}
