#pragma once

#include <ZOF/Adapters/FileOpenPageChoice.h>
#include <ZOF/Contents/Content.h>
#include <ZOF/Contents/ContentHost.h>
#include <ZOF/Contents/ReplaceContent.h>

#include <QIcon>
#include <QMainWindow>
#include <QString>
#include <QVariant>
#include <set>

class ContentView;
class DockBar;
class History;
class WidgetContent;

// The one main window of the process and the root of the content tree.
// It owns the style variables that every style sheet of the system names
// (the style unit, Style/Style.h, which the parts below the window use), and
// resolves icon keys ("set|file") through the application object.
class ZOF : public QMainWindow,
            public Content,
            public ReplaceContent,
            public FileOpenPageChoice,
            public ContentHost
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

    // The dock bar, right pane of the window.
    static DockBar* dockBar();
    // The recently opened files.
    static History* history();
    // A modal error box titled "KIV". Both texts may be rich text: callers
    // put file names and paths in with QString::toHtmlEscaped().
    static void showErrorMessage(const QString& text, const QString& informativeText);
    // A modal Yes/Cancel question titled "KIV"; true for Yes.
    static bool showYesCancelQuestion(const QString& text);

    // Pages: one per page button, shown one at a time.
    void addContent(WidgetContent* page);
    // Before index; appends when index is not below the page count.
    void insertContent(int index, WidgetContent* page);
    int indexOf(WidgetContent* page) const;
    // Null when out of range.
    WidgetContent* content(int index) const;
    int count() const;
    int currentIndex() const;
    WidgetContent* currentContent() const;
    // Out-of-range indices and pages not in the stack change nothing.
    void setCurrentIndex(int index);
    void setCurrentContent(WidgetContent* page);

    // Prototypes of the views that open files; never deleted.
    void registerContentView(ContentView* view);
    std::set<ContentView*> contentViewSet() const override;

    // The replacement takes the old page's place and button; the old page
    // is hidden, unparented and left to the caller.
    void replaceContent(WidgetContent* old, WidgetContent* replacement) override;
    bool childContentClosable(Content* child) override;
    void childContentActivated(Content* child) override;

    // Asks the user which page opens the file: one button per page.
    FileOpenAction* choosePage(
        std::map<Content*, FileOpenAction*>& pages, const QString& fileName) override;

protected:
    History* recentFiles() override;

public slots:
    // Closes every top-level window, which ends the event loop.
    void exitTalvo();

private:
    // The private part: widgets, style variables, history and prototypes.
    class Implementation;
    Implementation* mImpl;
    static ZOF* mInstance;
};
