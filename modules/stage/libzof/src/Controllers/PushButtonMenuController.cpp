/*
 * Gives each menu item a one-bit id stored as a Qt property. A chosen item's id goes out through a
 * uint signal adapter on the trigger channel. Uint masks arriving on the trigger channel and on
 * channel 2 set the items' enabled and visible states by testing each item's bit.
 */
#include "Controllers/PushButtonMenuController.h"

#include "Adapters/EnabledAndVisible.h"
#include <ZOF/Adapters/MessageChannels.h>
#include "Adapters/UIntSignalAdapter.h"
#include "Adapters/UIntSlotAdapter.h"

#include <QAction>
#include <QMenu>

const char* const PushButtonMenuController::IdProperty = "PushButtonMenuControllerId";

namespace {
const int ShowMaskChannel = 2;
} // namespace

PushButtonMenuController::PushButtonMenuController(QWidget* parent)
    : QPushButton(parent), nextId(1), menu(new QMenu(this))
{
    setMenu(menu);
    QObject::connect(menu, &QMenu::triggered, this, &PushButtonMenuController::menu_item_triggered);
    messageSender().addSignalAdapter(new UIntSignalAdapter(messageSender(), Channel::Trigger), this,
        SIGNAL(menu_item_selected(uint)));
    receiveEnabledAndVisible(messageReceiver(), this);
    messageReceiver().addSlotAdapter(
        new UIntSlotAdapter, this, SLOT(enable_menu_items(uint)), Channel::Trigger);
    messageReceiver().addSlotAdapter(
        new UIntSlotAdapter, this, SLOT(show_menu_items(uint)), ShowMaskChannel);
}

unsigned int PushButtonMenuController::addMenuItem(const QString& text, const QIcon& icon)
{
    QAction* item = menu->addAction(icon, text);
    const quint32 id = nextId;
    item->setProperty(IdProperty, static_cast<uint>(id));
    nextId = nextId << 1; // the 33rd item gets 0
    return id;
}

QMenu* PushButtonMenuController::buttonMenu() const
{
    return menu;
}

void PushButtonMenuController::menu_item_triggered(QAction* action)
{
    if (!action)
        return;
    // Actions without the id property, such as ones added straight to buttonMenu(), send nothing
    // here and are left alone by both mask slots.
    const QVariant id = action->property(IdProperty);
    if (id.isValid())
        emit menu_item_selected(id.toUInt());
}

void PushButtonMenuController::enable_menu_items(uint enabled_items)
{
    for (QAction* item : menu->actions()) {
        const QVariant id = item->property(IdProperty);
        if (id.isValid())
            item->setEnabled((enabled_items & id.toUInt()) != 0);
    }
}

void PushButtonMenuController::show_menu_items(uint visible_items)
{
    for (QAction* item : menu->actions()) {
        const QVariant id = item->property(IdProperty);
        // Same bit test as in enable_menu_items; mask 0 hides every item that has an id.
        if (id.isValid())
            item->setVisible((visible_items & id.toUInt()) != 0);
    }
}
