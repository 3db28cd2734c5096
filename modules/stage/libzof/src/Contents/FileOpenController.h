#pragma once

#include <ZOF/Controllers/Controller.h>

class QObject;

// The main window's controller of file open actions. It has no widget: the
// signals given to it (a path, or a trigger that asks for a file in the
// file dialog) send the path to the right action. It keeps its actions
// when the content offers fewer (auto-remove off).
class FileOpenController : public Controller
{
public:
    FileOpenController();
    FileOpenController(QObject* source, const char* signal);

    // A signal that carries a QString gets a path adapter; any other
    // signal gets a dialog adapter.
    void addDefaultSignal(QObject* source, const char* signal);
};
