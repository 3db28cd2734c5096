#pragma once

#include <set>

class ContentView;
class History;

// The root of the content tree as the contents below it see it: the list of
// recently opened files and the prototypes of the views that open files.
// The main window implements it and files itself as the current host while
// it lives, so that contents reach it without knowing the window; a content
// whose parent is the host stands at the top of the tree (a split under it
// is parented under the host's widget).
class ContentHost
{
public:
    // The current host, or null while there is none.
    static ContentHost* current();
    // The current host's recently opened files, or null while there is none.
    static History* history();

    // Prototypes of the views that open files; never deleted.
    virtual std::set<ContentView*> contentViewSet() const = 0;

protected:
    ContentHost() = default;
    virtual ~ContentHost();

    // The host's recently opened files.
    virtual History* recentFiles() = 0;
    // Files the host as the current one; the latest filed wins.
    static void setCurrent(ContentHost* host);
    // Forgets the host when it is the current one.
    static void forget(ContentHost* host);

private:
    static ContentHost* mCurrent;
};
