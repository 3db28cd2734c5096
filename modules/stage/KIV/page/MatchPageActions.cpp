/*
 * Creates the match page's actions and the buttons that trigger them. buildActions turns the
 * ActionRow tables into framework actions, each connected to its page slot when the page has that
 * slot. buildControllers adds the select buttons, the plus and empty-tab open buttons, routes the
 * start page's open signals to the plus buttons, and registers the file-open actions on both tabs
 * and the page. saveAction finds a save action again by its category.
 */
#include "page/MatchPageActions.h"

#include "page/CSRMLContentView.h"
#include "page/KIVActionVocabulary.h"

#include <ZOF/Actions/Action.h>
#include <ZOF/Actions/ActionVocabulary.h>
#include <ZOF/Contents/FileOpenDialogSignalAdapter.h>
#include <ZOF/Contents/FileOpenSignalAdapter.h>
#include <ZOF/Adapters/MessageChannels.h>
#include <ZOF/Adapters/VoidSlotAdapter.h>
#include <ZOF/Contents/CompoundContentView.h>
#include <ZOF/Contents/SplitContent.h>
#include <ZOF/Contents/TabContent.h>
#include <ZOF/Contents/FileOpenPushButtonController.h>
#include <ZOF/Controllers/PushButtonController.h>
#include <ZOF/Actions/FileOpenAction.h>
#include <ZOF/Window/ZOF.h>

#include <QMetaObject>

namespace {

// One action to create. slot is a SLOT() string, textChannel is the channel the text goes on, and
// startPage makes the action global instead of starting it disabled.
struct ActionRow
{
    const char* type;
    const char* category;
    const char* slot;
    const char* text;
    int textChannel;
    bool startPage;
};

// The page's own actions: saving (off until a side has records) and the
// start page's entries (offered while another page is active).
const ActionRow PageActions[] = {
    {ActionType::SAVE_ACTION, KIVActionCategory::COMPOUNDS, SLOT(slot_save_compounds()),
        "Save Structures As ...", Channel::Label, false},
    {ActionType::SAVE_ACTION, KIVActionCategory::COMPOUND_LABELS, SLOT(slot_save_compound_labels()),
        "Save Structure Names As ...", Channel::Label, false},
    {ActionType::SAVE_ACTION, KIVActionCategory::SUBGRAPH_LABELS, SLOT(slot_save_subgraph_labels()),
        "Save Subgraph Names As ...", Channel::Label, false},
    {ActionType::WELCOME_ACTION, ActionCategory::EXAMPLE, SLOT(open_example()),
        "Open Example Files for Subgraph Match", Channel::Label, true},
    {ActionType::WELCOME_ACTION, ActionCategory::EXAMPLE, SLOT(open_help()),
        "Open KIV Tutorial (PDF)", Channel::Label, true},
    {ActionType::WELCOME_ACTION, ActionCategory::ACTION, SLOT(welcome_open_csrml()),
        "Open Subgraph File in Subgraph Match", Channel::Label, true},
    {ActionType::WELCOME_ACTION, ActionCategory::ACTION, SLOT(welcome_open_comp()),
        "Open Structure File in Subgraph Match", Channel::Label, true},
};

// The select rows have no category and put their text on the tooltip channel; the compound table
// mirrors this one row for row.
const ActionRow SubgraphSelectActions[] = {
    {ActionType::SELECT_ALL, "", SLOT(slot_select_all_subgraphs()), "Select All Subgraphs",
        Channel::Tooltip, false},
    {ActionType::SELECT_NONE, "", SLOT(slot_select_non_subgraphs()), "Unselect All Subgraphs",
        Channel::Tooltip, false},
    {ActionType::SELECT_INVERT, "", SLOT(slot_select_inv_subgraphs()), "Invert Subgraph Selection",
        Channel::Tooltip, false},
};

const ActionRow CompoundSelectActions[] = {
    {ActionType::SELECT_ALL, "", SLOT(slot_select_all_compounds()), "Select All Compounds",
        Channel::Tooltip, false},
    {ActionType::SELECT_NONE, "", SLOT(slot_select_non_compounds()), "Unselect All Compounds",
        Channel::Tooltip, false},
    {ActionType::SELECT_INVERT, "", SLOT(slot_select_inv_compounds()), "Invert Compound Selection",
        Channel::Tooltip, false},
};

// SelectTypes and SelectIcons are indexed together with i % 3, so each type pairs with the icon at
// the same position.
const char* const SelectTypes[] = {
    ActionType::SELECT_ALL, ActionType::SELECT_NONE, ActionType::SELECT_INVERT};
const char* const SelectIcons[] = {
    "zof|select_all.svg", "zof|select_none.svg", "zof|select_invert.svg"};

// Files a trigger adapter for the slot when the page has it; the action
// exists either way.
void bindTrigger(SplitContent& page, Action* action, const char* slot)
{
    // SLOT() puts a code character before the signature; slot + 1 skips it so the normalized name
    // can be looked up in the page's meta-object.
    const QByteArray signature = QMetaObject::normalizedSignature(slot + 1);
    // When the slot is missing, the action is kept without a trigger adapter and no error is
    // raised.
    if (page.metaObject()->indexOfSlot(signature.constData()) < 0)
        return;
    action->messageReceiver().addSlotAdapter(new VoidSlotAdapter, &page, slot, Channel::Trigger);
}

} // namespace

void MatchPageActions::buildActions(
    SplitContent& page, TabContent& subgraphTab, TabContent& compoundTab)
{
    // Every action is parented to the page for Qt ownership but listed as a content action of
    // owner, which is the page or one of the tabs.
    const auto make = [&page](const ActionRow& row, Content& owner) {
        auto* action =
            new Action(QString::fromLatin1(row.type), QString::fromLatin1(row.category), &page);
        bindTrigger(page, action, row.slot);
        action->setData<QString>(QString::fromLatin1(row.text), row.textChannel);
        // Start-page entries get global scope and are never disabled here; all other actions start
        // disabled.
        if (row.startPage)
            action->setScope(Action::ScopeGlobal);
        else
            action->setData<bool>(false, Channel::Enabled);
        owner.addContentAction(action);
    };
    for (const ActionRow& row : PageActions)
        make(row, page);
    for (const ActionRow& row : SubgraphSelectActions)
        make(row, subgraphTab);
    for (const ActionRow& row : CompoundSelectActions)
        make(row, compoundTab);
}

void MatchPageActions::buildControllers(
    SplitContent& page, TabContent& subgraphTab, TabContent& compoundTab)
{
    // Six buttons: i 0 to 2 go on the subgraph tab and 3 to 5 on the compound tab. For example, i
    // = 4 gives SELECT_NONE with select_none.svg on the compound tab.
    for (int i = 0; i < 6; ++i) {
        auto* button = new PushButtonController(&page);
        button->setLocal(true);
        button->setActionType(QString::fromLatin1(SelectTypes[i % 3]));
        button->setZOFIcon(QString::fromLatin1(SelectIcons[i % 3]), 16, 20);
        TabContent& tab = i < 3 ? subgraphTab : compoundTab;
        tab.addContentControllerWidget(
            button, TabContent::BarRight, true, true, TabContent::Prepend);
    }

    // plus[0] belongs to the subgraph tab and plus[1] to the compound tab; the signal wiring below
    // relies on this order.
    FileOpenPushButtonController* plus[2];
    for (int i = 0; i < 2; ++i) {
        plus[i] = new FileOpenPushButtonController(&page);
        plus[i]->setIconSize(QSize(16, 20));
        plus[i]->setIcon(ZOF::qicon(QStringLiteral("zof|tab_plus.svg")));
        plus[i]->setLocal(true);
        (i == 0 ? subgraphTab : compoundTab)
            .addContentControllerWidget(
                plus[i], TabContent::RightOfTabs, true, true, TabContent::Append);
    }

    const QString voidTexts[] = {
        QStringLiteral("Open Subgraph File ..."), QStringLiteral("Open Structure File ...")};
    for (int i = 0; i < 2; ++i) {
        TabContent& tab = i == 0 ? subgraphTab : compoundTab;
        // Unlike the other buttons, this one is parented to its tab, made the tab's void widget
        // and registered as its content controller.
        auto* open = new FileOpenPushButtonController(&tab);
        open->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Maximum);
        open->setText(voidTexts[i]);
        open->setLocal(true);
        tab.setVoid(open);
        tab.addContentController(open);
    }

    // The start page's "open" entries open the matching tab's file dialog.
    MessageSender& subgraphSender = plus[0]->messageSender();
    MessageSender& compoundSender = plus[1]->messageSender();
    // The start page's open signals reach the plus buttons' senders through dialog adapters on the
    // trigger channel. The example signals carry a path and go through FileOpenSignalAdapter on
    // the same senders.
    subgraphSender.addSignalAdapter(
        new FileOpenDialogSignalAdapter(subgraphSender, Channel::Trigger), &page,
        SIGNAL(welcome_open_csrml_signal()));
    compoundSender.addSignalAdapter(
        new FileOpenDialogSignalAdapter(compoundSender, Channel::Trigger), &page,
        SIGNAL(welcome_open_comp_signal()));
    subgraphSender.addSignalAdapter(new FileOpenSignalAdapter(subgraphSender, Channel::Trigger),
        &page, SIGNAL(welcome_open_csrml_example_signal(QString)));
    compoundSender.addSignalAdapter(new FileOpenSignalAdapter(compoundSender, Channel::Trigger),
        &page, SIGNAL(welcome_open_comp_example_signal(QString)));

    // Each file-open action is added to its tab and to the page, and its category tells the two
    // open actions apart.
    FileOpenAction* openCsrml =
        CSRMLContentView::createFileOpenAction(&page, SLOT(openCSRMLFile(QString)));
    openCsrml->setCategory(QString::fromLatin1(KIVActionCategory::CSRML));
    subgraphTab.addContentAction(openCsrml);
    page.addContentAction(openCsrml);
    FileOpenAction* openComp =
        CompoundContentView::createFileOpenAction(&page, SLOT(openCompFile(QString)));
    openComp->setCategory(QString::fromLatin1(KIVActionCategory::COMP));
    compoundTab.addContentAction(openComp);
    page.addContentAction(openComp);
}

Action* MatchPageActions::saveAction(const SplitContent& page, const char* category)
{
    // The category must be one of the save rows' categories in PageActions, since only those rows
    // create SAVE_ACTION actions.
    return page.action(
        QString::fromLatin1(ActionType::SAVE_ACTION), QString::fromLatin1(category), false);
}
