#pragma once

#include <ZOF/Contents/ContentView.h>
#include <ZOF/Contents/OpenFileContent.h>

#include <Graphics/SharedDrawer.h>
#include <Talvo/SharedSource.h>

#include <QStringList>

class Action;
class ChemGridView;
class IndexNavigationController;
class ScrollBarController;

// A content view that shows a record source in a grid of structure
// drawings. Its navigation ("INDEX_ACTION" / "NAVIGATION") and its layout
// ("CHOISE_STRINGLIST_ACTION" "GRID_LAYOUT_TYPE" and the "INDEX_ACTION"s
// "GRID_LAYOUT_SIZE", "GRID_LAYOUT_DENSITY", "GRID_LAYOUT_AREA" of category
// "DISPLAY") are actions, so that controllers drive the grid without
// knowing it. A scroll bar sits at the grid's right, a navigation bar
// below it.
class ChemContentView : public ContentView, public OpenFileContent
{
    Q_OBJECT

public:
    explicit ChemContentView(QWidget* parent = nullptr);
    ~ChemContentView() override;

    ContentView* clone(QWidget* parent) override = 0;
    // True without a source, else whether the source is empty.
    bool empty() override;

    virtual void updateView();

    // An icon with a menu of entries in each cell; receiver's slot gets the
    // entry and the cell's position. False when there is no grid or the
    // grid refuses the slot.
    bool addOverlayAction(const QString& icon, const QString& text, const QString& entry,
        QObject* receiver, const char* slot);
    bool addOverlayAction(const QString& icon, const QString& text, const QStringList& entries,
        QObject* receiver, const char* slot);

    ChemGridView* gridView() const;
    Action* navigationAction() const;
    Action* layoutTypeAction() const;
    Action* layoutSizeAction() const;
    Action* layoutDensityAction() const;
    Action* layoutAreaAction() const;
    ScrollBarController* scrollBarController() const;
    IndexNavigationController* navigationController() const;

signals:
    void selectionChanged();

public slots:
    void openFile(const QString& filename) override;
    // The grid's drawer tree and source, shared; null here.
    virtual Graphics::SharedDrawer drawer();
    virtual Talvo::SharedSource source();
    void setGridLayoutType(int type);
    void queryGridLayoutTypes(QStringList& types);

protected:
    // Opens the file into a new source that the grid shows, whatever it
    // holds, under the wait cursor; the view's label becomes the file name.
    // A file that yields no records is reported in the error box, with the
    // reader's reason when it gives one, and leaves the history alone;
    // otherwise its absolute path goes to the history.
    void openFileIntoGrid(const QString& path);
    // What a view that shows its file in the grid answers for the virtual
    // operations above, written once for every such view: the grid's
    // redraw, its drawer tree and its source.
    void updateGrid();
    Graphics::SharedDrawer gridDrawer() const;
    Talvo::SharedSource gridSource() const;
    // Relays the grid's selectionChanged() as this view's, through
    // changedSelection().
    void relayGridSelection();

protected slots:
    // Emits selectionChanged().
    void changedSelection();

private:
    ChemGridView* mGrid;
    Action* mNavigation;
    Action* mLayoutType;
    Action* mLayoutSize;
    Action* mLayoutDensity;
    Action* mLayoutArea;
    ScrollBarController* mScrollBar;
    IndexNavigationController* mNavigationBar;
};
