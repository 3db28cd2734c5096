/*
 * A frame that holds one content widget in cell (1,1) of a margin-less grid and styles itself with
 * one of four sheets. The sheet follows two flags: whether the content is top, which adds a margin
 * taken from the style variables, and whether a frame is both shown and managed, which adds a
 * border and gradient. setTop, showFrame, hideFrame and setContent each end by picking the sheet
 * again.
 */
#include <ZOF/Contents/WidgetContent.h>

#include "Style/Style.h"

#include <QGridLayout>

// Each sheet's %1 is filled with contentId, which is also the object name, so the selector styles
// this frame and not its child widgets.
const char* const style_WidgetContent_FrameOff =
    "QFrame#%1 {  border: none;  padding: 0px;  margin: 0px;  background: transparent;}";
const char* const style_WidgetContent_FrameOn =
    "QFrame#%1 {  border: 1px solid #303030;  border-top-left-radius: 3px;  padding: 0px;  "
    "margin: 0px;  background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #fcfcfc, "
    "stop:1 #ececec);}";
const char* const style_WidgetContent_FrameOffTop =
    "QFrame#%1 {  border: none;  padding: 0px;  margin: $[CONTENT_SPACING]px;  "
    "background: transparent;}";
const char* const style_WidgetContent_FrameOnTop =
    "QFrame#%1 {  border: 1px solid #303030;  border-top-left-radius: 3px;  padding: 0px;  "
    "margin: $[CONTENT_SPACING]px;  background: qlineargradient(x1:0, y1:0, x2:0, y2:1, "
    "stop:0 #fcfcfc, stop:1 #ececec);}";

WidgetContent::WidgetContent(QWidget* parent)
    : QFrame(parent),
      mTop(false),
      mFrameShown(false),
      mManaged(false),
      mLayout(new QGridLayout(this)),
      mContentWidget(nullptr)
{
    setObjectName(contentId());
    mLayout->setContentsMargins(0, 0, 0, 0);
    mLayout->setSpacing(0);
    setStyleSheet(QString::fromLatin1(style_WidgetContent_FrameOff).arg(contentId()));
}

WidgetContent::~WidgetContent() = default;

QString WidgetContent::getCentralBackground()
{
    return Style::var(QStringLiteral("CENTRAL_BACKGROUND")).toString();
}

bool WidgetContent::isTop() const
{
    return mTop;
}

void WidgetContent::setTop(bool top)
{
    mTop = top;
    if (top)
        showFrame();
    else
        hideFrame();
}

void WidgetContent::showFrame()
{
    mFrameShown = true;
    if (!mManaged)
        updateFrame();
    updateManagedFrame();
}

void WidgetContent::hideFrame()
{
    mFrameShown = false;
    if (!mManaged)
        updateFrame();
    updateManagedFrame();
}

bool WidgetContent::isFrameShown() const
{
    return mFrameShown;
}

bool WidgetContent::isManaged() const
{
    return mManaged;
}

void WidgetContent::setContent(QWidget* widget, bool managed, bool deleteOld)
{
    // Passing the current widget again keeps it in place; deleteOld only acts on a different,
    // replaced widget.
    if (mContentWidget && mContentWidget != widget) {
        mLayout->removeWidget(mContentWidget);
        if (deleteOld)
            delete mContentWidget;
    }
    mContentWidget = widget;
    if (widget)
        mLayout->addWidget(widget, 1, 1);
    mManaged = managed;
    updateManagedFrame();
}

QWidget* WidgetContent::contentWidget() const
{
    return mContentWidget;
}

void WidgetContent::updateFrame() { }

void WidgetContent::updateManagedFrame()
{
    // For example, an unmanaged content with its frame shown still gets a borderless sheet.
    const bool framed = mManaged && mFrameShown;
    const char* sheet = nullptr;
    if (mTop)
        sheet = framed ? style_WidgetContent_FrameOnTop : style_WidgetContent_FrameOffTop;
    else
        sheet = framed ? style_WidgetContent_FrameOn : style_WidgetContent_FrameOff;
    QString text = QString::fromLatin1(sheet).arg(contentId());
    // Only the top sheets contain the $[...] variable that Style::expand fills in.
    if (mTop)
        text = Style::expand(text);
    setStyleSheet(text);
}

QGridLayout* WidgetContent::contentLayout() const
{
    return mLayout;
}

void WidgetContent::addedChildContentImpl(Content* child)
{
    emit addedChildContent(child);
}

void WidgetContent::removedChildContentImpl(Content* child)
{
    emit removedChildContent(child);
}

void WidgetContent::activatedChildContentImpl(Content* child)
{
    emit activatedChildContent(child);
}
