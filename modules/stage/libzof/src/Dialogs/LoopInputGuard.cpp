/*
 * While it lives, filters every event in the application and refuses spontaneous user input
 * (mouse, wheel, keys, shortcuts, touch, tablet, drag and drop, close) unless a modal widget is
 * active. Each ProgressDialog holds one for its lifetime, which keeps the user's input out of the
 * application while a long loop runs.
 */
#include <ZOF/Dialogs/LoopInputGuard.h>

#include <QApplication>
#include <QEvent>

LoopInputGuard::LoopInputGuard()
{
    if (QCoreApplication* application = QCoreApplication::instance())
        application->installEventFilter(this);
}

LoopInputGuard::~LoopInputGuard()
{
    if (QCoreApplication* application = QCoreApplication::instance())
        application->removeEventFilter(this);
}

bool LoopInputGuard::isUserInput(const QEvent& event)
{
    // Events the program posts or sends itself are not spontaneous and pass, so only input from
    // the window system is refused.
    if (!event.spontaneous())
        return false;
    switch (event.type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseButtonRelease:
    case QEvent::NonClientAreaMouseButtonDblClick:
    case QEvent::NonClientAreaMouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
    // Close is listed, so a user's attempt to close a window from its frame is refused as well.
    case QEvent::Close:
        return true;
    default:
        return false;
    }
}

bool LoopInputGuard::eventFilter(QObject* watched, QEvent* event)
{
    // A refused drag is ignored, so that the drag shows it cannot drop here.
    if (isUserInput(*event) && !QApplication::activeModalWidget()) {
        event->ignore();
        // Returning true stops the event before it reaches its target.
        return true;
    }
    return QObject::eventFilter(watched, event);
}
