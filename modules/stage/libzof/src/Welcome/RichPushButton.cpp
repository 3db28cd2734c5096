/*
 * Draws a push button whose text may be rich text and whose whole face may be rotated by 90, 180
 * or 270 degrees. Rich text goes through a QTextDocument created on demand and reloaded only when
 * the button's text differs from shownText. sizeHint and paintEvent share that cache: either may
 * load the document first, and paintEvent also calls updateGeometry when the text changed so
 * layouts ask for the new size. The rotation, kept in the private part, decides the size policy,
 * the transposed size hint and the painter transform.
 */
#include "Welcome/RichPushButton.h"

#include <QAbstractTextDocumentLayout>
#include <QMenu>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextDocument>
#include <cmath>

struct RichPushButton::Private
{
    // The private part is reached through the d pointer, which lets the const sizeHint update its
    // cache.
    explicit Private(RichPushButton* button) : button(button) { }

    QTextDocument* ensureDocument()
    {
        if (!document) {
            // Parented to the button, so Qt deletes it with the button if it is never deleted
            // earlier.
            document = new QTextDocument(button);
            document->setUndoRedoEnabled(false);
        }
        return document;
    }

    RichPushButton* button;
    QString shownText;
    Rotation rotation = Rotate0;
    Qt::TextFormat textFormat = Qt::PlainText;
    QTextDocument* document = nullptr;
};

RichPushButton::RichPushButton(QWidget* parent) : QPushButton(parent), d(new Private(this)) { }

RichPushButton::RichPushButton(const QString& text, QWidget* parent)
    : QPushButton(text, parent), d(new Private(this))
{ }

RichPushButton::RichPushButton(const QIcon& icon, const QString& text, QWidget* parent)
    : QPushButton(icon, text, parent), d(new Private(this))
{ }

RichPushButton::RichPushButton(Rotation rotation, const QString& text, QWidget* parent)
    : QPushButton(text, parent), d(new Private(this))
{
    // The private part starts at Rotate0, so passing Rotate0 returns early and the button keeps
    // QPushButton's own size policy.
    setRotation(rotation);
}

RichPushButton::~RichPushButton()
{
    delete d;
}

RichPushButton::Rotation RichPushButton::rotation() const
{
    return d->rotation;
}

void RichPushButton::setRotation(Rotation rotation)
{
    if (rotation == d->rotation)
        return;
    d->rotation = rotation;
    // Upright or upside down, the button grows in width at a fixed height; on its side the two
    // directions swap.
    if (rotation == Rotate0 || rotation == Rotate180)
        setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    else
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Minimum);
    updateGeometry();
    update();
}

Qt::TextFormat RichPushButton::textFormat() const
{
    return d->textFormat;
}

void RichPushButton::setTextFormat(Qt::TextFormat format)
{
    if (format == d->textFormat)
        return;
    d->textFormat = format;
    if (isRich()) {
        d->ensureDocument();
    } else {
        // Plain text needs no document, so it is dropped; deleting a null one when none was made
        // is harmless.
        delete d->document;
        d->document = nullptr;
    }
    // Clearing the cache forces the next paint or size hint to reload the text into the document.
    d->shownText = QString();
    update();
    updateGeometry();
}

bool RichPushButton::isRich() const
{
    return d->textFormat == Qt::RichText ||
        (d->textFormat == Qt::AutoText && Qt::mightBeRichText(text()));
}

QSize RichPushButton::sizeHint() const
{
    QSize size;
    if (isRich()) {
        QTextDocument* document = d->ensureDocument();
        // The size is that of the current text, also before the first paint.
        if (d->shownText != text()) {
            d->shownText = text();
            document->setHtml(text());
        }
        const QSizeF documentSize = document->size();
        // The hint is the bare document size, with no button margin added.
        size = QSize(qRound(documentSize.width()), qRound(documentSize.height()));
    } else {
        size = QPushButton::sizeHint();
    }
    if (d->rotation == Rotate90 || d->rotation == Rotate270)
        size.transpose();
    return size;
}

void RichPushButton::paintEvent(QPaintEvent*)
{
    const bool rich = isRich();
    // Reloading only on change keeps repaints from parsing the HTML every time.
    if (text() != d->shownText) {
        d->shownText = text();
        if (rich)
            d->ensureDocument()->setHtml(text());
        updateGeometry();
    }

    QPainter painter(this);
    // The enum values are degrees, so each rotation can be passed straight to the painter.
    painter.rotate(d->rotation);
    switch (d->rotation) {
    case Rotate180:
        // After a half turn the face lies up and to the left of the widget; shifting by its full
        // size brings it back.
        painter.translate(-width(), -height());
        break;
    case Rotate270:
        painter.translate(-height(), 0);
        break;
    case Rotate90:
        // In the rotated system the widget's width runs along the negative y axis; this shift puts
        // the face back onto the widget. Rotate270 does the same along x with the height.
        painter.translate(0, -width());
        break;
    default:
        break;
    }

    QStyleOptionButton option;
    option.initFrom(this);
    // Features and state are filled in as QPushButton does for its own drawing, so the style draws
    // the frame the same way.
    option.features = QStyleOptionButton::None;
    if (isFlat())
        option.features |= QStyleOptionButton::Flat;
    if (menu())
        option.features |= QStyleOptionButton::HasMenu;
    if (autoDefault() || isDefault())
        option.features |= QStyleOptionButton::AutoDefaultButton;
    if (isDefault())
        option.features |= QStyleOptionButton::DefaultButton;
    if (isDown() || (menu() && menu()->isVisible()))
        option.state |= QStyle::State_Sunken;
    if (isChecked())
        option.state |= QStyle::State_On;
    if (!isFlat() && !isDown())
        option.state |= QStyle::State_Raised;
    QSize size = this->size();
    if (d->rotation == Rotate90 || d->rotation == Rotate270) {
        size.transpose();
        // On its side the frame is drawn in the rotated system, whose size is the widget's size
        // transposed; upright, initFrom already set the rect.
        option.rect = QRect(QPoint(0, 0), size);
    }
    // For rich text the style draws only the frame; text and icon are left out and the document
    // draws the text.
    if (!rich) {
        option.text = text();
        option.icon = icon();
        option.iconSize = iconSize();
    }
    style()->drawControl(QStyle::CE_PushButton, &option, &painter, this);

    if (!rich)
        return;
    QTextDocument* document = d->ensureDocument();
    int shiftX = 0;
    int shiftY = 0;
    // A pressed or checked button moves its text by the style's shift, as plain text would move.
    if (option.state & (QStyle::State_Sunken | QStyle::State_On)) {
        shiftX = style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &option, this);
        shiftY = style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &option, this);
    }
    QSize clip = this->size();
    if (d->rotation == Rotate90 || d->rotation == Rotate270) {
        // On its side the document is centred, e.g. a height of 100 and a document width of 80
        // give an offset of 10; upright it starts at the top left corner.
        painter.translate(std::round((height() - document->size().width()) / 2) + shiftX,
            std::round((width() - document->size().height()) / 2) + shiftY);
        clip.transpose();
    } else {
        painter.translate(shiftX, shiftY);
    }
    document->drawContents(&painter, QRectF(QPointF(0, 0), QSizeF(clip)));
}
