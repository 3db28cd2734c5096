#pragma once

#include <QMetaType>
#include <QString>
#include <set>

class Action;
class Controller;

// A node of the content tree: the main window, its pages, tabs, panes and
// the views of files. A content keeps its own actions, its controllers and
// the aggregated set of actions that it offers to its non-local
// controllers. When a content becomes active every content on the path to
// the root recomputes its offer by the scope rule of the actions.
class Content
{
public:
    Content();
    virtual ~Content();

    Content(const Content&) = delete;
    Content& operator=(const Content&) = delete;

    // "Content_" followed by the content's address in lower-case hex.
    virtual QString contentId() const;
    virtual void setContentId(const QString& id);
    virtual QString contentLabel() const;
    virtual void setContentLabel(const QString& label);
    virtual QString contentIcon() const;
    virtual void setContentIcon(const QString& iconKey);

    virtual bool childContentClosable(Content* child);
    // A child became active: recompute the offer and climb to the root.
    virtual void childContentActivated(Content* child);
    virtual void parentContentChanged();

    Content* parentContent() const;
    bool hasParentContent() const;
    const std::set<Content*>& childContents() const;
    void setParentContent(Content* parent);
    void setParentContent(Content& parent);

    bool isActive() const;
    void setActive(bool active);
    void activateContent();
    // Only clears the flag.
    void deactivateContent();

    // The own set when own is true, the aggregated set otherwise.
    const std::set<Action*>& actions(bool own) const;
    // The first action (in address order) of that type, or null.
    Action* action(const QString& type, bool own) const;
    Action* action(const QString& type, const QString& category, bool own) const;
    bool hasAction(Action* action, bool own) const;

    // An action without Qt parent becomes a Qt child of this content.
    void addContentAction(Action* action);
    void addContentAction(Action& action);
    // Removes the action from this content and from what the ancestors
    // gathered, then deletes it.
    void eraseContentAction(Action* action);

    void addContentController(Controller* controller);
    void eraseContentController(Controller* controller);
    const std::set<Controller*>& contentControllers() const;
    void updateControllers();

    void addChildContent(Content& child);
    void removeChildContent(Content& child);

    // Hooks after a child was added, removed or activated; empty here.
    virtual void addedChildContentImpl(Content* child);
    virtual void removedChildContentImpl(Content* child);
    virtual void activatedChildContentImpl(Content* child);

private:
    void offer(Controller* controller);

    std::set<Action*> mAggregatedActions;
    std::set<Content*> mChildren;
    QString mId;
    QString mLabel;
    QString mIcon;
    std::set<Action*> mActions;
    std::set<Controller*> mControllers;
    bool mActive;
    Content* mParent;
};

// Contents travel in the child signals of WidgetContent.
Q_DECLARE_METATYPE(Content*)
