/*
 * Builds one link item from a bullet label and one or two flat buttons that share a sheet. The
 * pressed signals of both buttons meet in pressed(). pressed() picks the signal by the sign of the
 * id, so an item reports either its number or its id string, never both.
 */
#include "widgets/XFancyItem.h"

#include <ZOF/Window/ZOF.h>

#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// A sheet without a selector applies to the button it is set on. The description button appends a
// grey colour to it.
const char* const style_XFancyItem_button =
    "border: none; margin: 0px; padding: 0px; background: transparent; text-align: left; ";

QPushButton* flatButton(QWidget* parent, const QString& text, const QString& sheet)
{
    auto* button = new QPushButton(text, parent);
    button->setFlat(true);
    button->setStyleSheet(sheet);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

} // namespace

XFancyItem::XFancyItem(QWidget* parent, const QString& text, const QString& description, int id,
    const QString& idString)
    : QWidget(parent), mId(id), mIdString(idString), mDescription(nullptr)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);

    mBullet = new QLabel(this);
    // The bullet icon is fixed, so every item shows the same bullet.
    mBullet->setPixmap(QPixmap(ZOF::icon(QStringLiteral("kiv|list_bullet_arrow.png"))));
    layout->addWidget(mBullet);

    auto* textLayout = new QVBoxLayout;
    textLayout->setContentsMargins(0, 0, 0, 0);
    textLayout->setSpacing(0);
    // Stretch 1 gives the text column all the width left after the bullet.
    layout->addLayout(textLayout, 1);

    const QString sheet = QString::fromLatin1(style_XFancyItem_button);
    mTitle = flatButton(this, text, sheet);
    textLayout->addWidget(mTitle);
    // Connected to pressed, not clicked, so the item fires on mouse down.
    connect(mTitle, SIGNAL(pressed()), this, SLOT(pressed()));

    // An empty description creates no second button, so descriptionButton() then returns null.
    if (!description.isEmpty()) {
        QFont font = mTitle->font();
        // Only a title that has a description under it is drawn heavier.
        font.setWeight(75);
        mTitle->setFont(font);
        mDescription = flatButton(this, description, sheet + QStringLiteral("color: #808080;"));
        textLayout->addWidget(mDescription);
        connect(mDescription, SIGNAL(pressed()), this, SLOT(pressed()));
    }
}

int XFancyItem::id() const
{
    return mId;
}

QString XFancyItem::idString() const
{
    return mIdString;
}

QPushButton* XFancyItem::titleButton() const
{
    return mTitle;
}

QPushButton* XFancyItem::descriptionButton() const
{
    return mDescription;
}

// The string overload of XFancyItemWidget::addItem passes id -1, which selects the string signal.
// Example: id 3 emits triggered(3), while id -1 with "x" emits triggered("x").
void XFancyItem::pressed()
{
    if (mId >= 0)
        emit triggered(mId);
    else
        emit triggered(mIdString);
}
