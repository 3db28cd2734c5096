#include "page/MatchSide.h"

#include "components/CSRMLHitNumberDrawer.h"
#include "components/CSRMLLabelDrawer.h"
#include "widgets/KIVFilterPatternWidget.h"
#include "widgets/KIVFilterWidget.h"
#include "widgets/KIVStatusWidget.h"

#include <ZOF/Actions/Action.h>
#include <ZOF/Actions/ActionVocabulary.h>
#include <ZOF/Adapters/MessageChannels.h>
#include <ZOF/Contents/ChemContentView.h>
#include <ZOF/Contents/TabContent.h>
#include <ZOF/Actions/FileOpenAction.h>
#include <ZOF/Dialogs/LoopInputGuard.h>
#include <ZOF/Dialogs/ProgressSpan.h>
#include <ZOF/Dialogs/ZOFDialogs.h>

#include <Graphics/CompoundDrawer.h>
#include <NexaBase/ExceptionBase.h>
#include <NexaBase/ScalarAny.h>
#include <QtTalvo/ChemGridView.h>
#include <Talvo/Source.h>
#include <Talvo/Storage/Equals.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QSignalBlocker>

#include <boost/make_shared.hpp>

namespace {

// Records walked between two calls of a walk's idle.
constexpr Talvo::URId IdleStep = 65536;

bool isExistingFile(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() && info.isFile();
}

// Erases the first component of that name from list 0.
void eraseFromList0(Graphics::Component& drawer, const std::string& name)
{
    for (unsigned i = 0; i < drawer.list_size(0); ++i) {
        Graphics::SharedComponent c = drawer.list_get(0, int(i));
        if (c && c->name() == name) {
            drawer.list_erase(0, int(i));
            return;
        }
    }
}

// The view's own open action gives way to the page's.
void deactivateOwnOpenAction(Content* view)
{
    if (auto* open = dynamic_cast<FileOpenAction*>(
            view->action(QString::fromLatin1(ActionType::FILE_OPEN_ACTION), false)))
        open->setActive(false);
}

void reportFailure(const QString& path, const NexaBase::ExceptionBase& e)
{
    ZOFDialogs::errorMessage(
        QStringLiteral("KIV cannot match this file:<br>") + path.toHtmlEscaped(),
        QString::fromStdString(e.what()).toHtmlEscaped());
}

void enableAction(Action* action, bool enabled)
{
    if (action)
        action->setData<bool>(enabled, Channel::Enabled);
}

} // namespace

MatchSide::MatchSide(TabContent* tab, MatchModel& model, Traits traits, Frames frames)
    : mTab(tab),
      mModel(model),
      mTraits(std::move(traits)),
      mPattern(frames.pattern),
      mFilter(frames.filter),
      mStatus(frames.status)
{
    mFilter->setEntry(mTraits.startEntry);
    mModel.setEntry(mTraits.side, mTraits.startEntry);
    for (QWidget* frame : {static_cast<QWidget*>(mPattern), static_cast<QWidget*>(mFilter),
             static_cast<QWidget*>(mStatus)})
        tab->addContentControllerWidget(
            frame, TabContent::BelowPages, true, true, TabContent::Append);

    mHitNumbers = boost::make_shared<Graphics::CSRMLHitNumberDrawer>();
    mLabels = boost::make_shared<Graphics::CSRMLLabelDrawer>();
}

MatchSide::~MatchSide() = default;

bool MatchSide::sourceValid() const
{
    return mView && mSource && mSource.use_count() > 0;
}

FilterEntry MatchSide::filterEntry() const
{
    return mModel.entry(mTraits.side);
}

void MatchSide::setFilterEntry(FilterEntry entry)
{
    mModel.setEntry(mTraits.side, entry);
}

bool MatchSide::filtersBySelection() const
{
    return ::filtersBySelection(filterEntry());
}

void MatchSide::resetFilter()
{
    const QSignalBlocker block(mFilter);
    mFilter->setEntry(FilterEntry::NoFilter);
    mModel.setEntry(mTraits.side, FilterEntry::NoFilter);
}

void MatchSide::dress(ChemContentView& view) const
{
    Graphics::SharedDrawer drawer = view.drawer();
    if (!drawer)
        return;
    for (const std::string& name : mTraits.replacedDrawers)
        eraseFromList0(*drawer, name);
    drawer->list_insert(0, 0, mTraits.highlighter);
    drawer->list_add(0, mHitNumbers);
    if (mTraits.hydrogenRule)
        drawer->attribute_set(1, mTraits.hydrogenRule);
    drawer->list_add(0, mLabels);
    // The label stands above the drawing: keep its line free of atoms.
    if (auto root = boost::dynamic_pointer_cast<Graphics::CompoundDrawer>(drawer))
        root->setLineAbove(true);
}

ChemContentView* MatchSide::open(
    const QString& path, const std::function<void(ChemContentView&)>& match)
{
    if (!isExistingFile(path))
        return nullptr;
    // From the first instant of the open to its end (the read, the match,
    // the new view's activation, which go over every record), the user's
    // input reaches no widget; what the window system queued meanwhile is
    // refused before the guard goes, so that no click made during the open
    // runs after it.
    LoopInputGuard guard;
    ChemContentView* view = nullptr;
    {
        // One progress dialog from the start of the read to the end of the
        // match, which the user cannot dismiss meanwhile.
        const ProgressSpan span(mTab, QStringLiteral("Opening File"),
            QStringLiteral("Opening ") + QFileInfo(path).fileName());
        view = openGuarded(path, match);
    }
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    return view;
}

ChemContentView* MatchSide::openGuarded(
    const QString& path, const std::function<void(ChemContentView&)>& match)
{
    ChemContentView* view = mTraits.makeView(mTab);
    dress(*view);
    deactivateOwnOpenAction(view);
    view->gridView()->setFilteredEmptyNote(mTraits.filteredEmptyNote);
    view->openFile(path);
    if (!view->source() || view->source()->empty()) {
        delete view;
        return nullptr;
    }
    try {
        match(*view);
    } catch (const NexaBase::ExceptionBase& e) {
        delete view;
        reportFailure(path, e);
        return nullptr;
    }
    mTab->addContent(view);
    if (mTraits.addCopyOverlay)
        mTraits.addCopyOverlay(*view);
    return view;
}

void MatchSide::takeCurrentView()
{
    mView = mTraits.viewOf(mTab->currentContent());
    if (mView) {
        mSource = mView->source();
        mSelectedKey = Talvo::Source::getDataKey("SELECTED");
        mLabelKey = LabelKey::column();
    } else {
        mSource.reset();
        mSelectedKey = nullptr;
        mLabelKey = LabelKey();
    }
    mPattern->setEnabled(mView != nullptr);
}

bool MatchSide::dropView(const Content* view)
{
    if (!mView || static_cast<const Content*>(mView) != view)
        return false;
    mView = nullptr;
    return true;
}

void MatchSide::updateSelection(const MatchProgress::Idle& idle)
{
    MatchModel::IdSet& selected = mModel.selected(mTraits.side);
    selected.clear();
    selected.shrinkToFit();
    if (!sourceValid())
        return;
    // Record by record into the array of ids, which takes four bytes an id
    // where a set of the source's would take a node each: a selection of
    // millions of records stays within some megabytes.
    const Talvo::Storage::Equals isSelected(mSelectedKey, NexaBase::ScalarAny<bool>(true));
    const Talvo::URId last = mSource->maxURId();
    for (Talvo::URId id = 0; id <= last && id < mSource->base_size(); ++id) {
        const NexaBase::Any* value = mSource->hasDataByURId(id, mSelectedKey)
            ? &mSource->getDataByURId(id, mSelectedKey)
            : nullptr;
        if (isSelected.test(value))
            selected.insert(id);
        if (idle && id % IdleStep == IdleStep - 1)
            idle();
    }
}

void MatchSide::select(Selection selection)
{
    switch (selection) {
    case SelectAll:
    case SelectNone:
        mSource->setData(mSelectedKey, NexaBase::ScalarAny<bool>(selection == SelectAll));
        break;
    case SelectInvert:
        // With every record shown and all or none selected, the flip is one
        // value for the whole column, however many records it holds.
        if (mSource->size() == mSource->base_size() &&
            (selected().empty() || selected().size() == mSource->base_size())) {
            mSource->setData(mSelectedKey, NexaBase::ScalarAny<bool>(selected().empty()));
            break;
        }
        // Flips the records shown; records outside the filtered view keep
        // theirs. A record the grid never touched counts as unselected.
        for (unsigned position = 0; position < mSource->size(); ++position) {
            const bool selected = mSource->hasData(position, mSelectedKey) &&
                mSource->getData(position, mSelectedKey).toBool();
            mSource->setData(position, mSelectedKey, NexaBase::ScalarAny<bool>(!selected));
        }
        break;
    case SelectedInGrid:
        break;
    }
}

void MatchSide::updateFilter(const KIVMatches* current)
{
    if (!sourceValid())
        return;
    const QString pattern = mPattern->pattern();
    const std::unique_ptr<Talvo::Storage::Filter> filter =
        mModel.filter(mTraits.side, filterEntry(), pattern, current, mLabelKey);
    mSource->applyFilter(*filter);
    mLabels->setPattern(pattern);
    mView->updateView();
}

void MatchSide::bindCounts(const KIVMatches* current)
{
    if (!current) {
        mHitNumbers->setContext(Talvo::SharedSource(), nullptr);
        return;
    }
    mHitNumbers->setContext(mSource,
        mTraits.side == MatchModel::SubgraphSide ? &current->subgraphHitCounts
                                                 : &current->structureHitCounts);
}

void MatchSide::updateStatus(const KIVMatches* current, bool otherValid)
{
    Action* all = mTab->action(QString::fromLatin1(ActionType::SELECT_ALL), false);
    Action* none = mTab->action(QString::fromLatin1(ActionType::SELECT_NONE), false);
    Action* invert = mTab->action(QString::fromLatin1(ActionType::SELECT_INVERT), false);
    const std::vector<Action*>& saves = mTraits.saveActions;
    if (!sourceValid()) {
        mStatus->setStatus(0, 0, 0, 0);
        for (Action* a : {all, none, invert})
            enableAction(a, false);
        for (Action* a : saves)
            enableAction(a, false);
        return;
    }
    const int coverage = otherValid ? MatchModel::coverage(mTraits.side, current) : -1;
    const bool filtered = mModel.filtered(mTraits.side, filterEntry(), mPattern->pattern());
    const int shown = int(mSource->size());
    const int selectedCount = int(selected().size());
    mStatus->setStatus(int(mSource->base_size()), selectedCount, filtered ? shown : -1, coverage);
    enableAction(all, selectedCount < shown);
    enableAction(none, selectedCount != 0);
    enableAction(invert, true);
    for (Action* a : saves)
        enableAction(a, shown != 0);
}

void MatchSide::redraw() const
{
    if (mView)
        mView->updateView();
}

std::string MatchSide::label(int position) const
{
    return mTraits.label(sourceValid() ? mSource.get() : nullptr, position, mLabelKey);
}

std::string MatchSide::text(int position) const
{
    return mTraits.text(sourceValid() ? mSource.get() : nullptr, position);
}
