/*
 * Holds the cell icons that open entry menus. add resolves the receiver's slot once into a
 * QMetaMethod. iconRect places the icons right to left along the bottom edge. at and paint share
 * the hoverOnly rule, so an icon hidden outside hover is neither drawn nor hit.
 */
#include "GridOverlays.h"

#include <QFile>
#include <QObject>
#include <QPainter>

namespace {

const int IconSize = 16, IconStep = 20, IconMargin = 4;

// "qttalvo|chemgrid_copy.svg" names a file of an icon set; other texts are
// resource or file paths.
QIcon iconFor(const QString& key)
{
    const int bar = key.indexOf('|');
    if (bar > 0) {
        // A key such as set|file.svg looks for :/icons/default/set/file.svg; when that is absent,
        // the key itself is tried as a path.
        const QString path = QString(":/icons/default/%1/%2").arg(key.left(bar), key.mid(bar + 1));
        if (QFile::exists(path))
            return QIcon(path);
    }
    return QIcon(key);
}

} // namespace

bool GridOverlays::add(const QString& icon, const QString& text, const QStringList& entries,
    QObject* receiver, const char* slot, bool hoverOnly)
{
    if (!receiver || !slot || !*slot || entries.isEmpty())
        return false;
    // SLOT() texts start with a code digit.
    QByteArray signature(slot);
    // The non-empty check above makes at(0) the slot text's first character.
    if (signature.at(0) >= '0' && signature.at(0) <= '9')
        signature.remove(0, 1);
    signature = QMetaObject::normalizedSignature(signature.constData());
    const int index = receiver->metaObject()->indexOfMethod(signature.constData());
    if (index < 0)
        return false;
    const QMetaMethod method = receiver->metaObject()->method(index);
    // Only a method with exactly two int parameters is taken, matching the entry and position that
    // choose passes.
    if (method.parameterCount() != 2 || method.parameterType(0) != QMetaType::Int ||
        method.parameterType(1) != QMetaType::Int)
        return false;
    mOverlays.push_back(Overlay{iconFor(icon), text, entries, receiver, method, hoverOnly});
    return true;
}

QRect GridOverlays::iconRect(const QRect& cell, int overlay)
{
    // In a 200-pixel square cell at the origin, overlay 0 stands at (180,180) and overlay 1 at
    // (160,180).
    return QRect(cell.left() + cell.width() - IconMargin - IconSize - overlay * IconStep,
        cell.top() + cell.height() - IconMargin - IconSize, IconSize, IconSize);
}

QRect GridOverlays::area(const QRect& cell) const
{
    if (mOverlays.empty())
        return QRect();
    // The first and last icons bound the row, which is then grown by 2 pixels on each side.
    return iconRect(cell, 0).united(iconRect(cell, count() - 1)).adjusted(-2, -2, 2, 2);
}

int GridOverlays::at(const QRect& cell, const QPoint& point, bool hovered) const
{
    for (int overlay = 0; overlay < count(); ++overlay)
        if ((hovered || !mOverlays[overlay].hoverOnly) && iconRect(cell, overlay).contains(point))
            return overlay;
    return -1;
}

void GridOverlays::choose(int overlay, int entry, int position) const
{
    const Overlay& chosen = mOverlays[overlay];
    // The receiver is held in a QPointer, so a destroyed receiver reads as null and nothing is
    // called; DirectConnection runs the call at once.
    if (entry >= 0 && entry < chosen.entries.size() && chosen.receiver)
        chosen.method.invoke(
            chosen.receiver, Qt::DirectConnection, Q_ARG(int, entry), Q_ARG(int, position));
}

void GridOverlays::paint(QPainter& painter, const QRect& cell, bool hovered) const
{
    for (int overlay = 0; overlay < count(); ++overlay)
        if (hovered || !mOverlays[overlay].hoverOnly)
            mOverlays[overlay].icon.paint(&painter, iconRect(cell, overlay));
}
