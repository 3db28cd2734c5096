#pragma once

#include <ZOF/Contents/Content.h>

#include <QFrame>

class QGridLayout;

// Frame sheets of a content; "%1" stands for the content id. The two top
// forms name style variables and are expanded before use.
extern const char* const style_WidgetContent_FrameOff;
extern const char* const style_WidgetContent_FrameOn;
extern const char* const style_WidgetContent_FrameOffTop;
extern const char* const style_WidgetContent_FrameOnTop;

// The framed widget form of a content. Its one content widget sits in a
// grid layout without margins; a managed content widget asks for a frame
// drawn by the framework.
class WidgetContent : public QFrame, public Content
{
    Q_OBJECT

public:
    explicit WidgetContent(QWidget* parent = nullptr);
    ~WidgetContent() override;

    // The background the main window paints behind this page.
    virtual QString getCentralBackground();

    virtual bool isTop() const;
    // A top content is a page placed directly in the main window.
    virtual void setTop(bool top);
    virtual void showFrame();
    virtual void hideFrame();
    bool isFrameShown() const;
    bool isManaged() const;

    // Replaces the content widget; the old one is deleted when deleteOld.
    virtual void setContent(QWidget* widget, bool managed, bool deleteOld);
    QWidget* contentWidget() const;

    // Hook for contents that draw their own frame when it is not managed.
    virtual void updateFrame();

    void addedChildContentImpl(Content* child) override;
    void removedChildContentImpl(Content* child) override;
    void activatedChildContentImpl(Content* child) override;

signals:
    void addedChildContent(Content* content);
    void removedChildContent(Content* content);
    void activatedChildContent(Content* content);

protected:
    void updateManagedFrame();
    QGridLayout* contentLayout() const;

private:
    bool mTop;
    bool mFrameShown;
    bool mManaged;
    QGridLayout* mLayout;
    QWidget* mContentWidget;
};
