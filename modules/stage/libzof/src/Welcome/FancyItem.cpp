/*
 * Builds one start page entry: a bullet image beside a borderless rich text button that carries
 * the title and optional description. The item keeps a number and an id string and, when its
 * button is pressed, reports one of them depending on the number's sign. FancyItemWidget creates
 * items and forwards these signals.
 */
#include "Welcome/FancyItem.h"

#include "Welcome/RichPushButton.h"
#include "Style/Style.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

FancyItem::FancyItem(QWidget* parent, const QString& title, const QString& description, int id,
    const QString& idString)
    : QWidget(parent), mId(id), mIdString(idString)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);

    bullet = new QLabel(this);
    // Maximum policy keeps the bullet no larger than its pixmap, leaving the rest of the row to
    // the text.
    bullet->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Maximum);
    bullet->setPixmap(QPixmap(Style::icon(QStringLiteral("zof|list_bullet_arrow.png"))));
    layout->addWidget(bullet, 0, Qt::AlignCenter);

    auto* textLayout = new QVBoxLayout;
    textLayout->setContentsMargins(0, 0, 0, 0);
    textLayout->setSpacing(0);
    layout->addLayout(textLayout, 1);

    QString text = title;
    // With a description, e.g. title "a.txt" and description "/x/a.txt", the text becomes a bold
    // title over a grey line; without one the title stays as given.
    if (!description.isEmpty())
        text = QStringLiteral("<b>%1</b><br><font color=#808080>%2</font>").arg(title, description);
    text = QStringLiteral("<p>%1</p>").arg(text);

    mButton = new RichPushButton(this);
    mButton->setTextFormat(Qt::RichText);
    mButton->setCursor(Qt::PointingHandCursor);
    mButton->setText(text);
    mButton->setStyleSheet(QStringLiteral(
        "border: none; margin: 0px; padding: 0px; background: transparent; text-align: left; "));
    textLayout->addWidget(mButton);
    // Connected to pressed, not clicked, so the item reports on mouse down.
    connect(mButton, SIGNAL(pressed()), this, SLOT(pressed()));
}

FancyItem::~FancyItem() = default;

int FancyItem::id() const
{
    return mId;
}

QString FancyItem::idString() const
{
    return mIdString;
}

RichPushButton* FancyItem::button() const
{
    return mButton;
}

void FancyItem::pressed()
{
    // The id string is used only when the number is negative, which is how the string overload of
    // addItem marks its items.
    if (mId < 0)
        emit triggered(mIdString);
    else
        emit triggered(mId);
}
