#pragma once

#include "Frame/DockPage.h"

class QFileSystemModel;
class QTreeView;

// The dock page "Directory": the file system as a tree, every top-level
// entry listed, opened at the user's home folder. Entries can be dragged
// out.
class DirDock : public DockPage
{
    Q_OBJECT

public:
    DirDock();

    QTreeView* treeView() const;
    QFileSystemModel* fileSystemModel() const;

private:
    QTreeView* mView;
    QFileSystemModel* mModel;
};
