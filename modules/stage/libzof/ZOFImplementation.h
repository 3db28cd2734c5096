#pragma once

#include "ZOF.h"

#include <QMap>

// The private part of the main window.
class ZOF::Implementation
{
public:
    explicit Implementation(ZOF* window);

    // Fills the style variables with their defaults.
    void initVariables();

    ZOF* window;
    QMap<QString, QVariant> variables;
};
