#pragma once

#include "Contents/Content.h"

#include <QIcon>
#include <QMainWindow>
#include <QString>
#include <QVariant>

// The one main window of the process and the root of the content tree.
// It holds the style variables that every style sheet of the system names,
// and resolves icon keys ("set|file") through the application object.
class ZOF : public QMainWindow, public Content
{
    Q_OBJECT

public:
    ZOF();
    ~ZOF() override;

    // The window, or null while there is none.
    static ZOF* instance();

    // The style variable of that name; a missing name is added as an
    // invalid value, which reads as empty text.
    static QVariant& var(const QString& name);
    // The sheet with "$[NAME]" replaced by style variables and "~[set|file]"
    // replaced by icon paths. Only placeholders of the given sheet count:
    // icon keys inside variable values stay as they are.
    static QString expand(const QString& sheet);
    // The file path of an icon key, empty when the key is unknown.
    static QString icon(const QString& key);
    static QIcon qicon(const QString& key);

    class Implementation;

private:
    Implementation* mImpl;
    static ZOF* mInstance;
};
