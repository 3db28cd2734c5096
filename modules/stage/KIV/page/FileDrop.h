#pragma once

#include <QString>

class Content;
class QMimeData;

// Where a file dropped on the match page goes: to the subgraph tab when
// the page's subgraph file open action accepts its suffix, else to the
// structure tab when the structure one does. Only the first dropped URL
// counts.
class FileDrop
{
public:
    enum Target { None, Subgraphs, Structures };

    // The local path of the first URL of a "text/uri-list" drop, or empty.
    static QString firstLocalFile(const QMimeData* data);
    static Target target(const Content& page, const QString& path);
};
