#include "Dialogs/SteadyProgressDialog.h"

#include <QCloseEvent>
#include <QKeyEvent>

SteadyProgressDialog::SteadyProgressDialog(
    QWidget* parent, const QString& title, const QString& label, int maximum)
    : QProgressDialog(label, QString(), 0, maximum, parent)
{
    setWindowTitle(title);
    setWindowModality(Qt::WindowModal);
    setCancelButton(nullptr);
    setMinimumDuration(100);
}

void SteadyProgressDialog::reject() { }

void SteadyProgressDialog::keyPressEvent(QKeyEvent* event)
{
    // Escape would reject the dialog: taken here and dropped.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QProgressDialog::keyPressEvent(event);
}

void SteadyProgressDialog::closeEvent(QCloseEvent* event)
{
    // QProgressDialog would cancel and hide itself.
    event->ignore();
}
