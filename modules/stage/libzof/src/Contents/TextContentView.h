#pragma once

#include <ZOF/Contents/ContentView.h>
#include <ZOF/Contents/OpenFileContent.h>

class FileOpenAction;
class QTextBrowser;

// The view of one plain text file, and the prototype with which the browse
// page opens files of the type "Text Files" (suffix txt).
class TextContentView : public ContentView, public OpenFileContent
{
    Q_OBJECT

public:
    explicit TextContentView(QWidget* parent = nullptr);
    ~TextContentView() override;

    ContentView* clone(QWidget* parent) override;
    // True until a file was read, so that an opener discards a view whose
    // file could not be read.
    bool empty() override;

    // Shows the text as plain text.
    void setText(const QString& text);
    QTextBrowser* browser() const;

public slots:
    // Reads the file and shows it; on failure shows the error box and the
    // view stays empty.
    void openFile(const QString& path) override;

private:
    QTextBrowser* mBrowser;
    bool mLoaded;
};
