#pragma once

#include <QPushButton>

// A push button that can show rich text (drawn through a text document)
// and be drawn rotated by a quarter turn or a half turn.
class RichPushButton : public QPushButton
{
    Q_OBJECT

public:
    enum Rotation { Rotate0 = 0, Rotate90 = 90, Rotate180 = 180, Rotate270 = 270 };

    explicit RichPushButton(QWidget* parent = nullptr);
    RichPushButton(const QString& text, QWidget* parent = nullptr);
    RichPushButton(const QIcon& icon, const QString& text, QWidget* parent = nullptr);
    RichPushButton(Rotation rotation, const QString& text, QWidget* parent = nullptr);
    ~RichPushButton() override;

    Rotation rotation() const;
    void setRotation(Rotation rotation);
    Qt::TextFormat textFormat() const;
    void setTextFormat(Qt::TextFormat format);
    // True when the text is drawn through the text document.
    bool isRich() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Private;
    Private* d;
};
