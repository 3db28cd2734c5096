/*
 * Tests the window's style variables, placeholder expansion and icon lookup, all reached through
 * static functions of ZOF. The variable map lives with the window: a new window restores the
 * defaults, and with no window at all lookups answer invalid or empty. For that reason each
 * fixture test builds a fresh window first. var hands back a writable entry, and expand replaces
 * $[NAME] with the variable's text and ~[set|file] with a resource path. icon and qicon turn the
 * same keys into paths and icons.
 */
#include <ZOF/Contents/SplitContent.h>
#include <ZOF/Contents/TabContent.h>
#include "TestApplication.h"
#include <ZOF/Window/ZOF.h>

#include <QFile>
#include <QImage>
#include <QPointer>
#include <QRegularExpression>
#include <QSplitter>
#include <QTabBar>
#include <gtest/gtest.h>

#include <memory>

namespace {

class StyleTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        testApplication();
        // A new window per test, so values written by one test start from the defaults in the
        // next.
        window = std::make_unique<ZOF>();
    }

    std::unique_ptr<ZOF> window;
};

const char* const iconFiles[] = {
    "tab_split_horizontal_outer.svg",
    "tab_split_horizontal_inner.svg",
    "start_button_menu_indicator.png",
    "arrow_right_right.svg",
    "arrow_right_right_right.svg",
    "welcome_page_background.png",
    "tab_arrow_left.svg",
    "tab_split_horizontal.svg",
    "arrow_left_left_left.svg",
    "arrow_left.svg",
    "arrow_right.svg",
    "arrow_right_pipe.svg",
    "arrow_pipe_left.svg",
    "tab_close.svg",
    "talvo_kiv_logo.png",
    "tab_split_vertical_outer.svg",
    "qb_logo_70x70.png",
    "list_bullet_arrow.png",
    "select_all.svg",
    "tab_plus.svg",
    "arrow_left_left.svg",
    "tab_split.svg",
    "tab_split_vertical_inner.svg",
    "select_invert.svg",
    "select_highlight.svg",
    "tab_arrow_right.svg",
    "tab_split_vertical.svg",
    "select_none.svg",
};

} // namespace

TEST_F(StyleTest, VariablesStartWithTheirDefaults)
{
    // Values are compared exactly, so the leading spaces and trailing semicolon of
    // CENTRAL_BACKGROUND are part of its default text.
    const std::pair<const char*, QVariant> defaults[] = {
        {"CONTENT_SPACING", 6},
        {"BAR_HEIGHT", 23},
        {"CENTRAL_BACKGROUND", QStringLiteral("  #e2e2e2;")},
        {"CONTENT_BACKGROUND", QStringLiteral("#f1f1f1")},
        {"CONTENT_BACKGROUND_DARK", QStringLiteral("#e1e1e1")},
        {"CONTENT_BACKGROUND_DARKER", QStringLiteral("#d1d1d1")},
        {"CONTENT_BACKGROUND_EVEN_DARKER", QStringLiteral("#c1c1c1")},
        {"CONTENT_BORDER", QStringLiteral("#606060")},
    };
    for (const auto& entry : defaults) {
        const QVariant& value = ZOF::var(QString::fromLatin1(entry.first));
        EXPECT_EQ(value, entry.second) << entry.first;
        // The string forms are compared as well, so the text itself must match and not only
        // QVariant equality.
        EXPECT_EQ(value.toString(), entry.second.toString()) << entry.first;
    }
    // CONTENT_SPACING must be held as an int rather than as the text 6.
    EXPECT_EQ(ZOF::var(QStringLiteral("CONTENT_SPACING")).type(), QVariant::Int);
}

// The sizes come from the variables when a part is made, so a changed
// variable reaches every part made after it; the window's own parts were
// made with the defaults.
TEST_F(StyleTest, PartsTakeTheirSizesFromTheVariables)
{
    QWidget* start = window->findChild<QWidget*>(QStringLiteral("ZOFStart"));
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->maximumHeight(), ZOF::var(QStringLiteral("BAR_HEIGHT")).toInt());
    // Zero is included to show that a zero spacing is applied as it stands: handle width 0 and bar
    // height 20.
    for (int value : {9, 0}) {
        SCOPED_TRACE(value);
        // Assigning through var changes the stored value for parts built afterwards; with 9 the
        // split handle becomes 9 wide and the tab bar 29 high.
        ZOF::var(QStringLiteral("CONTENT_SPACING")) = value;
        ZOF::var(QStringLiteral("BAR_HEIGHT")) = 20 + value;
        SplitContent split(nullptr);
        ASSERT_NE(split.findChild<QSplitter*>(), nullptr);
        EXPECT_EQ(split.findChild<QSplitter*>()->handleWidth(), value);
        TabContent tabs(nullptr);
        EXPECT_EQ(tabs.tabBar()->maximumHeight(), 20 + value);
    }
}

TEST_F(StyleTest, VarGivesAWritableEntry)
{
    // A name never written gives an invalid QVariant rather than failing.
    EXPECT_FALSE(ZOF::var(QStringLiteral("NOT_THERE")).isValid());
    ZOF::var(QStringLiteral("NOT_THERE")) = QStringLiteral("#123456");
    EXPECT_EQ(ZOF::var(QStringLiteral("NOT_THERE")).toString(), QStringLiteral("#123456"));
    // A new window starts from the defaults again.
    window.reset();
    window = std::make_unique<ZOF>();
    EXPECT_FALSE(ZOF::var(QStringLiteral("NOT_THERE")).isValid());
}

TEST_F(StyleTest, ExpandFillsVariablesAndIconKeys)
{
    // These two values feed the cases below that show expansion is a single pass: text taken from
    // a variable goes in literally, icon keys and placeholders included.
    ZOF::var(QStringLiteral("ICON_IN_VALUE")) = QStringLiteral("url(~[zof|tab_plus.svg])");
    ZOF::var(QStringLiteral("NESTED")) = QStringLiteral("$[CONTENT_BORDER]");
    // Names are case-sensitive, so $[content_border] names no variable and, like MISSING_VARIABLE,
    // is replaced by nothing; a key that repeats is replaced at every place.
    const std::pair<const char*, const char*> cases[] = {
        {"border: 1px solid $[CONTENT_BORDER]; color: $[CONTENT_BORDER];",
            "border: 1px solid #606060; color: #606060;"},
        {"margin: $[CONTENT_SPACING]px;", "margin: 6px;"},
        {"background:$[CENTRAL_BACKGROUND]", "background:  #e2e2e2;"},
        {"a$[MISSING_VARIABLE]b", "ab"},
        {"image: url(~[zof|tab_close.svg]);", "image: url(:/icons/default/zof/tab_close.svg);"},
        {"x ~[zof|tab_close.svg] ~[zof|tab_plus.svg] ~[zof|tab_close.svg]",
            "x :/icons/default/zof/tab_close.svg :/icons/default/zof/tab_plus.svg "
            ":/icons/default/zof/tab_close.svg"},
        // An icon key inside a variable's value is not an icon key of the sheet.
        {"image: $[ICON_IN_VALUE];", "image: url(~[zof|tab_plus.svg]);"},
        // Variable values are not expanded again.
        {"$[NESTED]", "$[CONTENT_BORDER]"},
        // Not placeholders: empty, or holding a bracket, caret or dollar.
        {"$[] ~[] $[A^B] $[a$b]", "$[] ~[] $[A^B] $[a$b]"},
        {"no placeholders at all", "no placeholders at all"},
        {"$[content_border]", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ZOF::expand(QString::fromLatin1(c.first)), QString::fromLatin1(c.second))
            << c.first;
}

TEST_F(StyleTest, ExpandAddsAMissingVariableAsInvalid)
{
    // The returned text is not used; only the effect on the map is checked.
    ZOF::expand(QStringLiteral("color: $[FRESH_NAME];"));
    // The placeholder named it, so the map now holds it: still invalid.
    const QVariant& value = ZOF::var(QStringLiteral("FRESH_NAME"));
    EXPECT_FALSE(value.isValid());
    EXPECT_TRUE(value.toString().isEmpty());
}

TEST_F(StyleTest, EveryIconOfTheSetLoads)
{
    for (const char* file : iconFiles) {
        // An icon key is the set name, a bar, then the file name; for the zof set the path is
        // :/icons/default/zof/ followed by the file.
        const QString key = QStringLiteral("zof|") + QString::fromLatin1(file);
        const QString path = ZOF::icon(key);
        EXPECT_EQ(path, QStringLiteral(":/icons/default/zof/") + QString::fromLatin1(file));
        // Each icon must exist in the resources, decode as an image and give a 16x16 pixmap
        // through qicon.
        EXPECT_TRUE(QFile::exists(path)) << file;
        QImage image(path);
        EXPECT_FALSE(image.isNull()) << file;
        EXPECT_FALSE(ZOF::qicon(key).pixmap(16, 16).isNull()) << file;
    }
    // The 70x70 in this file name is checked against the decoded size.
    EXPECT_EQ(QImage(ZOF::icon(QStringLiteral("zof|qb_logo_70x70.png"))).size(), QSize(70, 70));
    // An unknown set gives an empty path, and a key with no set part gives a null icon.
    EXPECT_TRUE(ZOF::icon(QStringLiteral("nosuchset|tab_plus.svg")).isEmpty());
    EXPECT_TRUE(ZOF::qicon(QStringLiteral("tab_plus.svg")).isNull());
}

TEST(StyleWithoutWindowTest, InstanceFollowsTheWindowsLife)
{
    // A plain test, not the fixture, so that no window exists at the start.
    testApplication();
    EXPECT_EQ(ZOF::instance(), nullptr);
    auto* window = new ZOF;
    QPointer<ZOF> watch(window);
    EXPECT_EQ(ZOF::instance(), window);
    EXPECT_EQ(window->objectName(), QStringLiteral("ZOF"));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("KIV"));
    delete window;
    // Deleting the window clears the instance at once, without waiting for the event loop.
    EXPECT_EQ(ZOF::instance(), nullptr);
    // Without a window the style functions answer empty instead of failing.
    EXPECT_FALSE(ZOF::var(QStringLiteral("CONTENT_BORDER")).isValid());
    EXPECT_EQ(ZOF::expand(QStringLiteral("a$[CONTENT_BORDER]b")), QStringLiteral("ab"));
}
