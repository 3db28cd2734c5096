/*
 * Builds the start page as a size-capped panel inside a grid. The panel holds a logo header, three
 * page buttons, a stacked widget whose pages match the buttons by index, and a footer. The quick
 * start page registers its two action lists as content controllers of the main window and hooks
 * the recent-files list to the window's file opening; the destructor takes the lists out again.
 * Pressing a button switches the page, and show_about also checks the about button.
 */
#include "Welcome.h"

#include "ActionVocabulary.h"
#include "FancyControllerWidget.h"
#include "FancyHistoryWidget.h"
#include "FileOpenController.h"
#include "WelcomeParts.h"
#include "WelcomeStyle.h"
#include "Style/Style.h"
#include "ZOF.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

QSpacerItem* fixedSpacer()
{
    // Fixed 20 by 20 spacers keep a margin that does not grow around the panel.
    return new QSpacerItem(20, 20, QSizePolicy::Fixed, QSizePolicy::Fixed);
}

} // namespace

Welcome::Welcome(QWidget* parent) : WidgetContent(parent)
{
    setContentLabel(QStringLiteral("Welcome"));

    auto* inner = new QWidget;
    setContent(inner, false, true);
    auto* grid = new QGridLayout(inner);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);

    auto* panel = new QFrame(inner);
    panel->setObjectName(QStringLiteral("kiv_welcome"));
    panel->setStyleSheet(Style::expand(QString::fromLatin1(style_Welcome_panel)));
    panel->setMaximumSize(720, 540);
    // The panel takes the middle cell (1,1), and spacers fill the four cells beside it.
    grid->addWidget(panel, 1, 1);
    grid->addItem(fixedSpacer(), 0, 1);
    grid->addItem(fixedSpacer(), 2, 1);
    grid->addItem(fixedSpacer(), 1, 0);
    grid->addItem(fixedSpacer(), 1, 2);
    auto* panelLayout = new QVBoxLayout(panel);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    panelLayout->setSpacing(9);

    auto* header = new QHBoxLayout;
    header->setContentsMargins(20, 0, 20, 0);
    header->setSpacing(20);
    header->addWidget(
        WelcomeParts::imageLabel(panel, QStringLiteral("zof|qb_logo_70x70.png"), 70, 70));
    header->addStretch();
    header->addWidget(
        WelcomeParts::imageLabel(panel, QStringLiteral("zof|talvo_kiv_logo.png"), 200, 70));
    header->addStretch();
    // An empty 70 by 70 label matches the left logo's width, so with equal stretches on both sides
    // the middle logo stays centred.
    header->addWidget(WelcomeParts::imageLabel(panel, QString(), 70, 70));
    panelLayout->addLayout(header);

    const QString buttonTexts[3] = {
        QString(), QStringLiteral("Quick Start"), QStringLiteral("About")};
    // pageButtonRow fills mButtons in the order of buttonTexts, and the lines below index all
    // three entries.
    panelLayout->addLayout(WelcomeParts::pageButtonRow(
        panel, buttonTexts, QString::fromLatin1(style_Welcome_pageButton), mButtons));
    // The first button has no text and is disabled. The quick start button starts checked,
    // matching page 1, which is shown below.
    mButtons[0]->setEnabled(false);
    mButtons[1]->setChecked(true);
    aboutButton = mButtons[2];

    stack = new QStackedWidget(panel);
    stack->addWidget(createStack0());
    stack->addWidget(createStack1());
    stack->addWidget(createStack2());
    // Pages are added in button order, so button N shows page N.
    stack->setCurrentIndex(1);
    panelLayout->addWidget(stack);

    auto* footer = new QHBoxLayout;
    footer->setContentsMargins(0, 0, 0, 10);
    footer->addStretch(20);
    auto* powered = new QLabel(QStringLiteral("Powered by TALVO"), panel);
    powered->setStyleSheet(QString::fromLatin1(style_Welcome_footer));
    footer->addWidget(powered);
    footer->addSpacing(20);
    panelLayout->addLayout(footer);

    inner->setVisible(true);
    // Each page switches on pressed(), as soon as the button goes down, not on release.
    connect(mButtons[0], SIGNAL(pressed()), this, SLOT(button0_pressed()));
    connect(mButtons[1], SIGNAL(pressed()), this, SLOT(button1_pressed()));
    connect(mButtons[2], SIGNAL(pressed()), this, SLOT(button2_pressed()));
}

Welcome::~Welcome()
{
    // The two lists are controllers of the main window's content; they
    // leave it before they go with this page.
    if (ZOF* window = ZOF::instance()) {
        window->eraseContentController(mActions);
        window->eraseContentController(mExamples);
    }
}

QString Welcome::getCentralBackground()
{
    // A vertical gradient from near white at the top to light grey at the bottom, in style sheet
    // syntax.
    return QStringLiteral(
        "qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #fcfcfc, stop:1 #ececec)");
}

QWidget* Welcome::createStack0()
{
    // Page 0 is empty; its button is disabled, so the page shows only when index 0 is set
    // directly.
    return new QWidget;
}

QWidget* Welcome::createStack1()
{
    auto* view = new QWidget;
    auto* grid = new QGridLayout(view);
    grid->setSpacing(20);
    grid->setContentsMargins(20, 11, 20, 11);

    mActions = new FancyControllerWidget(view);
    mActions->setCaption(QStringLiteral("Actions"));
    mActions->setActionType(QString::fromLatin1(ActionType::WELCOME_ACTION));
    mActions->setActionCategory(QString::fromLatin1(ActionCategory::ACTION));
    grid->addWidget(mActions, 0, 0, Qt::AlignTop | Qt::AlignLeft);

    mExamples = new FancyControllerWidget(view);
    mExamples->setCaption(QStringLiteral("Tutorials and Examples"));
    mExamples->setActionType(QString::fromLatin1(ActionType::WELCOME_ACTION));
    mExamples->setActionCategory(QString::fromLatin1(ActionCategory::EXAMPLE));
    grid->addWidget(mExamples, 1, 0, Qt::AlignTop | Qt::AlignLeft);

    mHistory = new FancyHistoryWidget(view);
    mHistory->setCaption(QStringLiteral("Recently Used Files"));
    grid->addWidget(mHistory, 0, 1, 2, 1, Qt::AlignTop | Qt::AlignLeft);

    // Without a window, the lists stay unregistered and the history list stays unconnected.
    if (ZOF* window = ZOF::instance()) {
        window->addContentController(mActions);
        window->addContentController(mExamples);
        // Only the first FileOpenController found gets the history's triggered(QString) as a
        // default signal, so picking a recent file goes through it.
        for (Controller* controller : window->contentControllers()) {
            if (auto* opener = dynamic_cast<FileOpenController*>(controller)) {
                opener->addDefaultSignal(mHistory, SIGNAL(triggered(QString)));
                break;
            }
        }
    }
    return view;
}

QWidget* Welcome::createStack2()
{
    auto* view = new QWidget;
    auto* grid = new QGridLayout(view);
    grid->setHorizontalSpacing(6);
    grid->setContentsMargins(20, 11, 20, 1);
    grid->setColumnStretch(1, 1);

    struct Entry
    {
        const char* heading;
        const char* text;
    };
    // The text of each entry is read as UTF-8, and the heading as Latin-1.
    const Entry entries[] = {
        {"TALVO Workbench", text_Welcome_aboutProgram}, {"Built on", text_Welcome_aboutLibraries}};
    int row = 0;
    for (const Entry& entry : entries) {
        // The returned row takes a 12-pixel-high fixed gap, and the next entry starts one row
        // below it.
        row = WelcomeParts::addAboutEntry(grid, row, QStringLiteral("zof|list_bullet_arrow.png"),
            QString::fromLatin1(entry.heading), QString::fromUtf8(entry.text));
        grid->addItem(new QSpacerItem(10, 12, QSizePolicy::Minimum, QSizePolicy::Fixed), row, 1);
        ++row;
    }
    // An expanding spacer after the last entry pushes the entries up; column 1 has all the
    // horizontal stretch.
    grid->addItem(new QSpacerItem(10, 10, QSizePolicy::Minimum, QSizePolicy::Expanding), row, 1);
    return view;
}

QStackedWidget* Welcome::views() const
{
    return stack;
}

QPushButton* Welcome::pageButton(int index) const
{
    // An index outside 0..2, e.g. 3, gives null.
    return index >= 0 && index < 3 ? mButtons[index] : nullptr;
}

FancyControllerWidget* Welcome::actionList() const
{
    return mActions;
}

FancyControllerWidget* Welcome::exampleList() const
{
    return mExamples;
}

FancyHistoryWidget* Welcome::historyList() const
{
    return mHistory;
}

void Welcome::show_about()
{
    // Unlike button2_pressed, this also checks the about button, because here the page opens
    // without the button being pressed.
    aboutButton->setChecked(true);
    stack->setCurrentIndex(2);
}

void Welcome::button0_pressed()
{
    stack->setCurrentIndex(0);
}

void Welcome::button1_pressed()
{
    stack->setCurrentIndex(1);
}

void Welcome::button2_pressed()
{
    stack->setCurrentIndex(2);
}

void Welcome::feeback_clicked()
{
    emit send_feedback();
}

void Welcome::welcome_pressed(int index)
{
    emit welcome_action(index);
}
