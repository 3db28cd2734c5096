/*
 * Checks StartButton's two image filters and its painted face, and how DockBar files dock pages
 * into tabs. blur is expected to apply the kernel 1, 15, 20, 15, 1 in two separable passes, each
 * dividing by the weights' sum 52, and to leave a 3-pixel border transparent. blur_mask is
 * expected to map white to clear and black to opaque inside that same border. The dock test
 * follows pages as they are added by id, joined to a named tab, switched by their button and
 * removed.
 */
#include "WindowFixture.h"

#include "Frame/DockBar.h"
#include "Frame/DockPage.h"
#include "Frame/DockTab.h"
#include "Frame/StartButton.h"

#include <QImage>
#include <QPushButton>
#include <QStackedWidget>

namespace {

int tabs(DockBar* bar)
{
    // Only direct DockTab children count, so anything nested deeper in the bar is left out.
    return bar->findChildren<DockTab*>(QString(), Qt::FindDirectChildrenOnly).size();
}

QImage filled(int w, int h, QRgb colour)
{
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    image.fill(colour);
    return image;
}

} // namespace

TEST_F(WindowTest, BlurSpreadsADotWithTheKernelWeights)
{
    StartButton button(nullptr);
    // A single white dot on black at the centre of 13 by 13 gives the kernel's response; each
    // pixel within two of (6,6) is checked.
    QImage image = filled(13, 13, qRgba(0, 0, 0, 255));
    image.setPixel(6, 6, qRgba(255, 255, 255, 255));
    button.blur(image);

    const int weights[] = {1, 15, 20, 15, 1};
    for (int dy = -2; dy <= 2; ++dy) {
        for (int dx = -2; dx <= 2; ++dx) {
            // Two passes, each dividing by 52 and truncating.
            const int expected = (weights[dx + 2] * ((weights[dy + 2] * 255) / 52)) / 52;
            const QRgb p = image.pixel(6 + dx, 6 + dy);
            EXPECT_EQ(qRed(p), expected) << dx << "," << dy;
            EXPECT_EQ(qBlue(p), expected) << dx << "," << dy;
        }
    }
    // Alpha stays 255 only for x and y from 3 to 9, so the outer 3 pixels on each side of 13
    // become transparent.
    for (int y = 0; y < 13; ++y)
        for (int x = 0; x < 13; ++x) {
            const bool inside = x >= 3 && x <= 9 && y >= 3 && y <= 9;
            EXPECT_EQ(qAlpha(image.pixel(x, y)), inside ? 255 : 0) << x << "," << y;
        }
}

TEST_F(WindowTest, BlurMaskTurnsWhiteClearAndBlackOpaque)
{
    StartButton button(nullptr);
    struct Case
    {
        QRgb colour;
        int alphaInside;
    };
    // White is expected to become alpha 0 and black alpha 255, with red 0 in either case.
    for (const Case& c : {Case{qRgba(255, 255, 255, 255), 0}, Case{qRgba(0, 0, 0, 255), 255}}) {
        QImage image = filled(10, 9, c.colour);
        button.blur_mask(image);
        for (int y = 0; y < 9; ++y)
            for (int x = 0; x < 10; ++x) {
                // For 10 by 9 pixels the 3-pixel border leaves x from 3 to 6 and y from 3 to 5
                // inside.
                const bool inside = x >= 3 && x <= 6 && y >= 3 && y <= 5;
                const QRgb p = image.pixel(x, y);
                EXPECT_EQ(qAlpha(p), inside ? c.alphaInside : 0) << x << "," << y;
                EXPECT_EQ(qRed(p), 0);
            }
    }
    // Too small for any pixel inside the border: all transparent.
    QImage small = filled(6, 20, qRgba(0, 0, 0, 255));
    // A width of 6 minus 3 pixels on both sides leaves no column, so every pixel ends transparent.
    button.blur_mask(small);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 6; ++x)
            EXPECT_EQ(qAlpha(small.pixel(x, y)), 0);
}

TEST_F(WindowTest, StartButtonPaintsItsWordInWhite)
{
    auto* start = window->findChild<StartButton*>(QStringLiteral("ZOFStart"));
    ASSERT_TRUE(start);
    start->resize(80, 23);
    const QImage face = start->grab().toImage();
    int white = 0;
    for (int y = 0; y < face.height(); ++y)
        for (int x = 0; x < face.width(); ++x)
            if (face.pixel(x, y) == qRgb(255, 255, 255))
                ++white;
    // The threshold only asks that some pure white was drawn, not where.
    EXPECT_GT(white, 20);
}

TEST_F(WindowTest, DockPagesAreFiledByIdAndTabbed)
{
    DockBar* bar = ZOF::dockBar();
    auto* first = new DockPage(QStringLiteral("Log"), QStringLiteral("log"));
    auto* again = new DockPage(QStringLiteral("Log 2"), QStringLiteral("log"));
    // A page not yet added to the bar starts hidden, and so does its dock button.
    EXPECT_TRUE(again->isHidden());
    EXPECT_TRUE(again->dockButton()->isHidden());
    bar->addDockPage(first);
    EXPECT_EQ(tabs(bar), 1);
    EXPECT_TRUE(first->dockVisible());
    EXPECT_TRUE(first->dockButton()->isChecked());
    // A second page with the same id gets its own tab, and dockPage then returns the newer page
    // for that id.
    bar->addDockPage(again);
    EXPECT_EQ(tabs(bar), 2);
    EXPECT_EQ(bar->dockPage(QStringLiteral("log")), again);
    EXPECT_TRUE(first->dockTab());

    // An unknown other id gives a new tab; a known one joins its tab.
    auto* lone = new DockPage(QStringLiteral("Filters"), QStringLiteral("filters"));
    // "nothing" names no tab, so lone gets a third tab; below, "filters" names lone's id, so
    // joined shares that tab and becomes its current page.
    bar->addDockPage(lone, QStringLiteral("nothing"));
    EXPECT_EQ(tabs(bar), 3);
    auto* joined = new DockPage(QStringLiteral("Display"), QStringLiteral("display"));
    bar->addDockPage(joined, QStringLiteral("filters"));
    EXPECT_EQ(tabs(bar), 3);
    EXPECT_EQ(joined->dockTab(), lone->dockTab());
    EXPECT_EQ(joined->dockTab()->pageStack()->currentWidget(), joined);

    // Clicking a page's dock button makes that page current in its tab's stack.
    lone->dockButton()->click();
    EXPECT_EQ(lone->dockTab()->pageStack()->currentWidget(), lone);

    DockTab* tab = lone->dockTab();
    tab->removeDockPage(lone);
    EXPECT_EQ(lone->dockTab(), nullptr);
    EXPECT_FALSE(lone->dockVisible());
    // Once removed the page has no tab, so its button handler leaves the old tab's current page
    // alone.
    lone->buttonClicked();
    EXPECT_EQ(tab->pageStack()->currentWidget(), joined);
    tab->removeDockPage(lone); // not there any more: nothing happens
    EXPECT_EQ(tab->pageStack()->count(), 1);
}
