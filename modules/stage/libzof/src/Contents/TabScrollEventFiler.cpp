/*
 * Lets a styled arrow button stand in for a scroll button: installed as event filter on the scroll
 * button, it swallows that button's paints and copies its shown, hidden and enabled state onto the
 * arrow.
 */
#include "Contents/TabScrollEventFiler.h"

#include <QEvent>
#include <QLayout>
#include <QWidget>

TabScrollEventFiler::TabScrollEventFiler(
    QObject* parent, QWidget* arrowButton, QWidget* scrollButton)
    : QObject(parent), mArrow(arrowButton), mScroll(scrollButton)
{ }

bool TabScrollEventFiler::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == mScroll) {
        switch (event->type()) {
        case QEvent::Paint:
            // Consumed, so the scroll button never draws itself.
            return true;
        case QEvent::Show:
            mArrow->show();
            // Relayout so the newly shown arrow gets its space.
            if (QWidget* parent = mArrow->parentWidget())
                if (QLayout* layout = parent->layout())
                    layout->update();
            break;
        case QEvent::Hide:
            mArrow->hide();
            break;
        case QEvent::EnabledChange:
            mArrow->setEnabled(mScroll->isEnabled());
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}
