/*
 * Builds a frame with a row of three selection buttons and a pattern field above a plain text
 * area, and binds each of these sub-controllers to one selection action type. actionsChanged shows
 * only the sub-controllers whose type is held, then passes every sub-controller the full set of
 * held actions. isCompatibleType accepts six types, two of which (number and text) have no widget
 * here.
 */
#include "Controllers/RecordSelectionController.h"

#include <ZOF/Actions/Action.h>
#include <ZOF/Actions/ActionVocabulary.h>
#include "Controllers/LineEditController.h"
#include <ZOF/Controllers/PushButtonController.h>
#include "Style/Style.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QVBoxLayout>

RecordSelectionController::RecordSelectionController(QWidget* parent) : QFrame(parent)
{
    rootLayout = new QVBoxLayout(this);
    rootLayout->setContentsMargins(0, 0, 0, 0);
    rootLayout->setSpacing(0);
    buttonRow = new QHBoxLayout;
    buttonRow->setContentsMargins(0, 0, 0, 0);
    buttonRow->setSpacing(0);
    rootLayout->addLayout(buttonRow, 0);

    selectAllButton = new PushButtonController(this);
    selectNoneButton = new PushButtonController(this);
    selectInvertButton = new PushButtonController(this);
    patternEdit = new LineEditController(this);
    selectAllButton->setIcon(Style::qicon(QStringLiteral("zof|select_all.svg")));
    selectNoneButton->setIcon(Style::qicon(QStringLiteral("zof|select_none.svg")));
    selectInvertButton->setIcon(Style::qicon(QStringLiteral("zof|select_invert.svg")));
    selectAllButton->setActionType(QString::fromLatin1(ActionType::SELECT_ALL));
    selectNoneButton->setActionType(QString::fromLatin1(ActionType::SELECT_NONE));
    selectInvertButton->setActionType(QString::fromLatin1(ActionType::SELECT_INVERT));
    patternEdit->setActionType(QString::fromLatin1(ActionType::SELECT_PATTERN));
    buttonRow->addWidget(selectAllButton, 0);
    buttonRow->addWidget(selectNoneButton, 0);
    buttonRow->addWidget(selectInvertButton, 0);
    // Stretch 1 gives the pattern field all the spare width, while the buttons keep their size
    // hints.
    buttonRow->addWidget(patternEdit, 1);

    // The text area is not kept in a member; the frame owns it as its parent.
    rootLayout->addWidget(new QPlainTextEdit(this), 1);
}

bool RecordSelectionController::isCompatibleType(Action* action)
{
    const QString type = action->type();
    for (const char* known :
        {ActionType::SELECT_ALL, ActionType::SELECT_NONE, ActionType::SELECT_INVERT,
            ActionType::SELECT_PATTERN, ActionType::SELECT_NUMBER, ActionType::SELECT_TEXT})
        if (type == QLatin1String(known))
            return true;
    return false;
}

void RecordSelectionController::actionsChanged()
{
    // Hiding all four first means a widget with no matching held action stays hidden; a second
    // action of the same type just shows it again.
    selectAllButton->hide();
    selectNoneButton->hide();
    selectInvertButton->hide();
    patternEdit->hide();
    for (Action* action : Controller::actions()) {
        const QString type = action->type();
        if (type == QLatin1String(ActionType::SELECT_ALL))
            selectAllButton->show();
        else if (type == QLatin1String(ActionType::SELECT_NONE))
            selectNoneButton->show();
        else if (type == QLatin1String(ActionType::SELECT_INVERT))
            selectInvertButton->show();
        else if (type == QLatin1String(ActionType::SELECT_PATTERN))
            patternEdit->show();
    }
    std::set<Action*> held = Controller::actions();
    for (Controller* sub : std::initializer_list<Controller*>{
             selectAllButton, selectNoneButton, selectInvertButton, patternEdit}) {
        // Copied for each sub-controller, so every updateActions call starts from the full held
        // set.
        std::set<Action*> offered = held;
        sub->updateActions(offered);
    }
}
