#pragma once

#include <ZOF/Controllers/Controller.h>

#include <QPushButton>

// A push button that asks for a file and sends it to the file open action
// of its content that should open it. Follows its actions' enabled and
// visible state.
class FileOpenPushButtonController : public QPushButton, public Controller
{
    Q_OBJECT

public:
    explicit FileOpenPushButtonController(QWidget* parent);
};
