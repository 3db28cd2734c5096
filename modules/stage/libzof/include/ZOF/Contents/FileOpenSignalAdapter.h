#pragma once

#include <ZOF/Adapters/SignalAdapter.h>

#include <QString>
#include <set>

class FileOpenAction;

// Sends a path to the one file open action of its controller that should
// open it: the deepest active content that accepts the suffix, with
// fallbacks, and the page choice of the content the controller sits on (the
// main window's, FileOpenPageChoice.h) when several inactive pages could
// take the file.
class FileOpenSignalAdapter : public SignalAdapter
{
    Q_OBJECT

public:
    FileOpenSignalAdapter(MessageSender& sender, int channel);

    const char* slot_signature() const override;

public slots:
    void adapter_slot(const QString& path);

protected:
    // The controller's file open actions, in address order.
    std::set<FileOpenAction*> candidates() const;
};
