#pragma once

#include <QIcon>
#include <QMetaMethod>
#include <QPointer>
#include <QRect>
#include <QStringList>

#include <vector>

class QObject;
class QPainter;

// The icons in the grid's cells that open a menu of entries, each calling
// its receiver's method with the chosen entry and the cell's position. They
// stand in the cell's bottom right corner, the first one rightmost: the
// name, the record number and the drawing keep the other corners.
class GridOverlays
{
public:
    // False when the receiver has no such method taking two ints (slot is a
    // SLOT()-style text, such as "1copy(int,int)") or there are no entries.
    bool add(const QString& icon, const QString& text, const QStringList& entries,
        QObject* receiver, const char* slot, bool hoverOnly);
    int count() const { return int(mOverlays.size()); }
    bool empty() const { return mOverlays.empty(); }
    const QStringList& entries(int overlay) const { return mOverlays[overlay].entries; }

    // Where an overlay's icon stands in a cell.
    static QRect iconRect(const QRect& cell, int overlay);
    // The part of a cell the icons may take, with a gap around them; empty
    // without overlays.
    QRect area(const QRect& cell) const;
    // The overlay whose icon is shown under point in a cell (hovered or
    // not), or -1.
    int at(const QRect& cell, const QPoint& point, bool hovered) const;
    // Calls the overlay's method with an entry of its menu and a position;
    // nothing for an entry not in the menu or a receiver gone.
    void choose(int overlay, int entry, int position) const;
    void paint(QPainter& painter, const QRect& cell, bool hovered) const;

private:
    struct Overlay
    {
        QIcon icon;
        QString text;
        QStringList entries;
        QPointer<QObject> receiver;
        QMetaMethod method;
        bool hoverOnly;
    };
    std::vector<Overlay> mOverlays;
};
