/*
 * Builds the start page on StartPage's scaffolding: a framed panel with a logo row, three page
 * buttons over three views, and a footer. The quick start view holds two action lists and the
 * recent files list; the two action lists are registered with the main window as content
 * controllers, which fill them with actions, and the recent files list is wired to the first file
 * open controller found. The about view lists headed paragraphs. The destructor removes the two
 * action lists from the window again, so construction and destruction must both see the same
 * window.
 */
#include "Welcome/Welcome.h"

#include <ZOF/Actions/ActionVocabulary.h>
#include "Welcome/FancyControllerWidget.h"
#include "Welcome/FancyHistoryWidget.h"
#include "Contents/FileOpenController.h"
#include <ZOF/Welcome/WelcomeParts.h>
#include "Welcome/WelcomeStyle.h"
#include "Style/Style.h"
#include <ZOF/Window/ZOF.h>

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

QSpacerItem* fixedSpacer()
{
    // A 20×20 spacer that neither grows nor shrinks.
    return new QSpacerItem(20, 20, QSizePolicy::Fixed, QSizePolicy::Fixed);
}

} // namespace

Welcome::Welcome(QWidget* parent) : StartPage(parent)
{
    const Panel panel = createPanel(style_Welcome_panel, 720, 540);
    // With fixed spacers above, below, left and right, the frame keeps a 20 pixel border inside
    // the page's grid.
    panel.grid->addWidget(panel.frame, 1, 1);
    panel.grid->addItem(fixedSpacer(), 0, 1);
    panel.grid->addItem(fixedSpacer(), 2, 1);
    panel.grid->addItem(fixedSpacer(), 1, 0);
    panel.grid->addItem(fixedSpacer(), 1, 2);

    QHBoxLayout* header = addLogoRow(
        panel, QStringLiteral("zof|qb_logo_70x70.png"), QStringLiteral("zof|talvo_kiv_logo.png"));
    header->setSpacing(20);
    header->addStretch();
    // A blank label as wide as the maker logo, after a second stretch, balances the row so the
    // product logo sits centred.
    header->addWidget(WelcomeParts::imageLabel(panel.frame, QString(), 70, 70));

    const QString buttonTexts[3] = {
        QString(), QStringLiteral("Quick Start"), QStringLiteral("About")};
    // The views are built before addPages, so the action lists are already registered with the
    // window when the buttons are wired.
    QWidget* const pages[3] = {createStack0(), createStack1(), createStack2()};
    addPages(panel.layout, panel.frame, buttonTexts, QString::fromLatin1(style_Welcome_pageButton),
        pages, 0);
    // Button 0 has no text and is disabled, so the empty first view is never reached through the
    // buttons.
    mButtons[0]->setEnabled(false);

    auto* footer = new QHBoxLayout;
    footer->setContentsMargins(0, 0, 0, 10);
    // The stretch pushes the footer label to the right edge, with 20 pixels after it.
    footer->addStretch(20);
    auto* powered = new QLabel(QStringLiteral("Powered by TALVO"), panel.frame);
    powered->setStyleSheet(QString::fromLatin1(style_Welcome_footer));
    footer->addWidget(powered);
    footer->addSpacing(20);
    panel.layout->addLayout(footer);

    panel.inner->setVisible(true);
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

QWidget* Welcome::createStack0()
{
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
    // Both lists take the same action type and differ only by category, so the window splits the
    // actions between them by category.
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
    // The recent files list spans both rows in the second column.
    grid->addWidget(mHistory, 0, 1, 2, 1, Qt::AlignTop | Qt::AlignLeft);

    if (ZOF* window = ZOF::instance()) {
        // Registering them lets the window hand them their actions; without a window both lists
        // stay empty.
        window->addContentController(mActions);
        window->addContentController(mExamples);
        for (Controller* controller : window->contentControllers()) {
            if (auto* opener = dynamic_cast<FileOpenController*>(controller)) {
                // Only the first file open controller is used; it receives the path of a pressed
                // history item, and setOpener then rebuilds the tooltips for it.
                opener->addDefaultSignal(mHistory, SIGNAL(triggered(QString)));
                mHistory->setOpener(opener);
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
    const Entry entries[] = {
        {"TALVO Workbench", text_Welcome_aboutProgram}, {"Built on", text_Welcome_aboutLibraries}};
    int row = 0;
    for (const Entry& entry : entries) {
        // Each entry takes two rows and returns the next free one, e.g. rows 0 and 1 with a spacer
        // at row 2, then rows 3 and 4 with a spacer at row 5.
        row = WelcomeParts::addAboutEntry(grid, row, QStringLiteral("zof|list_bullet_arrow.png"),
            QString::fromLatin1(entry.heading), QString::fromUtf8(entry.text));
        grid->addItem(new QSpacerItem(10, 12, QSizePolicy::Minimum, QSizePolicy::Fixed), row, 1);
        ++row;
    }
    // The expanding spacer at the last row pushes the entries to the top of the view.
    grid->addItem(new QSpacerItem(10, 10, QSizePolicy::Minimum, QSizePolicy::Expanding), row, 1);
    return view;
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

void Welcome::welcome_pressed(int index)
{
    emit welcome_action(index);
}
