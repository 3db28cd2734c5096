/*
 * Supplies the shared scaffolding of a start page: a centred, styled frame inside the page's
 * content, a row of logos, and three checkable page buttons tied to a stacked widget of views. A
 * subclass calls createPanel first, then builds rows into the returned panel's layout, and calls
 * addPages once it has its three views. Buttons, stack and aboutButton are set only by addPages,
 * so views, show_about and the button slots need it to have run.
 */
#include <ZOF/Welcome/StartPage.h>

#include <ZOF/Welcome/WelcomeParts.h>
#include "Style/Style.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

StartPage::StartPage(QWidget* parent) : WidgetContent(parent) { }

QString StartPage::getCentralBackground()
{
    // A vertical Qt style sheet gradient, top to bottom.
    return QStringLiteral(
        "qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #fcfcfc, stop:1 #ececec)");
}

StartPage::Panel StartPage::createPanel(const char* styleSheet, int maxWidth, int maxHeight)
{
    setContentLabel(QStringLiteral("Welcome"));
    Panel panel;
    panel.inner = new QWidget;
    // The inner widget becomes the page's content; the caller decides where the frame goes in its
    // grid.
    setContent(panel.inner, false, true);
    panel.grid = new QGridLayout(panel.inner);
    panel.grid->setContentsMargins(0, 0, 0, 0);
    panel.grid->setSpacing(0);

    panel.frame = new QFrame(panel.inner);
    panel.frame->setObjectName(QStringLiteral("kiv_welcome"));
    // The style sheet may name style variables, so it goes through Style::expand before use.
    panel.frame->setStyleSheet(Style::expand(QString::fromLatin1(styleSheet)));
    panel.frame->setMaximumSize(maxWidth, maxHeight);
    panel.layout = new QVBoxLayout(panel.frame);
    panel.layout->setContentsMargins(0, 0, 0, 0);
    panel.layout->setSpacing(9);
    return panel;
}

QHBoxLayout* StartPage::addLogoRow(
    const Panel& panel, const QString& makerKey, const QString& productKey)
{
    auto* header = new QHBoxLayout;
    header->setContentsMargins(20, 0, 20, 0);
    // Maker image 70×70 at the left, product image 200×70 at the right; the row is returned so the
    // caller can add more.
    header->addWidget(WelcomeParts::imageLabel(panel.frame, makerKey, 70, 70));
    header->addStretch();
    header->addWidget(WelcomeParts::imageLabel(panel.frame, productKey, 200, 70));
    panel.layout->addLayout(header);
    return header;
}

void StartPage::addPages(QVBoxLayout* panelLayout, QWidget* panel, const QString (&texts)[3],
    const QString& buttonStyle, QWidget* const (&pages)[3], int stretch)
{
    panelLayout->addLayout(WelcomeParts::pageButtonRow(panel, texts, buttonStyle, mButtons));
    // Button 1 and stack index 1 are set together so the checked button matches the view shown at
    // start.
    mButtons[1]->setChecked(true);
    aboutButton = mButtons[2];

    // Created after the button row, so the views sit under the buttons.
    stack = new QStackedWidget(panel);
    for (QWidget* page : pages)
        stack->addWidget(page);
    stack->setCurrentIndex(1);
    panelLayout->addWidget(stack, stretch);

    // Checking is left to the auto-exclusive buttons themselves; the slots only switch the view.
    connect(mButtons[0], SIGNAL(pressed()), this, SLOT(button0_pressed()));
    connect(mButtons[1], SIGNAL(pressed()), this, SLOT(button1_pressed()));
    connect(mButtons[2], SIGNAL(pressed()), this, SLOT(button2_pressed()));
}

QStackedWidget* StartPage::views() const
{
    return stack;
}

QPushButton* StartPage::pageButton(int index) const
{
    // Any index outside 0 to 2 gives null.
    return index >= 0 && index < 3 ? mButtons[index] : nullptr;
}

void StartPage::show_about()
{
    // No press happens here, so the button is checked by hand to match the view.
    aboutButton->setChecked(true);
    stack->setCurrentIndex(2);
}

void StartPage::button0_pressed()
{
    stack->setCurrentIndex(0);
}

void StartPage::button1_pressed()
{
    stack->setCurrentIndex(1);
}

void StartPage::button2_pressed()
{
    stack->setCurrentIndex(2);
}

void StartPage::feeback_clicked()
{
    emit send_feedback();
}
