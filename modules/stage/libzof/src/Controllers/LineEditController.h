#pragma once

#include <ZOF/Controllers/Controller.h>

#include <QLineEdit>

// A text field that sends the user's text on channel 1 once it is longer
// than three characters. Text set by the program is not sent.
class LineEditController : public QLineEdit, public Controller
{
    Q_OBJECT

public:
    explicit LineEditController(QWidget* parent);

signals:
    void signal_triggered(QString text);

public slots:
    void on_edit(QString text);
};
