/*
 * Paints the start button's face off-screen. The style draws the plain push button into an image.
 * A white mask gets the bold word and the menu indicator, and blur_mask turns it into a dark
 * shadow. The inverted indicator and the white word go on top before the image reaches the widget.
 * blur and blur_mask differ only in how the blurred channels become the output pixel.
 */
#include "Frame/StartButton.h"

#include "Style/Style.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QStyleOptionButton>

namespace {

// The outer weights are zero, so only five pixels count. The largest channel sum, 255 × 52 =
// 13260, fits easily in an int.
const int Kernel[7] = {0, 1, 15, 20, 15, 1, 0};
const int KernelSum = 52;
const int Radius = 3;

const char* const ProductWord = "TALVO";

struct Sums
{
    int blue = 0, green = 0, red = 0;
};

// Vertical pass into a working copy, then horizontal pass into the result;
// toPixel turns the three blurred channels into the result pixel.
template<class ToPixel>
void separableBlur(QImage& image, ToPixel toPixel)
{
    if (image.isNull())
        return;
    // Only colour channels are read and alpha is written as 255, so a transparent pixel counts as
    // black.
    QImage source = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int w = source.width();
    const int h = source.height();

    // The copy keeps unblurred source pixels near the edges, and the horizontal pass mixes those
    // into its interior columns.
    QImage work = source.copy();
    // Pixels within Radius of an edge are skipped, so an image under 7 pixels in either direction
    // comes out fully transparent.
    for (int y = Radius; y < h - Radius; ++y) {
        QRgb* out = reinterpret_cast<QRgb*>(work.scanLine(y));
        for (int x = Radius; x < w - Radius; ++x) {
            Sums s;
            for (int k = -Radius; k <= Radius; ++k) {
                const QRgb p = reinterpret_cast<const QRgb*>(source.constScanLine(y + k))[x];
                const int weight = Kernel[k + Radius];
                s.blue += weight * qBlue(p);
                s.green += weight * qGreen(p);
                s.red += weight * qRed(p);
            }
            out[x] = qRgba(s.red / KernelSum, s.green / KernelSum, s.blue / KernelSum, 255);
        }
    }

    QImage result(w, h, QImage::Format_ARGB32_Premultiplied);
    result.fill(0);
    for (int y = Radius; y < h - Radius; ++y) {
        const QRgb* in = reinterpret_cast<const QRgb*>(work.constScanLine(y));
        QRgb* out = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = Radius; x < w - Radius; ++x) {
            Sums s;
            for (int k = -Radius; k <= Radius; ++k) {
                const QRgb p = in[x + k];
                const int weight = Kernel[k + Radius];
                s.blue += weight * qBlue(p);
                s.green += weight * qGreen(p);
                s.red += weight * qRed(p);
            }
            out[x] = toPixel(s.red / KernelSum, s.green / KernelSum, s.blue / KernelSum);
        }
    }
    image = result;
}

} // namespace

StartButton::StartButton(QWidget* parent) : QPushButton(parent) { }

void StartButton::blur(QImage& image)
{
    separableBlur(image, [](int r, int g, int b) { return qRgba(r, g, b, 255); });
}

// White blurs to red 255 and alpha 0, while a fully dark pixel gives alpha 255; red 128 gives (0,
// 0, 0, 127).
void StartButton::blur_mask(QImage& image)
{
    // Premultiplied black with opacity a is (0, 0, 0, a).
    separableBlur(image, [](int r, int, int) { return qRgba(0, 0, 0, 255 - r); });
}

void StartButton::paintEvent(QPaintEvent*)
{
    const int w = width();
    const int h = height();
    if (w <= 0 || h <= 0)
        return;

    QImage base(w, h, QImage::Format_ARGB32_Premultiplied);
    base.fill(Qt::transparent);
    {
        QStyleOptionButton option;
        initStyleOption(&option);
        QPainter painter(&base);
        style()->drawControl(QStyle::CE_PushButton, &option, &painter, this);
    }

    QImage mask(w, h, QImage::Format_ARGB32_Premultiplied);
    mask.fill(Qt::white);

    QFont bold = font();
    bold.setWeight(QFont::Bold);
    QImage indicator(Style::icon(QStringLiteral("zof|start_button_menu_indicator.png")));
    indicator = indicator.convertToFormat(QImage::Format_ARGB32);

    const QString word = QString::fromLatin1(ProductWord);
    const QRect box = QFontMetrics(bold).tightBoundingRect(word);
    const int tw = box.width();
    const int th = box.height();
    // Centres the word, a 6-pixel gap and the indicator as one group: at width 100 with a 50-pixel
    // word and a 12-pixel indicator, x = (100 − 6 − 50 − 12) / 2 = 16.
    const int x = (w - 6 - tw - indicator.width()) / 2;
    // y is the baseline; at (th + h) / 2 it centres a glyph box of height th that sits above it.
    const int y = (th + h) / 2;
    const QPoint indicatorAt(x + tw + 6, (h - indicator.height()) / 2);

    {
        QPainter painter(&mask);
        painter.setFont(bold);
        painter.drawText(x, y, word);
        painter.drawImage(indicatorAt, indicator);
    }
    blur_mask(mask);

    indicator.invertPixels(QImage::InvertRgb);

    {
        QPainter painter(&base);
        painter.drawImage(0, 0, mask);
        painter.drawImage(indicatorAt, indicator);
        painter.setFont(bold);
        painter.setPen(Qt::white);
        painter.drawText(x, y, word);
    }

    QPainter painter(this);
    painter.drawImage(0, 0, base);
}
