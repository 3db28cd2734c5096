/*
 * Assembles the start page from StartPage helpers. createPanel yields the framed panel, the logo
 * row goes on top, addPages stacks the three views under their buttons, and the feedback row
 * closes the panel. The quick start view is built inside the constructor and stores its three
 * lists in members, so the accessors return them from construction on. Action and tutorial presses
 * go through welcome_pressed. The recent-files list is created but not connected here.
 */
#include "widgets/KIVWelcomePage.h"

#include "widgets/KIVWelcomePageStyle.h"
#include "widgets/XFancyItemWidget.h"
#include <ZOF/Welcome/WelcomeParts.h>
#include <ZOF/Window/ZOF.h>

#include <NexaBase/Logging.h>

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

KIVWelcomePage::KIVWelcomePage(QWidget* parent) : StartPage(parent)
{
    const Panel panel = createPanel(style_KIVWelcomePage_panel, 660, 495);
    panel.grid->addWidget(panel.frame, 0, 0, Qt::AlignCenter);
    addLogoRow(
        panel, QStringLiteral("kiv|qb_logo_70x70.png"), QStringLiteral("kiv|talvo_kiv_logo.png"));

    // Buttons and views pair by position: Tasks, Quick Start, About.
    const QString texts[3] = {
        QStringLiteral("Tasks"), QStringLiteral("Quick Start"), QStringLiteral("About")};
    // The views are created without a parent and are placed only by addPages.
    QWidget* const pages[3] = {createTasksView(), createQuickStartView(), createAboutView()};
    addPages(panel.layout, panel.frame, texts, QString::fromLatin1(style_KIVWelcomePage_pageButton),
        pages, 1);

    auto* feedbackRow = new QHBoxLayout;
    feedbackRow->setContentsMargins(20, 0, 20, 10);
    feedbackRow->addWidget(
        WelcomeParts::captionLabel(QStringLiteral("Help us improve KIV"), panel.frame));
    // The button is parented to the panel frame and never takes focus, so it behaves like a link.
    mFeedback = new QPushButton(ZOF::qicon(QStringLiteral("kiv|list_bullet_arrow.png")),
        QStringLiteral("Send Feedback"), panel.frame);
    mFeedback->setStyleSheet(QString::fromLatin1(style_KIVWelcomePage_feedback));
    mFeedback->setCursor(Qt::PointingHandCursor);
    mFeedback->setFocusPolicy(Qt::NoFocus);
    feedbackRow->addWidget(mFeedback);
    feedbackRow->addStretch();
    panel.layout->addLayout(feedbackRow);

    connect(mFeedback, SIGNAL(clicked()), this, SLOT(feeback_clicked()));
}

QWidget* KIVWelcomePage::createTasksView()
{
    // The Tasks view is an empty widget.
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
    // Ids 1 to 4 mark actions and ids 5 to 7 mark tutorials; both lists report through
    // welcome_pressed. Items with an empty description show only a plain title.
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
    // The recent item shows the file name as its title and the full path as its description, which
    // also makes the title heavier.
    mRecent->addItem(QStringLiteral("csrml-examples.xml"),
        QStringLiteral("/usr/share/talvo/help/csrml-examples.xml"), 1);
    // Spans both rows of the second column, beside actions and tutorials. The stretch on row 2
    // keeps all three lists at the top.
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
    // Captions are decoded as Latin-1 and texts as UTF-8 below; the texts may hold HTML links.
    const Entry entries[] = {{"Subgraph Match", text_KIVWelcomePage_aboutModule},
        {"The TALVO workbench", text_KIVWelcomePage_aboutFamily},
        {"Who builds it", text_KIVWelcomePage_aboutMaker}};
    int row = 0;
    // addAboutEntry returns the next free row, so the entries stack in array order.
    for (const Entry& entry : entries)
        row = WelcomeParts::addAboutEntry(grid, row, QStringLiteral("kiv|list_bullet_arrow.png"),
            QString::fromLatin1(entry.caption), QString::fromUtf8(entry.text));
    // The stretch row under the last entry pushes the entries to the top.
    grid->setRowStretch(row, 1);
    return view;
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

void KIVWelcomePage::welcome_pressed(int id)
{
    {
        // The stream sits in its own block, so it ends before the signal goes out. It writes only
        // when init() returns true.
        NexaBase::Logging::Stream s = NexaBase::Logging::failure();
        if (s.init())
            s << "ddddd" << id;
    }
    // Emitted whether or not anything was logged.
    emit welcome_action(id);
}
