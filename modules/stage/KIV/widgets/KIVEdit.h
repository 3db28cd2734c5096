#pragma once

#include <ZOF/Contents/TabContent.h>

// A placeholder tab of the subgraph match module, labelled "Edit". No code
// of the module shows it yet.
class KIVEdit : public TabContent
{
    Q_OBJECT

public:
    explicit KIVEdit(QWidget* parent = nullptr);
};
