/*
 * Small widget builders shared by start pages: a caption label, a fixed-size image label, a row of
 * three page buttons and a two-row about entry in a grid. Each creates widgets parented as given
 * and leaves placement to the caller, except addAboutEntry, which places its widgets in the grid.
 */
#include <ZOF/Welcome/WelcomeParts.h>

#include "Style/Style.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

namespace WelcomeParts {

QLabel* captionLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    QFont font = label->font();
    // pixelSize is -1 for a font set in points, so the size grows by one in whichever unit the
    // font uses, e.g. 9 points becomes 10.
    if (font.pixelSize() > 0)
        font.setPixelSize(font.pixelSize() + 1);
    else
        font.setPointSizeF(font.pointSizeF() + 1);
    font.setBold(true);
    label->setFont(font);
    label->setStyleSheet(QStringLiteral("color: #555555;"));
    return label;
}

QLabel* imageLabel(QWidget* parent, const QString& key, int width, int height)
{
    auto* label = new QLabel(parent);
    label->setFixedSize(width, height);
    // An empty key leaves a blank placeholder of the same fixed size.
    if (!key.isEmpty())
        label->setPixmap(QPixmap(Style::icon(key)));
    return label;
}

QHBoxLayout* pageButtonRow(QWidget* parent, const QString (&texts)[3], const QString& styleSheet,
    QPushButton* (&buttons)[3])
{
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    for (int i = 0; i < 3; ++i) {
        buttons[i] = new QPushButton(texts[i], parent);
        buttons[i]->setStyleSheet(styleSheet);
        buttons[i]->setMinimumHeight(24);
        buttons[i]->setCheckable(true);
        // Checkable and auto-exclusive with one shared parent, so checking one button unchecks the
        // other two.
        buttons[i]->setAutoExclusive(true);
        row->addWidget(buttons[i]);
    }
    return row;
}

int addAboutEntry(QGridLayout* grid, int row, const QString& bulletKey, const QString& heading,
    const QString& text)
{
    // The labels take the grid's widget as parent, so the grid must already be set on a widget.
    QWidget* parent = grid->parentWidget();
    auto* bullet = new QLabel(parent);
    bullet->setPixmap(QPixmap(Style::icon(bulletKey)));
    grid->addWidget(bullet, row, 0, Qt::AlignCenter);
    grid->addWidget(captionLabel(heading, parent), row, 1);
    ++row;
    auto* paragraph = new QLabel(text, parent);
    paragraph->setWordWrap(true);
    paragraph->setTextFormat(Qt::RichText);
    paragraph->setOpenExternalLinks(true);
    grid->addWidget(paragraph, row, 1);
    // The entry takes rows row and row + 1, e.g. called with 3 it fills rows 3 and 4 and returns
    // 5.
    return row + 1;
}

} // namespace WelcomeParts
