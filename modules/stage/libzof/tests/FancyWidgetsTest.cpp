/*
 * Tests the welcome screen's widgets: the list that turns a set of start actions into buttons, the
 * button that draws plain or rich text and can be rotated, and the caption labels. The fixture
 * makes the shared test application and one ZOF window per test. Before deleting the window it
 * flushes deferred deletions. Helpers read a list's button texts in order and grab a widget into
 * an image, so two widgets can be compared pixel for pixel.
 */
#include <ZOF/Actions/Action.h>
#include <ZOF/Actions/ActionVocabulary.h>
#include <ZOF/Adapters/MessageChannels.h>
#include <ZOF/Adapters/VoidSlotAdapter.h>
#include "TestApplication.h"
#include "Welcome/FancyControllerWidget.h"
#include "Welcome/FancyItem.h"
#include "Welcome/RichPushButton.h"
#include <ZOF/Welcome/WelcomeParts.h>
#include <ZOF/Window/ZOF.h>

#include <QCoreApplication>
#include <QEvent>
#include <QImage>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <set>

namespace {

class FancyWidgetsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        testApplication();
        window = new ZOF;
    }
    void TearDown() override
    {
        // Objects queued with deleteLater during the test are destroyed here, while the window
        // still exists, rather than never or after it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        delete window;
    }

    // A start action whose triggers are counted in the spy.
    Action* startAction(const QString& label, QObject* owner)
    {
        auto* action = new Action(QString::fromLatin1(ActionType::WELCOME_ACTION),
            QString::fromLatin1(ActionCategory::ACTION), owner);
        action->setLabel(label);
        return action;
    }

    ZOF* window = nullptr;
};

// Collects each item's button text in list order. The texts carry the markup the list wraps labels
// in, such as <p>Alpha</p>.
QStringList itemTexts(const FancyItemWidget& list)
{
    QStringList texts;
    for (FancyItem* item : list.items())
        texts << item->button()->text();
    return texts;
}

// grab() paints the widget into a pixmap, so two widgets of equal size give comparable images.
QImage render(QWidget& widget)
{
    return widget.grab().toImage();
}

} // namespace

TEST_F(FancyWidgetsTest, ListsActionsByLabelWithEqualLabelsOnceAndTriggersOnPress)
{
    // Declared before the list, so the list is destroyed first when the test ends.
    QObject owner;
    Action* zeta = startAction("Zeta", &owner);
    Action* alpha = startAction("Alpha", &owner);
    Action* alphaAgain = startAction("Alpha", &owner);
    int zetaTriggers = 0;
    // The counter is captured by reference and counts only zeta's Trigger messages, so triggers of
    // the Alpha actions leave it untouched.
    auto* adapter = new VoidSlotAdapter;
    zeta->messageReceiver().addSlotAdapter(adapter, Channel::Trigger);
    QObject::connect(adapter, &VoidSlotAdapter::adapter_signal, [&] { ++zetaTriggers; });

    FancyControllerWidget list;
    // std::set orders by pointer value, so which of the two "Alpha" actions comes first depends on
    // their addresses.
    std::set<Action*> offered = {zeta, alpha, alphaAgain};
    list.updateActions(offered);

    // Three actions with two distinct labels give two entries, sorted by label: Alpha before Zeta.
    ASSERT_EQ(list.listed().size(), 2u);
    EXPECT_EQ(list.listed()[0]->label(), "Alpha");
    EXPECT_EQ(list.listed()[1], zeta);
    // The first of the two "Alpha" actions in address order is listed.
    EXPECT_EQ(list.listed()[0], std::min(alpha, alphaAgain));
    EXPECT_EQ(itemTexts(list), (QStringList{"<p>Alpha</p>", "<p>Zeta</p>"}));

    // The second item reacts on the mouse press, not on the release.
    list.show();
    // Only a press has happened so far, so a count of 1 here shows the trigger comes from the
    // press; the release below must leave it at 1.
    QTest::mousePress(list.items()[1]->button(), Qt::LeftButton);
    EXPECT_EQ(zetaTriggers, 1);
    QTest::mouseRelease(list.items()[1]->button(), Qt::LeftButton);
    EXPECT_EQ(zetaTriggers, 1);
}

TEST_F(FancyWidgetsTest, DestroyedActionLeavesTheListAtOnce)
{
    auto* owner = new QObject;
    Action* doomed = startAction("Doomed", owner);
    Action* other = startAction("Other", owner);
    FancyControllerWidget list;
    std::set<Action*> offered = {doomed, other};
    list.updateActions(offered);
    ASSERT_EQ(list.listed().size(), 2u);
    // Items follow label order, so "Doomed" sorts before "Other" and is item 0.
    FancyItem* doomedItem = list.items()[0];

    // No events are processed after the delete, so the slot must be cleared and the item disabled
    // at once.
    delete doomed;
    EXPECT_EQ(list.listed()[0], nullptr);
    EXPECT_FALSE(doomedItem->isEnabled());
    // Activating the stale item reaches nothing and does not crash.
    list.item_activated(0);
    // The same goes for indexes outside the two items, above and below.
    list.item_activated(7);
    list.item_activated(-1);
    delete owner;
}

TEST_F(FancyWidgetsTest, RichPushButtonDrawsPlainTextLikeAPushButtonAndMarkupAsDocument)
{
    // With AutoText the button judges the text itself. Plain words must match a QPushButton of the
    // same size in both size hint and pixels.
    RichPushButton autoPlain("Plain words");
    autoPlain.setTextFormat(Qt::AutoText);
    QPushButton reference("Plain words");
    autoPlain.resize(120, 30);
    reference.resize(120, 30);
    EXPECT_FALSE(autoPlain.isRich());
    EXPECT_EQ(autoPlain.sizeHint(), reference.sizeHint());
    EXPECT_EQ(render(autoPlain), render(reference));

    // Markup makes the text rich, so it is drawn as a document. A QPushButton shows the tags as
    // literal text, so the two images must differ.
    RichPushButton bold("<b>Bold</b> words");
    bold.setTextFormat(Qt::AutoText);
    EXPECT_TRUE(bold.isRich());
    bold.resize(120, 30);
    QPushButton boldReference("<b>Bold</b> words");
    boldReference.resize(120, 30);
    EXPECT_NE(render(bold), render(boldReference));
}

TEST_F(FancyWidgetsTest, RotatedRichPushButtonSwapsItsSizeHint)
{
    // Both text formats are checked, since plain and rich text can reach their size hint by
    // different paths.
    for (Qt::TextFormat format : {Qt::PlainText, Qt::RichText}) {
        RichPushButton button("Rotated text");
        button.setTextFormat(format);
        const QSize upright = button.sizeHint();
        // A quarter turn swaps width and height: an upright hint of 100x30 becomes 30x100, and the
        // horizontal policy becomes Fixed. A half turn gives back the upright hint.
        button.setRotation(RichPushButton::Rotate90);
        EXPECT_EQ(button.sizeHint(), upright.transposed()) << format;
        EXPECT_EQ(button.sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
        button.setRotation(RichPushButton::Rotate180);
        EXPECT_EQ(button.sizeHint(), upright) << format;
    }
}

TEST_F(FancyWidgetsTest, CaptionsAreBoldGreyAndOneSizeLarger)
{
    QWidget parent;
    QLabel plain(&parent);
    // The expected font is the default label font grown by one unit. It grows in pixels if the
    // font is pixel-sized and in points otherwise, since only one of the two sizes is set.
    QFont larger = plain.font();
    if (larger.pixelSize() > 0)
        larger.setPixelSize(larger.pixelSize() + 1);
    else
        larger.setPointSizeF(larger.pointSizeF() + 1);
    FancyItemWidget list(&parent);
    // The same rules must hold for a caption made by WelcomeParts and for the first label found
    // inside a list widget.
    for (const QLabel* caption : {WelcomeParts::captionLabel(QStringLiteral("Actions"), &parent),
             list.findChild<QLabel*>()}) {
        ASSERT_NE(caption, nullptr);
        EXPECT_TRUE(caption->font().bold());
        EXPECT_EQ(caption->font().pixelSize(), larger.pixelSize());
        EXPECT_DOUBLE_EQ(caption->font().pointSizeF(), larger.pointSizeF());
        // The grey is set through a style sheet, so it is checked there and not in the font or
        // palette.
        EXPECT_EQ(caption->styleSheet(), QStringLiteral("color: #555555;"));
    }
}
