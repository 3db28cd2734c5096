/*
 * Implements the match page as a thin layer. The constructor builds the two tabs, their actions
 * and controllers, the two sides (bundled in MatchSides) and the ViewMatcher, then wires the tabs'
 * activation and removal signals. Every other slot forwards one call: to the model, to mSides
 * together with the side it concerns, or to MatchSaving, HelpFiles or FileDrop. subgraphs() and
 * compounds() dereference mSides, so they work only once the constructor has made it. The
 * ViewMatcher is built after the sides because it takes both of them.
 */
#include "page/KIVMatchContent.h"

#include "page/CSRMLContentView.h"
#include "page/FileDrop.h"
#include "page/HelpFiles.h"
#include "page/MatchPageActions.h"
#include "page/MatchSaving.h"
#include "page/MatchSide.h"
#include "page/MatchSideTraits.h"
#include "page/MatchSides.h"
#include "page/ViewMatcher.h"
#include "widgets/KIVFilterWidget.h"

#include <ZOF/Contents/CompoundContentView.h>
#include <ZOF/Contents/TabContent.h>

#include <QDragEnterEvent>
#include <QDropEvent>

KIVMatchContent::KIVMatchContent(QWidget* parent)
    : SplitContent(parent), mSubgraphTab(nullptr), mCompoundTab(nullptr)
{
    setContentLabel(QStringLiteral("Subgraph\nMatch"));
    // Without this, Qt sends no drag or drop events to the page, and the handlers below never run.
    setAcceptDrops(true);

    mSubgraphTab = new TabContent(this);
    mCompoundTab = new TabContent(this);
    mCompoundTab->setContentLabel(QStringLiteral("Structure View"));
    mSubgraphTab->setContentLabel(QStringLiteral("Subgraph View"));
    mCompoundTab->setSplitable(false);
    mSubgraphTab->setSplitable(false);

    // dragEnterEvent and dropEvent look up the page's file open actions by category, so what is
    // built here decides which drops are taken.
    MatchPageActions::buildActions(*this, *mSubgraphTab, *mCompoundTab);
    MatchPageActions::buildControllers(*this, *mSubgraphTab, *mCompoundTab);
    // The two callbacks run this page's in-grid selection slots, the first for the subgraph side
    // and the second for the compound side.
    auto sides = MatchSideTraits::build(
        *this, mSubgraphTab, mCompoundTab, mModel, mHighlighters,
        [this] { slot_select_ext_subgraphs(); }, [this] { slot_select_ext_compounds(); });
    // mSides has to exist before subgraphs() and compounds() are called on the next line.
    mSides = std::make_unique<MatchSides>(
        mModel, mHighlighters, std::move(sides.first), std::move(sides.second), this);
    mMatcher = std::make_unique<ViewMatcher>(mModel, subgraphs(), compounds(), this);

    // The subgraph tab is added first and the structure tab second.
    addContent(mSubgraphTab);
    addContent(mCompoundTab);

    // Activating a child of a tab makes that view current for its side; removing one unbinds it
    // and drops its record.
    connect(mSubgraphTab, SIGNAL(activatedChildContent(Content*)), this,
        SLOT(csrmlContentActivated(Content*)));
    connect(mCompoundTab, SIGNAL(activatedChildContent(Content*)), this,
        SLOT(compContentActivated(Content*)));
    connect(mSubgraphTab, SIGNAL(removedChildContent(Content*)), this,
        SLOT(csrmlContentRemoved(Content*)));
    connect(mCompoundTab, SIGNAL(removedChildContent(Content*)), this,
        SLOT(compContentRemoved(Content*)));

    // This needs mSides, so it runs after the sides are built.
    switch_selection_filters();
}

KIVMatchContent::~KIVMatchContent()
{
    // The views go with the tabs; unbind the record pointers first, so that
    // no component keeps one into the records released here.
    mModel.clearMatches();
}

MatchSide& KIVMatchContent::subgraphs() const
{
    return mSides->subgraphs();
}

MatchSide& KIVMatchContent::compounds() const
{
    return mSides->compounds();
}

const MatchSide& KIVMatchContent::subgraphSide() const
{
    return subgraphs();
}

const MatchSide& KIVMatchContent::compoundSide() const
{
    return compounds();
}

CSRMLContentView* KIVMatchContent::currentSubgraphView() const
{
    // The subgraph side holds CSRML views; when there is no view, the null pointer stays null
    // through the cast.
    return static_cast<CSRMLContentView*>(subgraphs().view());
}

CompoundContentView* KIVMatchContent::currentCompoundView() const
{
    return static_cast<CompoundContentView*>(compounds().view());
}

bool KIVMatchContent::filtersSwitched() const
{
    return mSides->filtersSwitched();
}

// Status, keys, highlight and the components' bindings.

void KIVMatchContent::updateStatus()
{
    mModel.updateStatus();
}

void KIVMatchContent::updateSubgraphKeys(bool fresh)
{
    mSides->updateSubgraphKeys(fresh);
}

void KIVMatchContent::updateHighlight()
{
    mModel.updateHighlight();
}

void KIVMatchContent::updateContext()
{
    mModel.updateContext();
}

void KIVMatchContent::switch_selection_filters()
{
    mSides->switchFilters();
}

// Selection and filters.

void KIVMatchContent::updateSubgraphSelection()
{
    mModel.updateSelection(MatchModel::SubgraphSide);
}

void KIVMatchContent::updateCompoundSelection()
{
    mModel.updateSelection(MatchModel::CompoundSide);
}

void KIVMatchContent::updateSubgraphFilter()
{
    mModel.updateFilter(MatchModel::SubgraphSide);
}

void KIVMatchContent::updateCompoundFilter()
{
    mModel.updateFilter(MatchModel::CompoundSide);
}

bool KIVMatchContent::currentSubgraphSourceValid() const
{
    return subgraphs().sourceValid();
}

bool KIVMatchContent::currentCompoundSourceValid() const
{
    return compounds().sourceValid();
}

bool KIVMatchContent::subgraphsFilteredByCompoundSelection() const
{
    return subgraphs().filtersBySelection();
}

bool KIVMatchContent::compoundsFilteredBySubgraphSelection() const
{
    return compounds().filtersBySelection();
}

void KIVMatchContent::subgraph_filter_changed(int filter)
{
    // The filter widget's index is mapped to a model entry before the side acts on it.
    mSides->chooseEntry(subgraphs(), KIVFilterWidget::entryOf(filter));
}

void KIVMatchContent::compound_filter_changed(int filter)
{
    mSides->chooseEntry(compounds(), KIVFilterWidget::entryOf(filter));
}

void KIVMatchContent::subgraph_pattern_changed(const QString&)
{
    // The new text is not used here; MatchSides is given only the side, not the text.
    mSides->patternChanged(subgraphs());
}

void KIVMatchContent::compound_pattern_changed(const QString&)
{
    mSides->patternChanged(compounds());
}

void KIVMatchContent::slot_select_all_subgraphs()
{
    mSides->select(subgraphs(), MatchModel::SelectAll);
}

void KIVMatchContent::slot_select_non_subgraphs()
{
    mSides->select(subgraphs(), MatchModel::SelectNone);
}

void KIVMatchContent::slot_select_inv_subgraphs()
{
    mSides->select(subgraphs(), MatchModel::SelectInvert);
}

void KIVMatchContent::slot_select_ext_subgraphs()
{
    // This selects on the side what is selected in its grid. The constructor hands this slot to
    // the sides as a callback.
    mSides->select(subgraphs(), MatchModel::SelectedInGrid);
}

void KIVMatchContent::slot_select_all_compounds()
{
    mSides->select(compounds(), MatchModel::SelectAll);
}

void KIVMatchContent::slot_select_non_compounds()
{
    mSides->select(compounds(), MatchModel::SelectNone);
}

void KIVMatchContent::slot_select_inv_compounds()
{
    mSides->select(compounds(), MatchModel::SelectInvert);
}

void KIVMatchContent::slot_select_ext_compounds()
{
    mSides->select(compounds(), MatchModel::SelectedInGrid);
}

// Opening files and following the tabs' views.

void KIVMatchContent::openCSRMLFile(const QString& path)
{
    // MatchSide opens the file; the callback passes the resulting view to the matcher's subgraph
    // entry, which pairs it with the structure views.
    subgraphs().open(path, [this](ChemContentView& view) { mMatcher->matchSubgraphView(view); });
}

void KIVMatchContent::openCompFile(const QString& path)
{
    compounds().open(path, [this](ChemContentView& view) { mMatcher->matchCompoundView(view); });
}

void KIVMatchContent::csrmlContentActivated(Content*)
{
    // The tab's signal carries the activated child, but only the side is passed on.
    mSides->activate(subgraphs());
}

void KIVMatchContent::compContentActivated(Content*)
{
    mSides->activate(compounds());
}

void KIVMatchContent::csrmlContentRemoved(Content* content)
{
    // The removed child is passed on so that the side can tell whether it was its current view.
    mSides->removed(subgraphs(), content);
}

void KIVMatchContent::compContentRemoved(Content* content)
{
    mSides->removed(compounds(), content);
}

void KIVMatchContent::dragEnterEvent(QDragEnterEvent* event)
{
    // A drag is accepted only when its first local file has a target. An empty path gives None, so
    // drops of anything but files are refused.
    if (FileDrop::target(*this, FileDrop::firstLocalFile(event->mimeData())) != FileDrop::None)
        event->acceptProposedAction();
    else
        event->ignore();
}

void KIVMatchContent::dragMoveEvent(QDragMoveEvent* event)
{
    // This calls QWidget's handler directly, not SplitContent's.
    QWidget::dragMoveEvent(event);
}

void KIVMatchContent::dropEvent(QDropEvent* event)
{
    const QString path = FileDrop::firstLocalFile(event->mimeData());
    // With no local file the event is left unaccepted.
    if (path.isEmpty())
        return;
    switch (FileDrop::target(*this, path)) {
    case FileDrop::Subgraphs:
        openCSRMLFile(path);
        break;
    case FileDrop::Structures:
        openCompFile(path);
        break;
    // A file that no action takes opens nothing, but the event is still accepted below.
    case FileDrop::None:
        break;
    }
    event->acceptProposedAction();
}

// Names and texts, saving, copying and the start page's entries.

std::string KIVMatchContent::getCompoundLabel(int position) const
{
    return compounds().label(position);
}

std::string KIVMatchContent::getSubgraphLabel(int position) const
{
    return subgraphs().label(position);
}

std::string KIVMatchContent::getCompoundText(int position) const
{
    return compounds().text(position);
}

std::string KIVMatchContent::getSubgraphText(int position) const
{
    return subgraphs().text(position);
}

void KIVMatchContent::slot_save_compounds()
{
    // The structures are written in the format they were read in; the dialog and format handling
    // are in MatchSaving.
    MatchSaving::saveCompounds(this, compounds());
}

void KIVMatchContent::slot_save_compound_labels()
{
    MatchSaving::saveLabels(this, compounds());
}

void KIVMatchContent::slot_save_subgraph_labels()
{
    MatchSaving::saveLabels(this, subgraphs());
}

void KIVMatchContent::copy_compound(int entry, int index)
{
    MatchSaving::copy(compounds(), entry, index);
}

void KIVMatchContent::copy_subgraph(int entry, int index)
{
    MatchSaving::copy(subgraphs(), entry, index);
}

void KIVMatchContent::open_help()
{
    HelpFiles::openTutorial();
}

void KIVMatchContent::open_example()
{
    // A missing example is told as a missing tutorial is; the other one
    // still opens.
    const QString subgraphFile = HelpFiles::existing(HelpFiles::SampleSubgraphs);
    // An empty path means that existing has already shown the error box.
    if (!subgraphFile.isEmpty())
        openCSRMLFile(subgraphFile);
    const QString structureFile = HelpFiles::existing(HelpFiles::SampleStructures);
    if (!structureFile.isEmpty())
        openCompFile(structureFile);
}

void KIVMatchContent::welcome_open_csrml()
{
    // The page opens nothing here; it only emits the signal.
    emit welcome_open_csrml_signal();
}

void KIVMatchContent::welcome_open_comp()
{
    emit welcome_open_comp_signal();
}
