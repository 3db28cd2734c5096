#pragma once

class WidgetContent;

// A container that can put one content in the place of another.
class ReplaceContent
{
public:
    virtual ~ReplaceContent();
    virtual void replaceContent(WidgetContent* old, WidgetContent* replacement) = 0;
};
