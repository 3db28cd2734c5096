#pragma once

#include <ZOF/Contents/ChemContentView.h>

class FileOpenAction;
class QObject;

// The view of one CSRML file: one grid cell per subgraph, each drawn as a
// small structure, aromatic atoms and bonds marked. Unreadable files are
// reported in an error box; opened files go to the history.
class CSRMLContentView : public ChemContentView
{
    Q_OBJECT

public:
    explicit CSRMLContentView(QWidget* parent = nullptr);
    ~CSRMLContentView() override;

    ContentView* clone(QWidget* parent) override;
    void updateView() override;

    // A CSRML file open action with receiver as Qt parent, offering the
    // file types of CSRML/FileTypes.h ("CSRML Files": csrml; "All CSRML
    // Files": csrml, xml); with both arguments its
    // channel 1 calls that slot of the receiver with the path.
    static FileOpenAction* createFileOpenAction(QObject* receiver, const char* member);

public slots:
    void openFile(const QString& path) override;
    Graphics::SharedDrawer drawer() override;
    Talvo::SharedSource source() override;
};
