#pragma once

#include <ZOF/Contents/TabContent.h>

class ContentView;
class FileOpenPushButtonController;
class QMimeData;

// The page on which every opened file becomes a tab with a view made for
// its type. The views come from the prototypes registered with the main
// window: the first whose file open action accepts the file's suffix is
// cloned and opens the file.
class BrowseContent : public TabContent
{
    Q_OBJECT

public:
    BrowseContent(QWidget* parent, bool initActions);
    ~BrowseContent() override;

    // The prototype that opens the file, or null when the path names no
    // existing regular file or no prototype accepts its suffix.
    ContentView* findContentView(const QString& path) const;
    // One file open action per registered prototype that has one.
    void initActions();
    TabContent* clone(QWidget* parent) override;

    FileOpenPushButtonController* plusButton() const;
    FileOpenPushButtonController* openButton() const;

public slots:
    void openFile(const QString& filename);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // The local file of the first URL of a drag, empty when there is none.
    static QString firstLocalFile(const QMimeData* data);

    FileOpenPushButtonController* mPlus;
    FileOpenPushButtonController* mOpen;
};
