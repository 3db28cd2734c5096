#include "Contents/TabSplitButton.h"

#include <ZOF/Actions/ActionVocabulary.h>
#include <ZOF/Contents/SplitModes.h>
#include "Style/Style.h"

namespace {

struct SplitItem
{
    SplitModes::SplitMode mode;
    const char* text;
    const char* icon;
};

// In the order of their bits: the menu gives its items 1, 2, 4, ... as they
// are added, so that an item's bit is its split mode.
const SplitItem SplitItems[] = {
    {SplitModes::SplitHorizontal, "horizontal", "zof|tab_split_horizontal.svg"},
    {SplitModes::SplitVertical, "vertical", "zof|tab_split_vertical.svg"},
    {SplitModes::SplitHorizontalInner, "horizontal inner", "zof|tab_split_horizontal_inner.svg"},
    {SplitModes::SplitHorizontalOuter, "horizontal outer", "zof|tab_split_horizontal_outer.svg"},
    {SplitModes::SplitVerticalInner, "vertical inner", "zof|tab_split_vertical_inner.svg"},
    {SplitModes::SplitVerticalOuter, "vertical outer", "zof|tab_split_vertical_outer.svg"},
};

} // namespace

TabSplitButton::TabSplitButton(QWidget* parent) : PushButtonMenuController(parent)
{
    setLocal(true);
    setActionType(QString::fromLatin1(ActionType::SPLIT_TAB_ACTION));
    setIconSize(QSize(16, 20));
    setIcon(Style::qicon(QStringLiteral("zof|tab_split.svg")));
    for (const SplitItem& item : SplitItems)
        addMenuItem(QString::fromLatin1(item.text), Style::qicon(QString::fromLatin1(item.icon)));
}
