#pragma once

#include <ZOF/Contents/ChemContentView.h>

class FileOpenAction;

// The framework's view of a structure file: the file's records in a grid,
// drawn with the structure generator. Unreadable files are reported in an
// error box; opened files go to the history.
class CompoundContentView : public ChemContentView
{
    Q_OBJECT

public:
    explicit CompoundContentView(QWidget* parent = nullptr);
    ~CompoundContentView() override;

    ContentView* clone(QWidget* parent) override;
    void updateView() override;

    // A structure file open action with receiver as Qt parent; with both
    // arguments its channel 1 calls that slot of the receiver with the path.
    static FileOpenAction* createFileOpenAction(QObject* receiver, const char* slot);

public slots:
    void openFile(const QString& path) override;
    Graphics::SharedDrawer drawer() override;
    Talvo::SharedSource source() override;
};
