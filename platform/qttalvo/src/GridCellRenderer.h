#pragma once

#include "PrimitiveCache.h"

#include <Graphics/CompoundLayerData.h>
#include <Graphics/LayerComponent.h>
#include <Graphics/SharedDrawer.h>
#include <Graphics/SharedPrimitive.h>
#include <Talvo/URId.h>

#include <QFont>
#include <QString>

#include <memory>

class GridOverlays;
class QPainter;
class QRect;

namespace Graphics {
class Generator;
}
namespace Talvo {
class Source;
}

// Draws the grid's cells. A record's primitive is generated the first time
// its cell is drawn and kept in a bounded cache; a record without a
// structure, one the generator does not take and one whose generation
// fails get a note primitive instead, so that every record keeps its cell.
// A cell shows the drawing (through the drawer tree), the record number,
// the overlay icons, its border and, for the current record of a focused
// grid, a dashed frame.
class GridCellRenderer
{
public:
    static const int DefaultCacheLimit = 512;

    GridCellRenderer();
    ~GridCellRenderer();

    // Takes ownership of the generator; the cache is emptied.
    void setGenerator(Graphics::Generator* generator);
    Graphics::Generator* generator() const { return mGenerator.get(); }
    Graphics::SharedDrawer drawer() const { return mDrawer; }

    // A new source: nothing cached, nothing generated.
    void reset();
    void setCacheLimit(int records) { mCache.setLimit(records); }
    int cacheLimit() const { return mCache.limit(); }
    int cachedCount() const { return mCache.size(); }
    int generatedCount() const { return mGenerated; }

    // The name the record's cell was drawn with, else its title.
    QString nameOf(Talvo::Source& source, Talvo::URId id);

    struct CellState
    {
        bool hovered; // the overlay icons shown only under the mouse are drawn
        bool current; // the dashed frame of the focused current record
    };
    void drawCell(QPainter& painter, Talvo::Source& source, int position, const QRect& cell,
        const GridOverlays& overlays, CellState state);
    // The note in the middle of a grid whose filter shows none of its records.
    static void drawFilteredEmptyNote(QPainter& painter, const QRect& area, const QString& note);

private:
    // From the cache, else generated (or a note) and cached.
    Graphics::SharedPrimitive primitiveOf(Talvo::Source& source, Talvo::URId id);
    Graphics::SharedPrimitive generate(Talvo::Source& source, Talvo::URId id);
    void drawContent(QPainter& painter, Talvo::Source& source, const QRect& cell,
        const QRect& overlayArea, bool known, Talvo::URId id, unsigned base);

    std::unique_ptr<Graphics::Generator> mGenerator;
    Graphics::SharedDrawer mDrawer;
    Graphics::LayerComponent<Graphics::CompoundLayerData>* mRoot;
    PrimitiveCache mCache{DefaultCacheLimit};
    int mGenerated = 0;
    void* mSelectedKey;
    QFont mNumberFont;
};
