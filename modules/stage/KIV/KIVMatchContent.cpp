/*
 * Builds the subgraph match page and keeps its status lines and action states current. The
 * constructor makes two tabs that cannot be split, creates their actions from the spec tables,
 * adds the select and open buttons, puts the pattern, filter and status frames below each tab, and
 * then creates the drawing components. updateSideStatus derives one side's status line and action
 * states from several inputs: whether the side has a current view and source, the current pair's
 * match record, the side's filter index and pattern, and both selections. switch_selection_filters
 * moves the two filter frames between the tabs, and mSwitched records where they currently are.
 */
#include "KIVMatchContent.h"

#include "CSRMLCompoundHighlighter2.h"
#include "CSRMLContentView.h"
#include "CSRMLHitNumberDrawer.h"
#include "CSRMLLabelDrawer.h"
#include "CSRMLSpecialHydrogenVisible2.h"
#include "CSRMLSubgraphHighlighter.h"
#include "KIVActionVocabulary.h"
#include "KIVColorTable.h"
#include "KIVFilterPatternWidget.h"
#include "KIVFilterWidget.h"
#include "KIVStatusWidget.h"

#include "Action.h"
#include "ActionVocabulary.h"
#include "Adapters/FileOpenDialogSignalAdapter.h"
#include "Adapters/FileOpenSignalAdapter.h"
#include "Adapters/MessageChannels.h"
#include "Adapters/VoidSlotAdapter.h"
#include "Contents/CompoundContentView.h"
#include "Contents/TabContent.h"
#include "Controllers/FileOpenPushButtonController.h"
#include "Controllers/PushButtonController.h"
#include "FileOpenAction.h"
#include "ZOF.h"

#include <Talvo/Source.h>

#include <QComboBox>
#include <QMetaObject>

#include <boost/make_shared.hpp>

namespace {

// One row of an action table. text is stored on textChannel. Rows with startPage set get global
// scope and keep their default enabled state; every other row starts disabled until
// updateSideStatus enables it.
struct ActionSpec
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
const ActionSpec kPageActions[] = {
    {ActionType::SAVE_ACTION, KIVActionCategory::COMPOUNDS, SLOT(slot_save_compounds()),
        "Save Structures As ...", Channel::LABEL, false},
    {ActionType::SAVE_ACTION, KIVActionCategory::COMPOUND_LABELS, SLOT(slot_save_compound_labels()),
        "Save Structure Names As ...", Channel::LABEL, false},
    {ActionType::SAVE_ACTION, KIVActionCategory::SUBGRAPH_LABELS, SLOT(slot_save_subgraph_labels()),
        "Save Subgraph Names As ...", Channel::LABEL, false},
    {ActionType::WELCOME_ACTION, ActionCategory::EXAMPLE, SLOT(open_example()),
        "Open Example Files for Subgraph Match", Channel::LABEL, true},
    {ActionType::WELCOME_ACTION, ActionCategory::EXAMPLE, SLOT(open_help()),
        "Open KIV Tutorial (PDF)", Channel::LABEL, true},
    {ActionType::WELCOME_ACTION, ActionCategory::ACTION, SLOT(welcome_open_csrml()),
        "Open Subgraph File in Subgraph Match", Channel::LABEL, true},
    {ActionType::WELCOME_ACTION, ActionCategory::ACTION, SLOT(welcome_open_comp()),
        "Open Structure File in Subgraph Match", Channel::LABEL, true},
};

// Selection actions of the subgraph tab. The category is empty and the text goes to the tooltip
// channel, not the label.
const ActionSpec kSubgraphSelectActions[] = {
    {ActionType::SELECT_ALL, "", SLOT(slot_select_all_subgraphs()), "Select All Subgraphs",
        Channel::TOOLTIP, false},
    {ActionType::SELECT_NONE, "", SLOT(slot_select_non_subgraphs()), "Unselect All Subgraphs",
        Channel::TOOLTIP, false},
    {ActionType::SELECT_INVERT, "", SLOT(slot_select_inv_subgraphs()), "Invert Subgraph Selection",
        Channel::TOOLTIP, false},
};

const ActionSpec kCompoundSelectActions[] = {
    {ActionType::SELECT_ALL, "", SLOT(slot_select_all_compounds()), "Select All Compounds",
        Channel::TOOLTIP, false},
    {ActionType::SELECT_NONE, "", SLOT(slot_select_non_compounds()), "Unselect All Compounds",
        Channel::TOOLTIP, false},
    {ActionType::SELECT_INVERT, "", SLOT(slot_select_inv_compounds()), "Invert Compound Selection",
        Channel::TOOLTIP, false},
};

// Parallel to kSelectIcons: buildControllers picks entry i % 3 from both, so the two arrays must
// list the same three actions in the same order.
const char* const kSelectTypes[] = {
    ActionType::SELECT_ALL, ActionType::SELECT_NONE, ActionType::SELECT_INVERT};
const char* const kSelectIcons[] = {
    "zof|select_all.svg", "zof|select_none.svg", "zof|select_invert.svg"};

// Lets updateSideStatus pass the results of its action lookups without checking them; a null
// pointer is skipped.
void enableAction(Action* action, bool enabled)
{
    if (action)
        action->setData<bool>(enabled, Channel::ENABLED);
}

} // namespace

// The order of steps matters here. The tabs must exist before buildActions, buildControllers and
// buildFrames, because all three attach actions, buttons and frames to them.
KIVMatchContent::KIVMatchContent(QWidget* parent)
    : SplitContent(parent),
      mSubgraphTab(nullptr),
      mCompoundTab(nullptr),
      mCurrentSubgraphView(nullptr),
      mCurrentCompoundView(nullptr),
      mCompoundSelectedKey(nullptr),
      mSubgraphSelectedKey(nullptr),
      mCompoundLabelKey(nullptr),
      mSubgraphLabelKey(nullptr),
      mSubgraphFilter(nullptr),
      mCompoundFilter(nullptr),
      mSubgraphPattern(nullptr),
      mCompoundPattern(nullptr),
      mSubgraphStatus(nullptr),
      mCompoundStatus(nullptr),
      mSwitched(false)
{
    setContentLabel(QStringLiteral("Subgraph\nMatch"));
    setAcceptDrops(true);

    mSubgraphTab = new TabContent(this);
    mCompoundTab = new TabContent(this);
    mCompoundTab->setContentLabel(QStringLiteral("Structure View"));
    mSubgraphTab->setContentLabel(QStringLiteral("Subgraph View"));
    mCompoundTab->setSplitable(false);
    mSubgraphTab->setSplitable(false);

    buildActions();
    buildControllers();
    buildFrames();

    addContent(mSubgraphTab);
    addContent(mCompoundTab);

    // Must come before buildComponents, which hands mColors to both highlighters.
    mColors = colorTable();
    buildComponents();

    connect(mSubgraphTab, SIGNAL(activatedChildContent(Content*)), this,
        SLOT(csrmlContentActivated(Content*)));
    connect(mCompoundTab, SIGNAL(activatedChildContent(Content*)), this,
        SLOT(compContentActivated(Content*)));
    connect(mSubgraphTab, SIGNAL(removedChildContent(Content*)), this,
        SLOT(csrmlContentRemoved(Content*)));
    connect(mCompoundTab, SIGNAL(removedChildContent(Content*)), this,
        SLOT(compContentRemoved(Content*)));

    // Starting with mSwitched false, this moves the subgraph filter frame into the structure tab
    // and the structure filter frame into the subgraph tab, and leaves mSwitched true.
    switch_selection_filters();
}

KIVMatchContent::~KIVMatchContent()
{
    // The views go with the tabs; unbind the record pointers first, so that
    // no component keeps one into the records released here.
    mMatches.clear();
}

void KIVMatchContent::bindTrigger(Action* action, const char* slot)
{
    // Slots of the saving, clipboard and help side are bound once the page
    // has them; the action exists either way.
    const QByteArray signature = QMetaObject::normalizedSignature(slot + 1);
    // slot + 1 drops the leading code character that SLOT() adds, so the lookup uses the bare
    // normalized signature. When the page has no such slot, the action is still created but gets
    // no trigger adapter.
    if (metaObject()->indexOfSlot(signature.constData()) < 0)
        return;
    action->messageReceiver().addSlotAdapter(new VoidSlotAdapter, this, slot, Channel::TRIGGER);
}

// The page table goes to the page itself. Each selection table goes to its own tab, so the same
// action types exist once per side and are found through the tab.
void KIVMatchContent::buildActions()
{
    const auto make = [this](const ActionSpec& row, Content* owner) {
        auto* action =
            new Action(QString::fromLatin1(row.type), QString::fromLatin1(row.category), this);
        bindTrigger(action, row.slot);
        action->setData<QString>(QString::fromLatin1(row.text), row.textChannel);
        // Start-page entries are reachable while another page is active. The page's own actions
        // start off, and updateSideStatus switches them on.
        if (row.startPage)
            action->setScope(Action::ScopeGlobal);
        else
            action->setData<bool>(false, Channel::ENABLED);
        owner->addContentAction(action);
    };
    for (const ActionSpec& row : kPageActions)
        make(row, this);
    for (const ActionSpec& row : kSubgraphSelectActions)
        make(row, mSubgraphTab);
    for (const ActionSpec& row : kCompoundSelectActions)
        make(row, mCompoundTab);
}

// Six buttons: i = 0..2 go into the subgraph tab and i = 3..5 into the structure tab. In both tabs
// i % 3 selects all, none and invert, in that order of creation.
void KIVMatchContent::buildControllers()
{
    for (int i = 0; i < 6; ++i) {
        auto* button = new PushButtonController(this);
        button->setLocal(true);
        button->setActionType(QString::fromLatin1(kSelectTypes[i % 3]));
        button->setZOFIcon(QString::fromLatin1(kSelectIcons[i % 3]), 16, 20);
        TabContent* tab = i < 3 ? mSubgraphTab : mCompoundTab;
        tab->addContentControllerWidget(
            button, TabContent::BarRight, true, true, TabContent::Prepend);
    }

    // The two plus buttons are kept past this loop, because their message senders are bound to the
    // start-page signals below.
    FileOpenPushButtonController* plus[2];
    for (int i = 0; i < 2; ++i) {
        plus[i] = new FileOpenPushButtonController(this);
        plus[i]->setIconSize(QSize(16, 20));
        plus[i]->setIcon(ZOF::qicon(QStringLiteral("zof|tab_plus.svg")));
        plus[i]->setLocal(true);
        (i == 0 ? mSubgraphTab : mCompoundTab)
            ->addContentControllerWidget(
                plus[i], TabContent::RightOfTabs, true, true, TabContent::Append);
    }

    // Each tab gets a labelled open button. It is passed to setVoid and also registered as one of
    // the tab's controllers.
    const QString voidTexts[] = {
        QStringLiteral("Open Subgraph File ..."), QStringLiteral("Open Structure File ...")};
    for (int i = 0; i < 2; ++i) {
        TabContent* tab = i == 0 ? mSubgraphTab : mCompoundTab;
        auto* open = new FileOpenPushButtonController(tab);
        open->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Maximum);
        open->setText(voidTexts[i]);
        open->setLocal(true);
        tab->setVoid(open);
        tab->addContentController(open);
    }

    // The start page's "open" entries open the matching tab's file dialog.
    MessageSender& subgraphSender = plus[0]->messageSender();
    MessageSender& compoundSender = plus[1]->messageSender();
    subgraphSender.addSignalAdapter(
        new FileOpenDialogSignalAdapter(subgraphSender, Channel::TRIGGER), this,
        SIGNAL(welcome_open_csrml_signal()));
    compoundSender.addSignalAdapter(
        new FileOpenDialogSignalAdapter(compoundSender, Channel::TRIGGER), this,
        SIGNAL(welcome_open_comp_signal()));
    // The example signals carry a file path, so these adapters are bound to the QString signals.
    // The dialog adapters above use the argument-less ones.
    subgraphSender.addSignalAdapter(new FileOpenSignalAdapter(subgraphSender, Channel::TRIGGER),
        this, SIGNAL(welcome_open_csrml_example_signal(QString)));
    compoundSender.addSignalAdapter(new FileOpenSignalAdapter(compoundSender, Channel::TRIGGER),
        this, SIGNAL(welcome_open_comp_example_signal(QString)));

    // Each file-open action is added to both its tab and the page, so it can be found from either.
    // The category tells the subgraph action from the structure action.
    FileOpenAction* openCsrml =
        CSRMLContentView::createFileOpenAction(this, SLOT(openCSRMLFile(QString)));
    openCsrml->setCategory(QString::fromLatin1(KIVActionCategory::CSRML));
    mSubgraphTab->addContentAction(openCsrml);
    addContentAction(openCsrml);
    FileOpenAction* openComp =
        CompoundContentView::createFileOpenAction(this, SLOT(openCompFile(QString)));
    openComp->setCategory(QString::fromLatin1(KIVActionCategory::COMP));
    mCompoundTab->addContentAction(openComp);
    addContentAction(openComp);
}

// Each tab gets, in this order, pattern, filter and status frames below its pages.
// switch_selection_filters later reinserts the filter frames directly before the status frames,
// which keeps the same order within each tab.
void KIVMatchContent::buildFrames()
{
    const auto below = [](TabContent* tab, QWidget* frame) {
        tab->addContentControllerWidget(
            frame, TabContent::BelowPages, true, true, TabContent::Append);
    };
    mSubgraphPattern = new KIVFilterPatternWidget(
        mSubgraphTab, QStringLiteral("Subgraph"), this, SLOT(subgraph_pattern_changed(QString)));
    below(mSubgraphTab, mSubgraphPattern);
    mCompoundPattern = new KIVFilterPatternWidget(
        mCompoundTab, QStringLiteral("Structure"), this, SLOT(compound_pattern_changed(QString)));
    below(mCompoundTab, mCompoundPattern);

    mSubgraphFilter =
        new KIVFilterWidget(mSubgraphTab, QStringLiteral("Subgraph"), QStringLiteral("Structure"),
            this, SLOT(subgraph_filter_changed(int)), SLOT(switch_selection_filters()));
    // The initial filter choices differ by side: 5 for subgraphs and 1 for structures. Indices
    // below 4 filter by the other side's selection (see subgraphsFilteredByCompoundSelection).
    mSubgraphFilter->setFilter(5);
    below(mSubgraphTab, mSubgraphFilter);
    mCompoundFilter =
        new KIVFilterWidget(mCompoundTab, QStringLiteral("Structure"), QStringLiteral("Subgraph"),
            this, SLOT(compound_filter_changed(int)), SLOT(switch_selection_filters()));
    mCompoundFilter->setFilter(1);
    below(mCompoundTab, mCompoundFilter);

    mSubgraphStatus =
        new KIVStatusWidget(mSubgraphTab, QStringLiteral("Subgraph"), QStringLiteral("Structure"));
    below(mSubgraphTab, mSubgraphStatus);
    mCompoundStatus =
        new KIVStatusWidget(mCompoundTab, QStringLiteral("Structure"), QStringLiteral("Subgraph"));
    below(mCompoundTab, mCompoundStatus);
}

// Each side gets its own hit-number drawer and its own label drawer. Only the two highlighters
// receive the colour table.
void KIVMatchContent::buildComponents()
{
    mHydrogenRule = boost::make_shared<Graphics::CSRMLSpecialHydrogenVisible2>();
    mSubgraphHighlighter = boost::make_shared<Graphics::CSRMLSubgraphHighlighter>();
    mCompoundHighlighter = boost::make_shared<Graphics::CSRMLCompoundHighlighter2>();
    mCompoundHighlighter->setColors(mColors);
    mSubgraphHighlighter->setColors(mColors);
    mSubgraphHitNumbers = boost::make_shared<Graphics::CSRMLHitNumberDrawer>();
    mCompoundHitNumbers = boost::make_shared<Graphics::CSRMLHitNumberDrawer>();
    mCompoundLabels = boost::make_shared<Graphics::CSRMLLabelDrawer>();
    mSubgraphLabels = boost::make_shared<Graphics::CSRMLLabelDrawer>();
}

std::vector<QColor> KIVMatchContent::colorTable()
{
    return KIVColorTable::colors();
}

// A side counts as valid only with both a current view and a non-null source. This gates every
// status and action update on that side.
bool KIVMatchContent::currentSubgraphSourceValid() const
{
    return mCurrentSubgraphView && mCurrentSubgraphSource && mCurrentSubgraphSource.use_count() > 0;
}

bool KIVMatchContent::currentCompoundSourceValid() const
{
    return mCurrentCompoundView && mCurrentCompoundSource && mCurrentCompoundSource.use_count() > 0;
}

// Combo indices 0 to 3 filter the subgraphs by the structure selection; index 4 and above do not.
bool KIVMatchContent::subgraphsFilteredByCompoundSelection() const
{
    return mSubgraphFilter->comboBox()->currentIndex() < 4;
}

bool KIVMatchContent::compoundsFilteredBySubgraphSelection() const
{
    return mCompoundFilter->comboBox()->currentIndex() < 4;
}

// Looks up the record in two steps, first by the subgraph view and then by the structure view. A
// missing pair gives null rather than creating an entry. The pointer points into a std::map node,
// so it stays valid until that entry is erased.
KIVMatchContent::Matches* KIVMatchContent::currentMatches()
{
    if (!mCurrentSubgraphView || !mCurrentCompoundView)
        return nullptr;
    auto outer = mMatches.find(mCurrentSubgraphView);
    if (outer == mMatches.end())
        return nullptr;
    auto inner = outer->second.find(mCurrentCompoundView);
    return inner == outer->second.end() ? nullptr : &inner->second;
}

// Works on one side at a time, picking that side's tab, status frame, source, filter, pattern and
// selection. The subgraph side has one save action (names); the structure side has two (structures
// and names).
void KIVMatchContent::updateSideStatus(bool subgraphSide)
{
    TabContent* tab = subgraphSide ? mSubgraphTab : mCompoundTab;
    KIVStatusWidget* status = subgraphSide ? mSubgraphStatus : mCompoundStatus;
    const bool valid = subgraphSide ? currentSubgraphSourceValid() : currentCompoundSourceValid();
    const Talvo::SharedSource& source =
        subgraphSide ? mCurrentSubgraphSource : mCurrentCompoundSource;
    Action* all = tab->action(QString::fromLatin1(ActionType::SELECT_ALL), false);
    Action* none = tab->action(QString::fromLatin1(ActionType::SELECT_NONE), false);
    Action* invert = tab->action(QString::fromLatin1(ActionType::SELECT_INVERT), false);
    const QString save = QString::fromLatin1(ActionType::SAVE_ACTION);
    std::vector<Action*> saves;
    if (subgraphSide) {
        saves.push_back(
            action(save, QString::fromLatin1(KIVActionCategory::SUBGRAPH_LABELS), false));
    } else {
        saves.push_back(action(save, QString::fromLatin1(KIVActionCategory::COMPOUNDS), false));
        saves.push_back(
            action(save, QString::fromLatin1(KIVActionCategory::COMPOUND_LABELS), false));
    }
    // Without a valid side the status reads all zeros, and every selection and save action of that
    // side is switched off.
    if (!valid) {
        status->setStatus(0, 0, 0, 0);
        for (Action* a : {all, none, invert})
            enableAction(a, false);
        for (Action* a : saves)
            enableAction(a, false);
        return;
    }
    const bool otherValid =
        subgraphSide ? currentCompoundSourceValid() : currentSubgraphSourceValid();
    const Matches* record = currentMatches();
    // The coverage value has three cases. It stays -1 while the other side has no valid source; it
    // is 0 when both sides are valid but the pair has no record yet; otherwise it is the record's
    // matched count for this side.
    int coverage = -1;
    if (otherValid)
        coverage =
            record ? (subgraphSide ? record->matchedSubgraphs : record->matchedStructures) : 0;
    const KIVFilterWidget* filter = subgraphSide ? mSubgraphFilter : mCompoundFilter;
    const KIVFilterPatternWidget* pattern = subgraphSide ? mSubgraphPattern : mCompoundPattern;
    const IdSet& otherSelection = subgraphSide ? mSelectedCompounds : mSelectedSubgraphs;
    const IdSet& ownSelection = subgraphSide ? mSelectedSubgraphs : mSelectedCompounds;
    // A non-empty pattern always counts as filtered. Otherwise the side counts as filtered when
    // the combo index is anything but 4 and the other side has a selection.
    const bool filtered = (filter->comboBox()->currentIndex() != 4 && !otherSelection.empty()) ||
        !pattern->pattern().isEmpty();
    // shown is the filtered view's size and base_size the full record count. For example, 200
    // records filtered to 50 with 10 selected gives setStatus(200, 10, 50, coverage). Select-all
    // is then on because 10 < 50, none is on, and save is on because 50 is not 0. Without
    // filtering, -1 is passed in place of 50.
    const int shown = int(source->size());
    const int selected = int(ownSelection.size());
    status->setStatus(int(source->base_size()), selected, filtered ? shown : -1, coverage);
    enableAction(all, selected < shown);
    enableAction(none, selected != 0);
    enableAction(invert, true);
    for (Action* a : saves)
        enableAction(a, shown != 0);
}

// The two sides are computed independently; neither call changes the state the other reads.
void KIVMatchContent::updateStatus()
{
    updateSideStatus(true);
    updateSideStatus(false);
}

// mSwitched must match where the frames currently are. The two removals assume a is in the
// subgraph tab and b in the structure tab; the flag flip makes the next call move both frames
// back.
void KIVMatchContent::switch_selection_filters()
{
    KIVFilterWidget* a = mSwitched ? mCompoundFilter : mSubgraphFilter;
    KIVFilterWidget* b = mSwitched ? mSubgraphFilter : mCompoundFilter;
    mSubgraphTab->removeContentControllerWidget(a);
    mCompoundTab->removeContentControllerWidget(b);
    mSubgraphTab->addContentControllerWidgetBefore(b, mSubgraphStatus, true, true);
    mCompoundTab->addContentControllerWidgetBefore(a, mCompoundStatus, true, true);
    mSwitched = !mSwitched;
}
