#pragma once

#include <QFrame>
#include <QString>

class QLineEdit;

// The frame in which the user types a wildcard pattern for one side's names.
class KIVFilterPatternWidget : public QFrame
{
    Q_OBJECT

public:
    // Typing (not programmatic changes) calls the receiver's slot.
    KIVFilterPatternWidget(
        QWidget* parent, const QString& name, QObject* receiver, const char* slot);

    QString pattern() const;
    QLineEdit* lineEdit() const { return mEdit; }

private:
    QLineEdit* mEdit;
};
