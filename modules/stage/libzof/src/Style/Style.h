#pragma once

// The style unit: the style variables that the style sheets name ("$[NAME]")
// and the icon keys ("set|file") resolved through the application object.
// The main window owns the variables for its life; the parts below it (the
// contents, controllers, adapters and the start page) take their style from
// here and need not know the window. ZOF::var, ZOF::expand, ZOF::icon and
// ZOF::qicon answer the same.

#include <QIcon>
#include <QMap>
#include <QString>
#include <QVariant>

namespace Style {

// One set of style variables, filled with the defaults. While it lives it is
// the set that var() and expand() read; the main window holds one.
class Variables
{
public:
    Variables();
    ~Variables();
    Variables(const Variables&) = delete;
    Variables& operator=(const Variables&) = delete;

    QVariant& operator[](const QString& name) { return mValues[name]; }

private:
    QMap<QString, QVariant> mValues;
};

// The style variable of that name; a missing name is added as an invalid
// value, which reads as empty text. Without a set of variables (no main
// window) a fresh invalid value.
QVariant& var(const QString& name);
// The sheet with "$[NAME]" replaced by style variables and "~[set|file]"
// replaced by icon paths. Only placeholders of the given sheet count: icon
// keys inside variable values stay as they are.
QString expand(const QString& sheet);
// The file path of an icon key, empty when the key is unknown.
QString icon(const QString& key);
QIcon qicon(const QString& key);

} // namespace Style
