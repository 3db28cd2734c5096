#pragma once

#include <ZOF/Contents/WidgetContent.h>

// A content that can serve as a prototype for opening files: the main
// window clones a registered view for every file it opens.
class ContentView : public WidgetContent
{
    Q_OBJECT

public:
    explicit ContentView(QWidget* parent = nullptr);
    ~ContentView() override;

    // A new empty view of the same kind under the parent.
    virtual ContentView* clone(QWidget* parent) = 0;
    // True when the view holds nothing (its opener then discards it).
    virtual bool empty();
};
