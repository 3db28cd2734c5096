// The main window's style functions: the style unit's, for callers that
// know the window.

#include <ZOF/Window/ZOF.h>

#include "Style/Style.h"

QVariant& ZOF::var(const QString& name)
{
    return Style::var(name);
}

QString ZOF::expand(const QString& sheet)
{
    return Style::expand(sheet);
}

QString ZOF::icon(const QString& key)
{
    return Style::icon(key);
}

QIcon ZOF::qicon(const QString& key)
{
    return Style::qicon(key);
}
