// While a long loop runs, the user's input reaches no widget until a modal
// dialog is up; the program's own events and everything else go through.

#include <ZOF/Dialogs/LoopInputGuard.h>
#include <ZOF/Dialogs/ProgressDialog.h>
#include "TestApplication.h"

#include <QCloseEvent>
#include <QDialog>
#include <QDragEnterEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QWheelEvent>
#include <QWidget>
#include <QtTest/qtestspontaneevent.h>

#include <functional>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

namespace {

// Counts the events of one type.
class Target : public QWidget
{
public:
    QEvent::Type counted = QEvent::None;
    int received = 0;

protected:
    bool event(QEvent* event) override
    {
        if (event->type() == counted)
            ++received;
        return QWidget::event(event);
    }
};

struct InputCase
{
    const char* what;
    std::function<std::unique_ptr<QEvent>()> make;
};

const QPointF Inside(5, 5);

std::vector<InputCase> inputCases()
{
    return {
        {"mouse press",
            [] {
                return std::make_unique<QMouseEvent>(QEvent::MouseButtonPress, Inside,
                    Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
            }},
        {"double click",
            [] {
                return std::make_unique<QMouseEvent>(QEvent::MouseButtonDblClick, Inside,
                    Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
            }},
        {"key press",
            [] {
                return std::make_unique<QKeyEvent>(QEvent::KeyPress, Qt::Key_W, Qt::NoModifier);
            }},
        {"wheel",
            [] {
                return std::make_unique<QWheelEvent>(Inside, Inside, QPoint(), QPoint(0, 120),
                    Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            }},
        // A drag refused as it enters cannot drop.
        {"drag enter",
            [] {
                static QMimeData nothing;
                return std::make_unique<QDragEnterEvent>(
                    Inside.toPoint(), Qt::CopyAction, &nothing, Qt::LeftButton, Qt::NoModifier);
            }},
        {"window close", [] { return std::make_unique<QCloseEvent>(); }},
    };
}

int deliver(Target& target, const InputCase& c, bool spontaneous)
{
    target.received = 0;
    std::unique_ptr<QEvent> event = c.make();
    target.counted = event->type();
    // As the window system hands its events on (sendEvent would make them
    // the program's own).
    if (spontaneous)
        QSpontaneKeyEvent::setSpontaneous(event.get());
    QCoreApplication::instance()->notify(&target, event.get());
    return target.received;
}

} // namespace

TEST(LoopInputGuardTest, TheUsersInputIsRefusedTheProgramsOwnGoesThrough)
{
    testApplication();
    Target target;
    target.setAcceptDrops(true);
    target.show();
    for (const InputCase& c : inputCases()) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(deliver(target, c, true), 1); // no loop runs
        {
            LoopInputGuard guard;
            EXPECT_EQ(deliver(target, c, true), 0);
            EXPECT_EQ(deliver(target, c, false), 1);
        }
        EXPECT_EQ(deliver(target, c, true), 1);
    }
    // Events that are no input pass.
    LoopInputGuard guard;
    QEvent user(QEvent::User);
    QSpontaneKeyEvent::setSpontaneous(&user);
    target.counted = QEvent::User;
    target.received = 0;
    QCoreApplication::instance()->notify(&target, &user);
    EXPECT_EQ(target.received, 1);
}

TEST(LoopInputGuardTest, EveryProgressDialogGuardsAndAModalDialogTakesItsOwnInput)
{
    testApplication();
    QWidget page;
    page.show();
    QPushButton pageButton(&page);
    pageButton.show();
    int pageClicks = 0;
    QObject::connect(&pageButton, &QPushButton::clicked, [&pageClicks] { ++pageClicks; });

    // A stand-in dialog guards as the real one does.
    struct Silent : ProgressDialog
    {
        void setLabelText(const QString&) override { }
        void setValue(int) override { }
    };
    {
        Silent progress;
        QTest::mouseClick(&pageButton, Qt::LeftButton);
        EXPECT_EQ(pageClicks, 0);
    }
    QTest::mouseClick(&pageButton, Qt::LeftButton);
    EXPECT_EQ(pageClicks, 1);

    // Once a window-modal dialog is up, the dialog takes the clicks on it.
    LoopInputGuard guard;
    QDialog dialog(&page);
    dialog.setWindowModality(Qt::WindowModal);
    QPushButton dialogButton(&dialog);
    int dialogClicks = 0;
    QObject::connect(&dialogButton, &QPushButton::clicked, [&dialogClicks] { ++dialogClicks; });
    dialog.show();
    QTest::mouseClick(&dialogButton, Qt::LeftButton);
    EXPECT_EQ(dialogClicks, 1);
    // A dialog closed while the loop goes on leaves the page guarded.
    dialog.hide();
    QTest::mouseClick(&pageButton, Qt::LeftButton);
    EXPECT_EQ(pageClicks, 1);
}
