#pragma once

#include <QGuiApplication>

// Fonts and painting need an application object; one for the whole run.
inline void ensureGuiApp()
{
    static int argc = 1;
    static char name[] = "depict_tests";
    static char* argv[] = {name, nullptr};
    if (!QCoreApplication::instance())
        new QGuiApplication(argc, argv);
}
