/*
 * A tree of contents, each holding its own actions, an aggregated set gathered from its active
 * children, and controllers that are offered one of the two sets. Activating a child rebuilds its
 * parent's aggregate, deactivates the child's siblings and climbs to the root, so actions rise
 * along the active path according to their scope. addChildContent, removeChildContent and the
 * destructor keep the parent and child links consistent in both directions. Erasing an action also
 * clears it from every ancestor's aggregate before the action is deleted.
 */
#include <ZOF/Contents/Content.h>

#include <ZOF/Actions/Action.h>
#include <ZOF/Controllers/Controller.h>

#include <QObject>
#include <vector>

namespace {

// These scopes pass upward from the activated child; from any other child only ScopeGlobal passes.
bool climbs(const Action* action)
{
    return action->scope() == Action::ScopeGlobal || action->scope() == Action::ScopeActivePath;
}

} // namespace

// The default id embeds the object's address in hex, for example Content_1a2b for an object at
// 0x1a2b, so it is unique only among live objects.
Content::Content()
    : mId(QStringLiteral("Content_") + QString::number(reinterpret_cast<quintptr>(this), 16)),
      mActive(false),
      mParent(nullptr)
{ }

Content::~Content()
{
    // Callers detach a content before destroying it; this only keeps the
    // tree free of dangling pointers when one did not.
    for (Content* child : mChildren)
        child->mParent = nullptr;
    mChildren.clear();
    // Controllers still bound here are unhooked, because their leave callback captures this
    // object.
    for (Controller* controller : mControllers)
        if (controller->content() == this) {
            controller->setContent(nullptr);
            controller->setLeaveContent(nullptr);
        }
    if (mParent)
        mParent->removeChildContent(*this);
}

QString Content::contentId() const
{
    return mId;
}

void Content::setContentId(const QString& id)
{
    mId = id;
}

QString Content::contentLabel() const
{
    return mLabel;
}

void Content::setContentLabel(const QString& label)
{
    mLabel = label;
}

QString Content::contentIcon() const
{
    return mIcon;
}

void Content::setContentIcon(const QString& iconKey)
{
    mIcon = iconKey;
}

bool Content::childContentClosable(Content*)
{
    return true;
}

// For own actions {A}, an activated child offering {G global, P active path, X of any other scope}
// and a sibling offering {H global, Q active path}, the result is {A, G, P, H}, and the sibling is
// deactivated.
void Content::childContentActivated(Content* child)
{
    mActive = true;

    std::set<Action*> gathered = mActions;
    if (child) {
        for (Action* action : child->mAggregatedActions)
            if (climbs(action))
                gathered.insert(action);
    }
    for (Content* other : mChildren) {
        if (other == child)
            continue;
        for (Action* action : other->mAggregatedActions)
            if (action->scope() == Action::ScopeGlobal)
                gathered.insert(action);
        // Deactivating only clears the sibling's flag; its aggregate is kept for its next
        // activation.
        other->deactivateContent();
    }
    mAggregatedActions.swap(gathered);

    updateControllers();
    // The parent reads this content's new aggregate, so it must be swapped in first; the call then
    // repeats up to the root.
    if (mParent)
        mParent->childContentActivated(this);
    // The hook runs last, after the whole path to the root has been rebuilt.
    activatedChildContentImpl(child);
}

void Content::parentContentChanged() { }

Content* Content::parentContent() const
{
    return mParent;
}

bool Content::hasParentContent() const
{
    return mParent != nullptr;
}

const std::set<Content*>& Content::childContents() const
{
    return mChildren;
}

// Sets only the pointer; the parent's set of children is kept by addChildContent and
// removeChildContent.
void Content::setParentContent(Content* parent)
{
    mParent = parent;
    parentContentChanged();
}

void Content::setParentContent(Content& parent)
{
    setParentContent(&parent);
}

bool Content::isActive() const
{
    return mActive;
}

void Content::setActive(bool active)
{
    if (active)
        activateContent();
    else
        deactivateContent();
}

void Content::activateContent()
{
    mActive = true;

    // Unlike childContentActivated, this gathers every action of each active child whatever its
    // scope; the parent then filters by scope as the call climbs.
    std::set<Action*> gathered = mActions;
    for (Content* child : mChildren)
        if (child->mActive)
            gathered.insert(child->mAggregatedActions.begin(), child->mAggregatedActions.end());
    mAggregatedActions.swap(gathered);

    if (mParent)
        mParent->childContentActivated(this);
}

void Content::deactivateContent()
{
    mActive = false;
}

const std::set<Action*>& Content::actions(bool own) const
{
    return own ? mActions : mAggregatedActions;
}

Action* Content::action(const QString& type, bool own) const
{
    // The set orders actions by pointer, so when several actions share a type, which one is
    // returned does not depend on insertion order.
    for (Action* candidate : actions(own))
        if (candidate->type() == type)
            return candidate;
    return nullptr;
}

Action* Content::action(const QString& type, const QString& category, bool own) const
{
    for (Action* candidate : actions(own))
        if (candidate->type() == type && candidate->category() == category)
            return candidate;
    return nullptr;
}

bool Content::hasAction(Action* action, bool own) const
{
    return actions(own).count(action) != 0;
}

void Content::addContentAction(Action* action)
{
    if (!action)
        return;
    // An action with no parent gets this content as its parent when the concrete object is also a
    // QObject.
    if (!action->parent()) {
        if (auto* object = dynamic_cast<QObject*>(this))
            action->setParent(object);
    }
    addContentAction(*action);
}

void Content::addContentAction(Action& action)
{
    // The action joins only this content's own and aggregated sets here; ancestors pick it up at
    // the next activation along the path.
    action.setContent(this);
    mActions.insert(&action);
    mAggregatedActions.insert(&action);
    updateControllers();
}

void Content::eraseContentAction(Action* action)
{
    if (!action)
        return;
    mActions.erase(action);
    mAggregatedActions.erase(action);

    // The ancestors may have gathered the action: take it out of their
    // offers too, and let every controller that held it let go while the
    // action is still alive.
    std::vector<Content*> path;
    for (Content* content = this; content; content = content->mParent) {
        content->mAggregatedActions.erase(action);
        path.push_back(content);
    }
    for (Content* content : path)
        content->updateControllers();

    delete action;
}

void Content::addContentController(Controller* controller)
{
    if (!controller)
        return;
    controller->setContent(this);
    // The callback erases whichever controller it is given from this content.
    controller->setLeaveContent([this](Controller* dying) { eraseContentController(dying); });
    mControllers.insert(controller);
    offer(controller);
}

void Content::eraseContentController(Controller* controller)
{
    if (!controller)
        return;
    std::set<Action*> none;
    // The empty set makes the controller drop every action before it is unhooked.
    controller->updateActions(none);
    controller->setContent(nullptr);
    controller->setLeaveContent(nullptr);
    mControllers.erase(controller);
}

const std::set<Controller*>& Content::contentControllers() const
{
    return mControllers;
}

void Content::updateControllers()
{
    // A controller may change the tree while it reacts to its offer.
    const std::set<Controller*> controllers = mControllers;
    for (Controller* controller : controllers)
        if (mControllers.count(controller))
            offer(controller);
}

void Content::offer(Controller* controller)
{
    // Local controllers see only this content's own actions and others see the aggregate; either
    // way a copy is handed over, never the member set itself.
    std::set<Action*> offered = controller->isLocal() ? mActions : mAggregatedActions;
    controller->updateActions(offered);
}

void Content::addChildContent(Content& child)
{
    if (&child == this)
        return;
    // A content has one parent: leave the previous one first.
    if (child.mParent && child.mParent != this)
        child.mParent->removeChildContent(child);
    mChildren.insert(&child);
    child.setParentContent(this);
    // Activating the child makes this content rebuild its aggregate and deactivate the other
    // children, so the newest child becomes the active one.
    child.activateContent();
    addedChildContentImpl(&child);
}

void Content::removeChildContent(Content& child)
{
    if (!mChildren.erase(&child))
        return;
    child.setParentContent(nullptr);
    // Rebuilds from the remaining active children and climbs, so ancestors drop whatever the
    // removed child had offered.
    activateContent();
    removedChildContentImpl(&child);
    if (mChildren.empty())
        activatedChildContentImpl(nullptr);
}

void Content::addedChildContentImpl(Content*) { }

void Content::removedChildContentImpl(Content*) { }

void Content::activatedChildContentImpl(Content*) { }
