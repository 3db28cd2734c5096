#include "Docks/DirDock.h"

#include <QBoxLayout>
#include <QDir>
#include <QFileSystemModel>
#include <QTreeView>

DirDock::DirDock()
    : DockPage(QStringLiteral("Directory"), QStringLiteral("DIR")), mView(nullptr), mModel(nullptr)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 2, 0, 0);
    layout->setSpacing(0);

    mModel = new QFileSystemModel(this);
    mModel->setRootPath(QDir::rootPath());

    mView = new QTreeView(this);
    mView->setFrameStyle(0);
    mView->setModel(mModel);
    mView->setDragDropMode(QAbstractItemView::DragOnly);
    mView->setSortingEnabled(true);
    mView->setUniformRowHeights(true);
    layout->addWidget(mView);

    // The view's root stays the model's top level; it opens at the home
    // folder, whose parents expand as the model loads them.
    const QModelIndex home = mModel->index(QDir::homePath());
    mView->setCurrentIndex(home);
    mView->scrollTo(home);
}

QTreeView* DirDock::treeView() const
{
    return mView;
}

QFileSystemModel* DirDock::fileSystemModel() const
{
    return mModel;
}
