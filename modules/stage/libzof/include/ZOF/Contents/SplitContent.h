#pragma once

#include <ZOF/Contents/ReplaceContent.h>
#include <ZOF/Contents/WidgetContent.h>

class QSplitter;

// A container that lays its child contents side by side or one above the
// other in a splitter, each with an equal share, and can put one child in
// the place of another.
class SplitContent : public WidgetContent, public ReplaceContent
{
    Q_OBJECT

public:
    explicit SplitContent(QWidget* parent = nullptr);
    ~SplitContent() override;

    Qt::Orientation orientation() const;
    void setOrientation(Qt::Orientation orientation);

    int count() const;
    // The splitter position of the child, -1 when it is none.
    int indexOf(WidgetContent* content) const;
    // The child at that splitter position, or null.
    WidgetContent* content(int index) const;

    void addContent(WidgetContent* content);
    void insertContent(int index, WidgetContent* content);
    // Hides the child and takes it out of the splitter and of the tree;
    // the caller keeps it.
    void removeContent(WidgetContent* content);
    // The replacement takes the old child's position; old is not deleted.
    void replaceContent(WidgetContent* old, WidgetContent* replacement) override;
    void distributeEqually();

    QSplitter* splitter() const;

private:
    QSplitter* mSplitter;
};
