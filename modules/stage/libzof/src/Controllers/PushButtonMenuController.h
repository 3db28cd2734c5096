#pragma once

#include <ZOF/Controllers/Controller.h>

#include <QPushButton>
#include <QtGlobal>

class QAction;
class QIcon;
class QMenu;

// A push button with a drop-down menu whose items carry one bit each
// (1, 2, 4, ...). The chosen item's bit goes out on channel 1; masks that
// arrive on channel 1 (enabled) and 2 (visible) set the items' state.
class PushButtonMenuController : public QPushButton, public Controller
{
    Q_OBJECT

public:
    static const char* const IdProperty;

    explicit PushButtonMenuController(QWidget* parent);

    // Appends an item; its bit.
    unsigned int addMenuItem(const QString& text, const QIcon& icon);
    QMenu* buttonMenu() const;

signals:
    void menu_item_selected(uint action);

public slots:
    void menu_item_triggered(QAction* action);
    void enable_menu_items(uint enabled_items);
    void show_menu_items(uint visible_items);

private:
    quint32 nextId;
    QMenu* menu;
};
