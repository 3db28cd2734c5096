#pragma once

#include <ZOF/Contents/FileOpenSignalAdapter.h>

// Asks for a file in the file dialog, filtered by the file types of the
// controller's actions, then routes the chosen path like its base.
class FileOpenDialogSignalAdapter : public FileOpenSignalAdapter
{
    Q_OBJECT

public:
    FileOpenDialogSignalAdapter(MessageSender& sender, int channel);

    const char* slot_signature() const override;

    // "Name (*.a *.b);;" for every type of the actions, in name order; for
    // a name that several actions use, the lowest action's suffixes.
    QString filterText() const;

public slots:
    void adapter_slot_dialog();
};
