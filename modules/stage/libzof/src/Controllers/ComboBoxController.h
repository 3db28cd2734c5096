#pragma once

#include <ZOF/Controllers/Controller.h>

#include <QComboBox>

// A combo box that chooses one text of a "CHOISE_STRINGLIST_ACTION": the
// chosen index goes out on channel 1; channel 2 sets the current index and
// channel 3 the list of texts.
class ComboBoxController : public QComboBox, public Controller
{
    Q_OBJECT

public:
    explicit ComboBoxController(QWidget* parent);

    void actionsChanged() override;
    bool intercept(MessageBase& message) override;
};
