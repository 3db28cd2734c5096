#pragma once

#include <ZOF/Contents/TabContent.h>

// A placeholder tab of the subgraph match module, labelled "Help". No code
// of the module shows it yet.
class KIVHelp : public TabContent
{
    Q_OBJECT

public:
    explicit KIVHelp(QWidget* parent = nullptr);
};
