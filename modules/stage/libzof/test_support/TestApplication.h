#pragma once

#include "QtPrinters.h"

#include <QtApplication.h>

// The process's application object, with the framework's icons registered.
inline QtApplication* testApplication()
{
    QtApplication* application = QtApplication::instance();
    application->initIcons(":/icons/default/zof");
    return application;
}
