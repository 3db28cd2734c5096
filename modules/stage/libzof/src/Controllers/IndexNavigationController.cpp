/*
 * A row of eight navigation buttons around a spin box, bound to an index action. Button clicks
 * compute a zero-based target from the cached index state and emit it, and spin box edits emit
 * their value minus one; the signal adapter sends both as Trigger messages. Incoming index
 * messages update the cache, and updateStatus redraws the spin box and enables the buttons.
 */
#include <ZOF/Controllers/IndexNavigationController.h>

#include <ZOF/Actions/ActionVocabulary.h>
#include "Controllers/IndexSpinBox.h"
#include "Adapters/EnabledAndVisible.h"
#include "Adapters/IntSignalAdapter.h"
#include <ZOF/Adapters/Message.h>
#include <ZOF/Adapters/MessageChannels.h>
#include "Style/Style.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QSpinBox>

namespace {

// Keyed by object name, which every navigation button shares, so one sheet styles each of them.
const char* const style_IndexNavigationController_button =
    "QPushButton#IndexNavigationControllerButton {  background: transparent;  border: 1px solid "
    "transparent;  "
    "border-radius: 3px;}QPushButton#IndexNavigationControllerButton:hover {  border: 1px solid "
    "#a0a0a0;}"
    "QPushButton#IndexNavigationControllerButton:pressed {  border: 1px solid #a0a0a0;  "
    "background: white;}";

} // namespace

IndexNavigationController::IndexNavigationController(QWidget* parent)
    : QWidget(parent),
      IndexController({IndexChannel::Current, IndexChannel::Minimum, IndexChannel::Maximum,
          IndexChannel::SingleStep, IndexChannel::PageStep, IndexChannel::Count})
{
    setActionType(QString::fromLatin1(ActionType::INDEX_ACTION));
    messageSender().addSignalAdapter(new IntSignalAdapter(messageSender(), Channel::Trigger), this,
        SIGNAL(currentIndexChangedSignal(int)));
    receiveEnabledAndVisible(messageReceiver(), this);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The Maximum vertical policy keeps the row at its size hint height.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);

    mFirst = createButton("First");
    mPageBackwards = createButton("Page Backwards");
    mLineBackwards = createButton("Line Backwards");
    mOneBackwards = createButton("One Backwards");
    mOneForwards = createButton("One Forwards");
    mLineForwards = createButton("Line Forwards");
    mPageForwards = createButton("Page Forwards");
    mLast = createButton("Last");
    mFirst->setIcon(Style::qicon("zof|arrow_pipe_left.svg"));
    mPageBackwards->setIcon(Style::qicon("zof|arrow_left_left_left.svg"));
    mLineBackwards->setIcon(Style::qicon("zof|arrow_left_left.svg"));
    mOneBackwards->setIcon(Style::qicon("zof|arrow_left.svg"));
    mOneForwards->setIcon(Style::qicon("zof|arrow_right.svg"));
    mLineForwards->setIcon(Style::qicon("zof|arrow_right_right.svg"));
    mPageForwards->setIcon(Style::qicon("zof|arrow_right_right_right.svg"));
    mLast->setIcon(Style::qicon("zof|arrow_right_pipe.svg"));

    mSpinBox = new QSpinBox(this);
    mSpinBox->setButtonSymbols(QAbstractSpinBox::NoButtons);
    mSpinBox->setAlignment(Qt::AlignHCenter);
    mSpinBox->setToolTip("Current / Total<br>Enter index to jup to.");
    // With keyboard tracking left at its default, each typed digit emits, so typing 12 sends 0 and
    // then 11.
    QObject::connect(mSpinBox, SIGNAL(valueChanged(int)), this, SLOT(currentIndexChangedSlot(int)));

    // Stretches at both ends keep the row centred.
    layout->addStretch();
    layout->addWidget(mFirst);
    layout->addWidget(mPageBackwards);
    layout->addWidget(mLineBackwards);
    layout->addWidget(mOneBackwards);
    layout->addWidget(mSpinBox);
    layout->addWidget(mOneForwards);
    layout->addWidget(mLineForwards);
    layout->addWidget(mPageForwards);
    layout->addWidget(mLast);
    layout->addStretch();
    // Shows the cached state before any action is bound.
    updateStatus();
}

QPushButton* IndexNavigationController::createButton(const QString& name)
{
    auto* button = new QPushButton(this);
    button->setObjectName("IndexNavigationControllerButton");
    button->setStyleSheet(style_IndexNavigationController_button);
    // Auto repeat lets a held button keep stepping.
    button->setAutoRepeat(true);
    button->setFixedSize(22, 22);
    button->setIconSize(QSize(16, 20));
    // Tooltips double as the names that button() searches.
    if (!name.isEmpty())
        button->setToolTip(name);
    QObject::connect(button, SIGNAL(clicked()), this, SLOT(buttonClicked()));
    return button;
}

QSpinBox* IndexNavigationController::spinBox() const
{
    return mSpinBox;
}

QPushButton* IndexNavigationController::button(const QString& name) const
{
    // Looks a button up by its tooltip, as given to createButton; no match gives null.
    for (QPushButton* b : {mFirst, mPageBackwards, mLineBackwards, mOneBackwards, mOneForwards,
             mLineForwards, mPageForwards, mLast})
        if (b->toolTip() == name)
            return b;
    return nullptr;
}

void IndexNavigationController::currentIndexChangedSlot(int index)
{
    // The spin box counts from one and the action from zero: entering 5 sends index 4.
    emit currentIndexChangedSignal(index - 1);
}

void IndexNavigationController::buttonClicked()
{
    QObject* s = sender();
    // The sender picks the step. With current 12, lineStep 3 and pageStep 10, Line Forwards sends
    // 15 and Page Backwards 2; Last sends count minus one, and any other sender emits nothing.
    int position = 0;
    if (s == mOneForwards)
        position = mIndex.current + 1;
    else if (s == mOneBackwards)
        position = mIndex.current - 1;
    else if (s == mLineForwards)
        position = mIndex.current + mIndex.lineStep;
    else if (s == mLineBackwards)
        position = mIndex.current - mIndex.lineStep;
    else if (s == mPageForwards)
        position = mIndex.current + mIndex.pageStep;
    else if (s == mPageBackwards)
        position = mIndex.current - mIndex.pageStep;
    else if (s == mLast)
        position = mIndex.count - 1;
    else if (s == mFirst)
        position = 0;
    else
        return;
    emit currentIndexChangedSignal(position);
}

void IndexNavigationController::updateStatus()
{
    IndexSpinBox::show(*mSpinBox, mIndex.current, mIndex.minimum, mIndex.maximum, mIndex.count);
    // Buttons need a maximum of at least 1; forwards also need current below maximum, backwards a
    // current other than 0. With maximum 10 and current 0, only the four forward buttons are
    // enabled.
    const bool ranged = mIndex.maximum >= 1;
    const bool forwards = ranged && mIndex.current < mIndex.maximum;
    const bool backwards = ranged && mIndex.current != 0;
    for (QPushButton* b : {mOneForwards, mLineForwards, mPageForwards, mLast})
        b->setEnabled(forwards);
    for (QPushButton* b : {mOneBackwards, mLineBackwards, mPageBackwards, mFirst})
        b->setEnabled(backwards);
}
