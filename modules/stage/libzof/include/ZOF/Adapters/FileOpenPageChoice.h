#pragma once

#include <QString>
#include <map>

class Content;
class FileOpenAction;

// Who picks the page that opens a file when several pages could: the main
// window, which asks the user. A file open adapter finds it as the content
// its controller sits on, and knows nothing more of the window.
class FileOpenPageChoice
{
public:
    virtual ~FileOpenPageChoice() = default;

    // The action of the page chosen to open fileName among pages (each page
    // with its action); null when the choice was cancelled.
    virtual FileOpenAction* choosePage(
        std::map<Content*, FileOpenAction*>& pages, const QString& fileName) = 0;
};
