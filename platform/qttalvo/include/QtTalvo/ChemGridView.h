#pragma once

#include <Graphics/SharedDrawer.h>
#include <Graphics/SharedPrimitive.h>
#include <Talvo/SharedSource.h>

#include <QSize>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>

namespace Graphics {
class Generator;
}

// A grid of structure drawings over the records of a source. Only the cells
// on screen are drawn; a record's primitive is generated when its cell is
// first shown and kept in a bounded cache. The current index is the record
// the user is at; the view scrolls so that it is shown. When a new filter
// changes the positions (updateView), the record the user made current
// stays current; while the filter hides it, the next shown record (else the
// last) is current, and it comes back when a filter shows it again.
// A Shift+click or Shift+arrow selects from the anchor, the record last
// clicked or stepped to without Shift, wherever a filter or a new order
// puts it; while the filter hides it, from the current record. Fine wheel
// steps add up: a row per 120 of angle, as in a scroll area.
//
// Three layouts (the cell area by default): fixed cell size (type 0), a number of cells per screen
// (type 1, 1 to 200) and a cell area (type 2, 100 to 1000, in hundreds of
// square pixels). The user's selection lives in the source's "SELECTED"
// column; selectionChanged() follows every change the user makes.
class ChemGridView : public QWidget
{
    Q_OBJECT
public:
    explicit ChemGridView(QWidget* parent = nullptr);
    ~ChemGridView() override;

    void enableDelete(bool enable);
    bool deleteEnabled() const;

    void setSource(const Talvo::SharedSource& source);
    Talvo::SharedSource source() const;
    // Takes ownership of the generator.
    void setGenerator(Graphics::Generator* generator);
    Graphics::Generator* generator() const;
    // The root of the grid's own drawer tree.
    Graphics::SharedDrawer drawer() const;
    // Re-reads the source (size, filter, selection), announces the new range
    // and steps, and repaints.
    void updateView();

    int currentIndex() const;
    int minIndex() const;
    int maxIndex() const;
    int lineStep() const;
    int pageStep() const;
    int sourceSize() const;
    // The position of the record shown in the top left cell.
    int firstVisibleIndex() const;

    int layoutType() const;
    QSize layoutSize() const;
    void setLayoutSize(const QSize& size);
    int layoutDensity() const;
    int layoutArea() const;
    // The cells' rectangle for a position, empty when it is not on screen.
    QRect cellRect(int position) const;
    // The position under a point, or -1.
    int positionAt(const QPoint& point) const;
    // The whole name of the record at a position, as the cell's tooltip
    // shows it (a long name is cut in the cell); "" when it has none.
    QString nameAt(int position) const;

    // An icon in each cell (only under the mouse when hoverOnly) that opens
    // a menu of the entries; choosing one calls receiver's slot (a
    // SLOT()-style text, such as "1copy(int,int)") with the entry's index
    // and the cell's position. False when the slot cannot take two ints.
    // The icons stand in the cell's bottom right corner, the first one
    // rightmost; the drawers are told that corner (CompoundLayerData's
    // overlay) in every cell, hovered or not, so that no text runs under an
    // icon and no text moves when the pointer comes.
    bool addOverlayAction(const QString& icon, const QString& text, const QString& entry,
        QObject* receiver, const char* slot, bool hoverOnly);
    bool addOverlayAction(const QString& icon, const QString& text, const QStringList& entries,
        QObject* receiver, const char* slot, bool hoverOnly);
    // Where the icon of that overlay (in the order added) is drawn in the
    // cell at position; empty when the cell is not on screen.
    QRect overlayRect(int position, int overlay) const;
    // Shows the overlay menu and returns the chosen entry or -1; tests
    // replace the default popup menu.
    typedef std::function<int(const QStringList& entries, const QPoint& globalPos)> MenuChooser;
    void setMenuChooser(MenuChooser chooser);

    // What the grid writes in its middle when its source holds records but
    // the source's filter shows none of them; nothing when empty (the
    // default). An empty source shows a blank grid.
    void setFilteredEmptyNote(const QString& note);
    QString filteredEmptyNote() const;

    // The cache of generated primitives.
    void setCacheLimit(int records);
    int cacheLimit() const;
    int cachedCount() const;
    // How many primitives were generated since the source was set.
    int generatedCount() const;

public slots:
    void setCurrentIndex(int index);
    void setLayoutDensity(int density);
    void setLayoutArea(int area);

signals:
    void currentIndexChanged(int index);
    void minIndexChanged(int index);
    void maxIndexChanged(int index);
    void lineStepChanged(int step);
    void pageStepChanged(int step);
    void sourceSizeChanged(int size);
    void selectionChanged();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};
