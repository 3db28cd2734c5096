#include <ZOF/Contents/FileOpenSignalAdapter.h>

#include <ZOF/Adapters/FileOpenPageChoice.h>
#include <ZOF/Contents/Content.h>
#include <ZOF/Controllers/Controller.h>
#include <ZOF/Actions/FileOpenAction.h>
#include <ZOF/Adapters/Message.h>
#include <ZOF/Adapters/MessageSender.h>
#include <ZOF/Dialogs/ZOFDialogs.h>

#include "Contents/FileAccess.h"

#include <QFileInfo>
#include <map>

namespace {

using ActionSet = std::set<FileOpenAction*>;

// The deepest content on the active path below c that owns one of the
// actions.
FileOpenAction* searchActive(Content* c, const ActionSet& actions)
{
    FileOpenAction* result = nullptr;
    for (Content* child : c->childContents())
        if (child->isActive())
            result = searchActive(child, actions);
    if (result)
        return result;
    for (FileOpenAction* action : actions)
        if (c->hasAction(action, true))
            return action;
    return nullptr;
}

FileOpenAction* firstAmong(const ActionSet& set, const Content* c)
{
    for (FileOpenAction* action : set)
        if (c->hasAction(action, false))
            return action;
    return nullptr;
}

} // namespace

FileOpenSignalAdapter::FileOpenSignalAdapter(MessageSender& sender, int channel)
    : SignalAdapter(sender, channel)
{ }

const char* FileOpenSignalAdapter::slot_signature() const
{
    return SLOT(adapter_slot(QString));
}

std::set<FileOpenAction*> FileOpenSignalAdapter::candidates() const
{
    auto* controller = dynamic_cast<Controller*>(sender().hub());
    return controller ? FileAccess::openActions(*controller) : ActionSet();
}

void FileOpenSignalAdapter::adapter_slot(const QString& path)
{
    // A cancelled file dialog gives an empty path: nothing was asked for.
    if (path.isEmpty())
        return;
    auto* controller = dynamic_cast<Controller*>(sender().hub());
    if (!controller)
        return;
    const ActionSet all = candidates();
    if (all.empty())
        return;
    // A path that names no readable file (a recent file deleted since, a
    // link left dangling, a folder) is told, never dropped without a word.
    const QString why = FileAccess::whyNotReadable(path);
    if (!why.isEmpty()) {
        ZOFDialogs::errorMessage(
            QStringLiteral("KIV cannot open this file:<br>") + path.toHtmlEscaped(), why);
        return;
    }
    const QFileInfo info(path);
    const QString suffix = info.suffix();

    // The actions for the suffix, split by whether their content is active.
    ActionSet active, inactive;
    for (FileOpenAction* action : all) {
        if (!action->canHandleSuffix(suffix))
            continue;
        Content* owner = action->content();
        (owner && owner->isActive() ? active : inactive).insert(action);
    }

    // The content of the controller that the path came from.
    Content* home = controller->content();
    // A readable file of a kind that nothing here opens (an SD file named
    // data.dat) is told too; on the main window no page opens it.
    if (active.empty() && inactive.empty()) {
        ZOFDialogs::errorMessage(
            QStringLiteral("KIV cannot open this file:<br>") + path.toHtmlEscaped(),
            FileAccess::kindNotOpened(
                suffix, all, dynamic_cast<FileOpenPageChoice*>(home) != nullptr));
        return;
    }
    FileOpenAction* chosen = nullptr;
    if (home) {
        chosen = searchActive(home, active);
        if (!chosen)
            chosen = firstAmong(active, home);
        auto* chooser = dynamic_cast<FileOpenPageChoice*>(home);
        if (!chosen && chooser) {
            std::map<Content*, FileOpenAction*> pages;
            for (Content* page : home->childContents())
                if (FileOpenAction* action = firstAmong(inactive, page))
                    pages[page] = action;
            if (pages.size() == 1) {
                chosen = pages.begin()->second;
            } else if (pages.size() > 1) {
                chosen = chooser->choosePage(pages, info.fileName());
                if (!chosen)
                    return;
            }
        }
        if (!chosen)
            chosen = firstAmong(inactive, home);
    }
    if (!chosen)
        chosen =
            !active.empty() ? *active.begin() : (!inactive.empty() ? *inactive.begin() : nullptr);
    if (!chosen)
        return;

    Message<QString> message(path, channel());
    message.origin = sender().hub();
    chosen->receive(message);
}
