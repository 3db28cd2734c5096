#pragma once

#include <QPushButton>

class QImage;

// The button at the top of the side column that opens the start menu. It
// paints its face itself: the product word in white bold over a soft dark
// shadow, beside a menu indicator.
class StartButton : public QPushButton
{
    Q_OBJECT

public:
    explicit StartButton(QWidget* parent);

    // Separable blur with the weights 1, 15, 20, 15, 1 (over 52) of the
    // blue, green and red channels; opaque inside a 3-pixel border that
    // becomes transparent.
    void blur(QImage& image);
    // The same blur, turned into a black shadow whose opacity is 255 minus
    // the blurred red channel.
    void blur_mask(QImage& image);

protected:
    void paintEvent(QPaintEvent* event) override;
};
