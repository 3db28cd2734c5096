#include "page/KIVMatchContent.h"

#include "components/CSRMLCompoundHighlighter2.h"
#include "page/CSRMLContentView.h"
#include "components/CSRMLSpecialHydrogenVisible2.h"
#include "components/CSRMLSubgraphHighlighter.h"
#include "page/KIVActionVocabulary.h"
#include "components/KIVColorTable.h"
#include "widgets/KIVFilterPatternWidget.h"
#include "widgets/KIVFilterWidget.h"
#include "page/KIVSave.h"
#include "widgets/KIVStatusWidget.h"
#include "page/MatchSide.h"

#include <ZOF/Action.h>
#include <ZOF/ActionVocabulary.h>
#include <ZOF/Adapters/FileOpenDialogSignalAdapter.h>
#include <ZOF/Adapters/FileOpenSignalAdapter.h>
#include <ZOF/Adapters/MessageChannels.h>
#include <ZOF/Adapters/VoidSlotAdapter.h>
#include <ZOF/Contents/CompoundContentView.h>
#include <ZOF/Contents/TabContent.h>
#include <ZOF/Controllers/FileOpenPushButtonController.h>
#include <ZOF/Controllers/PushButtonController.h>
#include <ZOF/FileOpenAction.h>
#include <ZOF/ZOF.h>

#include <Talvo/Source.h>

#include <QMetaObject>

#include <boost/make_shared.hpp>

namespace {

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

const char* const SelectTypes[] = {
    ActionType::SELECT_ALL, ActionType::SELECT_NONE, ActionType::SELECT_INVERT};
const char* const SelectIcons[] = {
    "zof|select_all.svg", "zof|select_none.svg", "zof|select_invert.svg"};

std::string subgraphLabel(const Talvo::Source* source, int position, LabelKey)
{
    return KIVSave::subgraphLabel(source, position);
}

} // namespace

KIVMatchContent::KIVMatchContent(QWidget* parent)
    : SplitContent(parent), mSubgraphTab(nullptr), mCompoundTab(nullptr), mSwitched(false)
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
    mColors = colorTable();
    buildComponents();
    buildSides();

    addContent(mSubgraphTab);
    addContent(mCompoundTab);

    connect(mSubgraphTab, SIGNAL(activatedChildContent(Content*)), this,
        SLOT(csrmlContentActivated(Content*)));
    connect(mCompoundTab, SIGNAL(activatedChildContent(Content*)), this,
        SLOT(compContentActivated(Content*)));
    connect(mSubgraphTab, SIGNAL(removedChildContent(Content*)), this,
        SLOT(csrmlContentRemoved(Content*)));
    connect(mCompoundTab, SIGNAL(removedChildContent(Content*)), this,
        SLOT(compContentRemoved(Content*)));

    switch_selection_filters();
}

KIVMatchContent::~KIVMatchContent()
{
    // The views go with the tabs; unbind the record pointers first, so that
    // no component keeps one into the records released here.
    mModel.clearMatches();
}

void KIVMatchContent::bindTrigger(Action* action, const char* slot)
{
    // Slots of the saving, clipboard and help side are bound once the page
    // has them; the action exists either way.
    const QByteArray signature = QMetaObject::normalizedSignature(slot + 1);
    if (metaObject()->indexOfSlot(signature.constData()) < 0)
        return;
    action->messageReceiver().addSlotAdapter(new VoidSlotAdapter, this, slot, Channel::Trigger);
}

void KIVMatchContent::buildActions()
{
    const auto make = [this](const ActionRow& row, Content* owner) {
        auto* action =
            new Action(QString::fromLatin1(row.type), QString::fromLatin1(row.category), this);
        bindTrigger(action, row.slot);
        action->setData<QString>(QString::fromLatin1(row.text), row.textChannel);
        if (row.startPage)
            action->setScope(Action::ScopeGlobal);
        else
            action->setData<bool>(false, Channel::Enabled);
        owner->addContentAction(action);
    };
    for (const ActionRow& row : PageActions)
        make(row, this);
    for (const ActionRow& row : SubgraphSelectActions)
        make(row, mSubgraphTab);
    for (const ActionRow& row : CompoundSelectActions)
        make(row, mCompoundTab);
}

void KIVMatchContent::buildControllers()
{
    for (int i = 0; i < 6; ++i) {
        auto* button = new PushButtonController(this);
        button->setLocal(true);
        button->setActionType(QString::fromLatin1(SelectTypes[i % 3]));
        button->setZOFIcon(QString::fromLatin1(SelectIcons[i % 3]), 16, 20);
        TabContent* tab = i < 3 ? mSubgraphTab : mCompoundTab;
        tab->addContentControllerWidget(
            button, TabContent::BarRight, true, true, TabContent::Prepend);
    }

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
        new FileOpenDialogSignalAdapter(subgraphSender, Channel::Trigger), this,
        SIGNAL(welcome_open_csrml_signal()));
    compoundSender.addSignalAdapter(
        new FileOpenDialogSignalAdapter(compoundSender, Channel::Trigger), this,
        SIGNAL(welcome_open_comp_signal()));
    subgraphSender.addSignalAdapter(new FileOpenSignalAdapter(subgraphSender, Channel::Trigger),
        this, SIGNAL(welcome_open_csrml_example_signal(QString)));
    compoundSender.addSignalAdapter(new FileOpenSignalAdapter(compoundSender, Channel::Trigger),
        this, SIGNAL(welcome_open_comp_example_signal(QString)));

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

void KIVMatchContent::buildComponents()
{
    mHydrogenRule = boost::make_shared<Graphics::CSRMLSpecialHydrogenVisible2>();
    mSubgraphHighlighter = boost::make_shared<Graphics::CSRMLSubgraphHighlighter>();
    mCompoundHighlighter = boost::make_shared<Graphics::CSRMLCompoundHighlighter2>();
    mCompoundHighlighter->setColors(mColors);
    mSubgraphHighlighter->setColors(mColors);
}

void KIVMatchContent::buildSides()
{
    // The frames call the page's slots; both sides' frames are made before
    // either side puts its own below its tab's pages.
    MatchSide::Frames subgraphFrames;
    MatchSide::Frames compoundFrames;
    subgraphFrames.pattern = new KIVFilterPatternWidget(
        mSubgraphTab, QStringLiteral("Subgraph"), this, SLOT(subgraph_pattern_changed(QString)));
    compoundFrames.pattern = new KIVFilterPatternWidget(
        mCompoundTab, QStringLiteral("Structure"), this, SLOT(compound_pattern_changed(QString)));
    subgraphFrames.filter =
        new KIVFilterWidget(mSubgraphTab, QStringLiteral("Subgraph"), QStringLiteral("Structure"),
            this, SLOT(subgraph_filter_changed(int)), SLOT(switch_selection_filters()));
    compoundFrames.filter =
        new KIVFilterWidget(mCompoundTab, QStringLiteral("Structure"), QStringLiteral("Subgraph"),
            this, SLOT(compound_filter_changed(int)), SLOT(switch_selection_filters()));
    subgraphFrames.status =
        new KIVStatusWidget(mSubgraphTab, QStringLiteral("Subgraph"), QStringLiteral("Structure"));
    compoundFrames.status =
        new KIVStatusWidget(mCompoundTab, QStringLiteral("Structure"), QStringLiteral("Subgraph"));

    MatchSide::Traits subgraphs;
    subgraphs.side = MatchModel::SubgraphSide;
    subgraphs.name = QStringLiteral("Subgraph");
    subgraphs.startEntry = FilterEntry::NoFilter;
    subgraphs.filteredEmptyNote = QStringLiteral("No subgraphs match the filter");
    // The label drawer writes the name; the default one would write it twice.
    subgraphs.replacedDrawers = {"CompoundSelectionDrawer", "CompoundNameDrawer"};
    subgraphs.saveActions = {saveAction(KIVActionCategory::SUBGRAPH_LABELS)};
    subgraphs.makeView = [this](TabContent* tab) -> ChemContentView* {
        auto* view = new CSRMLContentView(tab);
        connect(view, &ChemContentView::selectionChanged, this,
            &KIVMatchContent::slot_select_ext_subgraphs);
        return view;
    };
    subgraphs.viewOf = [](Content* content) -> ChemContentView* {
        return dynamic_cast<CSRMLContentView*>(content);
    };
    subgraphs.addCopyOverlay = [this](ChemContentView& view) {
        view.addOverlayAction(QStringLiteral("qttalvo|chemgrid_copy.svg"),
            QStringLiteral("Copy to Clipboard"),
            QStringList{QStringLiteral("Copy Subgraph"), QStringLiteral("Copy Subgraph Name")},
            this, SLOT(copy_subgraph(int, int)));
    };
    subgraphs.highlighter = mSubgraphHighlighter;
    subgraphs.label = &subgraphLabel;
    subgraphs.text = &KIVSave::subgraphText;
    subgraphs.followSource = [this](const Talvo::SharedSource& source) {
        refreshSubgraphKeys();
        mSubgraphHighlighter->setSource(source);
    };

    MatchSide::Traits compounds;
    compounds.side = MatchModel::CompoundSide;
    compounds.name = QStringLiteral("Structure");
    compounds.startEntry = FilterEntry::ContainingAll;
    compounds.filteredEmptyNote = QStringLiteral("No structures match the filter");
    compounds.replacedDrawers = {"CompoundNameDrawer"};
    compounds.saveActions = {
        saveAction(KIVActionCategory::COMPOUNDS), saveAction(KIVActionCategory::COMPOUND_LABELS)};
    compounds.makeView = [this](TabContent* tab) -> ChemContentView* {
        auto* view = new CompoundContentView(tab);
        connect(view, &ChemContentView::selectionChanged, this,
            &KIVMatchContent::slot_select_ext_compounds);
        return view;
    };
    compounds.viewOf = [](Content* content) -> ChemContentView* {
        return dynamic_cast<CompoundContentView*>(content);
    };
    compounds.addCopyOverlay = [this](ChemContentView& view) {
        view.addOverlayAction(QStringLiteral("qttalvo|chemgrid_copy.svg"),
            QStringLiteral("Copy to Clipboard"),
            QStringList{QStringLiteral("Copy Structure"), QStringLiteral("Copy Structure Name")},
            this, SLOT(copy_compound(int, int)));
    };
    compounds.highlighter = mCompoundHighlighter;
    compounds.hydrogenRule = mHydrogenRule;
    compounds.label = &KIVSave::compoundLabel;
    compounds.text = &KIVSave::compoundText;
    compounds.followSource = [this](const Talvo::SharedSource& source) {
        mCompoundHighlighter->setSource(source);
        mHydrogenRule->setSource(source);
    };

    mSubgraph =
        std::make_unique<MatchSide>(mSubgraphTab, mModel, std::move(subgraphs), subgraphFrames);
    mCompound =
        std::make_unique<MatchSide>(mCompoundTab, mModel, std::move(compounds), compoundFrames);
}

Action* KIVMatchContent::saveAction(const char* category) const
{
    return action(
        QString::fromLatin1(ActionType::SAVE_ACTION), QString::fromLatin1(category), false);
}

std::vector<QColor> KIVMatchContent::colorTable()
{
    return KIVColorTable::colors();
}

CSRMLContentView* KIVMatchContent::currentSubgraphView() const
{
    return static_cast<CSRMLContentView*>(mSubgraph->view());
}

CompoundContentView* KIVMatchContent::currentCompoundView() const
{
    return static_cast<CompoundContentView*>(mCompound->view());
}

MatchSide& KIVMatchContent::other(const MatchSide& side)
{
    return &side == mSubgraph.get() ? *mCompound : *mSubgraph;
}

bool KIVMatchContent::currentSubgraphSourceValid() const
{
    return mSubgraph->sourceValid();
}

bool KIVMatchContent::currentCompoundSourceValid() const
{
    return mCompound->sourceValid();
}

bool KIVMatchContent::currentSourceValid(const MatchSide& side) const
{
    return &side == mSubgraph.get() ? currentSubgraphSourceValid() : currentCompoundSourceValid();
}

bool KIVMatchContent::subgraphsFilteredByCompoundSelection() const
{
    return mSubgraph->filtersBySelection();
}

bool KIVMatchContent::compoundsFilteredBySubgraphSelection() const
{
    return mCompound->filtersBySelection();
}

const KIVMatchContent::Matches* KIVMatchContent::currentMatches() const
{
    return mModel.find(mSubgraph->matchKey(), mCompound->matchKey());
}

void KIVMatchContent::updateStatus()
{
    const Matches* record = currentMatches();
    mSubgraph->updateStatus(record, currentCompoundSourceValid());
    mCompound->updateStatus(record, currentSubgraphSourceValid());
}

void KIVMatchContent::switch_selection_filters()
{
    KIVFilterWidget* a = (mSwitched ? mCompound : mSubgraph)->filterFrame();
    KIVFilterWidget* b = (mSwitched ? mSubgraph : mCompound)->filterFrame();
    mSubgraphTab->removeContentControllerWidget(a);
    mCompoundTab->removeContentControllerWidget(b);
    mSubgraphTab->addContentControllerWidgetBefore(b, mSubgraph->statusFrame(), true, true);
    mCompoundTab->addContentControllerWidgetBefore(a, mCompound->statusFrame(), true, true);
    mSwitched = !mSwitched;
}
