#pragma once

#include <ZOF/Contents/TabContent.h>

// A tab content that opens each text file (suffix txt) into a new tab.
class TextTabContent : public TabContent
{
    Q_OBJECT

public:
    explicit TextTabContent(QWidget* parent = nullptr);
    ~TextTabContent() override;

    TabContent* clone(QWidget* parent) override;

public slots:
    // Opens the file into a new tab labelled with the path as given;
    // a file that cannot be read opens nothing.
    void openFile(const QString& filename);
};
