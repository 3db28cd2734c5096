/*
 * Wraps a QSplitter as a content whose children are widget contents laid side by side or stacked.
 * Each insert puts the child into the splitter, registers it as a child content and resets all
 * sizes to equal shares. Removal hides and unparents the child, which also takes it out of the
 * splitter, then unregisters it; the child is not deleted here.
 */
#include <ZOF/Contents/SplitContent.h>

#include "Style/Style.h"

#include <QSplitter>

namespace {
const char* const style_SplitContent_splitter =
    "QSplitter {  background: transparent;}"
    "QSplitter::handle {  background: transparent;  width: 3px;}";
}

SplitContent::SplitContent(QWidget* parent) : WidgetContent(parent), mSplitter(new QSplitter(this))
{
    QVariant spacing = Style::var(QStringLiteral("CONTENT_SPACING"));
    // The handle width comes from the style's CONTENT_SPACING value, falling back to 6 pixels when
    // the style gives none.
    mSplitter->setHandleWidth(spacing.isValid() ? spacing.toInt() : 6);
    mSplitter->setStyleSheet(QString::fromLatin1(style_SplitContent_splitter));
    mSplitter->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    setContent(mSplitter, false, true);
}

SplitContent::~SplitContent() = default;

Qt::Orientation SplitContent::orientation() const
{
    return mSplitter->orientation();
}

void SplitContent::setOrientation(Qt::Orientation orientation)
{
    mSplitter->setOrientation(orientation);
}

int SplitContent::count() const
{
    return mSplitter->count();
}

int SplitContent::indexOf(WidgetContent* content) const
{
    return content ? mSplitter->indexOf(content) : -1;
}

WidgetContent* SplitContent::content(int index) const
{
    if (index < 0 || index >= mSplitter->count())
        return nullptr;
    return qobject_cast<WidgetContent*>(mSplitter->widget(index));
}

void SplitContent::addContent(WidgetContent* content)
{
    // Index -1 makes QSplitter append the widget.
    insertContent(-1, content);
}

void SplitContent::insertContent(int index, WidgetContent* content)
{
    if (!content)
        return;
    content->showFrame();
    // The frame is shown for split children, while TabContent hides it for its pages.
    mSplitter->insertWidget(index, content);
    addChildContent(*content);
    content->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    distributeEqually();
}

void SplitContent::removeContent(WidgetContent* content)
{
    if (indexOf(content) < 0)
        return;
    content->hide();
    content->setParent(nullptr);
    removeChildContent(*content);
}

void SplitContent::replaceContent(WidgetContent* old, WidgetContent* replacement)
{
    const int index = indexOf(old);
    if (index < 0 || !replacement)
        return;
    old->hide();
    old->setParent(nullptr);
    removeChildContent(*old);
    // The replacement takes the old child's index, so its place in the row is kept.
    insertContent(index, replacement);
    replacement->show();
    distributeEqually();
}

void SplitContent::distributeEqually()
{
    QList<int> sizes = mSplitter->sizes();
    // Every entry set to 1 makes QSplitter scale equal weights to the space it has; three panes in
    // 300 pixels get about 100 each.
    for (int& size : sizes)
        size = 1;
    mSplitter->setSizes(sizes);
}

QSplitter* SplitContent::splitter() const
{
    return mSplitter;
}
