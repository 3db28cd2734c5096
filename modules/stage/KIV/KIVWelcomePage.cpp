/*
 * Builds the welcome page as a centred panel holding a logo header, a row of three page buttons, a
 * stacked widget with the Tasks, Quick Start and About views, and a feedback row. Each page
 * button's pressed signal switches the stack to the matching index. Quick Start starts out current
 * in both the button row and the stack. Item clicks in the action and tutorial lists are forwarded
 * as welcome_action, and the feedback button is forwarded as send_feedback. Const accessors expose
 * the stack, buttons and lists.
 */
#include "KIVWelcomePage.h"

#include "KIVWelcomePageStyle.h"
#include "XFancyItemWidget.h"
#include "WelcomeParts.h"
#include "ZOF.h"

#include <NexaBase/Logging.h>

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

KIVWelcomePage::KIVWelcomePage(QWidget* parent) : WidgetContent(parent)
{
    setContentLabel(QStringLiteral("Welcome"));

    auto* inner = new QWidget;
    setContent(inner, false, true);
    auto* grid = new QGridLayout(inner);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);

    auto* panel = new QFrame(inner);
    panel->setObjectName(QStringLiteral("kiv_welcome"));
    panel->setStyleSheet(ZOF::expand(QString::fromLatin1(style_KIVWelcomePage_panel)));
    panel->setMaximumSize(660, 495);
    grid->addWidget(panel, 0, 0, Qt::AlignCenter);

    auto* panelLayout = new QVBoxLayout(panel);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    panelLayout->setSpacing(9);

    auto* header = new QHBoxLayout;
    header->setContentsMargins(20, 0, 20, 0);
    header->addWidget(
        WelcomeParts::imageLabel(panel, QStringLiteral("kiv|qb_logo_70x70.png"), 70, 70));
    header->addStretch();
    header->addWidget(
        WelcomeParts::imageLabel(panel, QStringLiteral("kiv|talvo_kiv_logo.png"), 200, 70));
    panelLayout->addLayout(header);

    const QString texts[3] = {
        QStringLiteral("Tasks"), QStringLiteral("Quick Start"), QStringLiteral("About")};
    panelLayout->addLayout(WelcomeParts::pageButtonRow(
        panel, texts, QString::fromLatin1(style_KIVWelcomePage_pageButton), mButtons));
    // pageButtonRow fills mButtons from the three texts; indices 0 to 2 are used from here on.
    mButtons[1]->setChecked(true);
    mAboutButton = mButtons[2];

    mStack = new QStackedWidget(panel);
    // The views are added in the order of the button texts, so stack index i belongs to
    // mButtons[i].
    mStack->addWidget(createTasksView());
    mStack->addWidget(createQuickStartView());
    mStack->addWidget(createAboutView());
    // Index 1 matches the button checked above, so the checked button and the shown view agree at
    // start.
    mStack->setCurrentIndex(1);
    panelLayout->addWidget(mStack, 1);

    auto* feedbackRow = new QHBoxLayout;
    feedbackRow->setContentsMargins(20, 0, 20, 10);
    feedbackRow->addWidget(
        WelcomeParts::captionLabel(QStringLiteral("Help us improve KIV"), panel));
    mFeedback = new QPushButton(ZOF::qicon(QStringLiteral("kiv|list_bullet_arrow.png")),
        QStringLiteral("Send Feedback"), panel);
    mFeedback->setStyleSheet(QString::fromLatin1(style_KIVWelcomePage_feedback));
    mFeedback->setCursor(Qt::PointingHandCursor);
    mFeedback->setFocusPolicy(Qt::NoFocus);
    feedbackRow->addWidget(mFeedback);
    feedbackRow->addStretch();
    panelLayout->addLayout(feedbackRow);

    connect(mButtons[0], SIGNAL(pressed()), this, SLOT(button0_pressed()));
    connect(mButtons[1], SIGNAL(pressed()), this, SLOT(button1_pressed()));
    connect(mButtons[2], SIGNAL(pressed()), this, SLOT(button2_pressed()));
    connect(mFeedback, SIGNAL(clicked()), this, SLOT(feeback_clicked()));
}

QString KIVWelcomePage::getCentralBackground()
{
    // A Qt style-sheet gradient running top to bottom from a lighter to a slightly darker grey.
    return QStringLiteral(
        "qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #fcfcfc, stop:1 #ececec)");
}

QWidget* KIVWelcomePage::createTasksView()
{
    return new QWidget;
}

QWidget* KIVWelcomePage::createQuickStartView()
{
    auto* view = new QWidget;
    auto* grid = new QGridLayout(view);
    grid->setContentsMargins(20, 11, 20, 11);
    grid->setSpacing(20);

    mActions = new XFancyItemWidget(view);
    mActions->setCaption(QStringLiteral("Actions"));
    // The integer is the id that triggered(int) carries and welcome_pressed forwards. Ids 1 to 7
    // are distinct across the actions and tutorials.
    mActions->addItem(QStringLiteral("Open CSRML File"), QString(), 1);
    mActions->addItem(QStringLiteral("Create new CSRML File (not yet)"), QString(), 2);
    mActions->addItem(QStringLiteral("Edit Subgraph (not yet)"), QString(), 3);
    mActions->addItem(QStringLiteral("Calculate Fingerprints (not yet)"), QString(), 4);
    grid->addWidget(mActions, 0, 0, Qt::AlignTop);

    mTutorials = new XFancyItemWidget(view);
    mTutorials->setCaption(QStringLiteral("Tutorials and Examples"));
    mTutorials->addItem(QStringLiteral("The KIV User Interface (not yet)"), QString(), 5);
    mTutorials->addItem(QStringLiteral("Defining Chemical Subgraphs (not yet)"), QString(), 6);
    mTutorials->addItem(QStringLiteral("CSRML Specification (not yet)"), QString(), 7);
    grid->addWidget(mTutorials, 1, 0, Qt::AlignTop);

    mRecent = new XFancyItemWidget(view);
    mRecent->setCaption(QStringLiteral("Recently used Files"));
    mRecent->addItem(QStringLiteral("csrml-examples.xml"),
        QStringLiteral("/usr/share/talvo/help/csrml-examples.xml"), 1);
    // The recent list spans rows 0 and 1 of column 1. Row 2 takes the spare height, so all three
    // lists stay at the top.
    grid->addWidget(mRecent, 0, 1, 2, 1, Qt::AlignTop);
    grid->setRowStretch(2, 1);

    connect(mActions, SIGNAL(triggered(int)), this, SLOT(welcome_pressed(int)));
    connect(mTutorials, SIGNAL(triggered(int)), this, SLOT(welcome_pressed(int)));
    return view;
}

QWidget* KIVWelcomePage::createAboutView()
{
    auto* view = new QWidget;
    auto* grid = new QGridLayout(view);
    grid->setContentsMargins(20, 11, 20, 11);
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(4);

    struct Entry
    {
        const char* caption;
        const char* text;
    };
    const Entry entries[] = {{"Subgraph Match", text_KIVWelcomePage_aboutModule},
        {"The TALVO workbench", text_KIVWelcomePage_aboutFamily},
        {"Who builds it", text_KIVWelcomePage_aboutMaker}};
    int row = 0;
    for (const Entry& entry : entries)
        row = WelcomeParts::addAboutEntry(grid, row, QStringLiteral("kiv|list_bullet_arrow.png"),
            QString::fromLatin1(entry.caption), QString::fromUtf8(entry.text));
    grid->setRowStretch(row, 1);
    return view;
}

QStackedWidget* KIVWelcomePage::views() const
{
    return mStack;
}

QPushButton* KIVWelcomePage::pageButton(int index) const
{
    // An index outside 0 to 2 gives null instead of reading past the array.
    return index >= 0 && index < 3 ? mButtons[index] : nullptr;
}

QPushButton* KIVWelcomePage::feedbackButton() const
{
    return mFeedback;
}

XFancyItemWidget* KIVWelcomePage::actionList() const
{
    return mActions;
}

XFancyItemWidget* KIVWelcomePage::tutorialList() const
{
    return mTutorials;
}

XFancyItemWidget* KIVWelcomePage::recentList() const
{
    return mRecent;
}

void KIVWelcomePage::show_about()
{
    // The button slots only switch the stack, because the pressed button is the one being checked.
    // Here the About button must be checked as well, so the row matches stack index 2.
    mAboutButton->setChecked(true);
    mStack->setCurrentIndex(2);
}

void KIVWelcomePage::button0_pressed()
{
    mStack->setCurrentIndex(0);
}

void KIVWelcomePage::button1_pressed()
{
    mStack->setCurrentIndex(1);
}

void KIVWelcomePage::button2_pressed()
{
    mStack->setCurrentIndex(2);
}

void KIVWelcomePage::feeback_clicked()
{
    emit send_feedback();
}

// Logs the item id and then forwards it as welcome_action. The braces end the log stream before
// the signal is emitted.
void KIVWelcomePage::welcome_pressed(int id)
{
    {
        NexaBase::Logging::Stream s = NexaBase::Logging::failure();
        if (s.init())
            s << "ddddd" << id;
    }
    emit welcome_action(id);
}
