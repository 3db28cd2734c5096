#pragma once

#include <QString>
#include <functional>

class QDialog;
class QUrl;
class QWidget;

// The modal dialogs of the framework go through these functions, so that
// tests can put their own in place and never wait on a dialog. The texts of
// the boxes are rich text (HTML): a file name or other user text in them is
// escaped (QString::toHtmlEscaped) by whoever builds the text.
class ZOFDialogs
{
public:
    // A modal error box with text and informative text.
    static std::function<void(const QString& text, const QString& informativeText)> errorMessage;
    // A modal Yes/Cancel question; true for Yes.
    static std::function<bool(const QString& text)> yesCancelQuestion;
    // The file dialog: the chosen path, empty when cancelled.
    static std::function<QString(const QString& caption, const QString& filter)> openFileName;
    // The save dialog: the chosen path, empty when cancelled. A name typed
    // without suffix gets defaultSuffix (no dot; none when empty) before the
    // dialog asks whether to replace an existing file.
    static std::function<QString(QWidget* parent, const QString& caption, const QString& filter,
        const QString& defaultSuffix)>
        saveFileName;
    // Hands a document to the desktop's viewer; false when nothing opened it.
    static std::function<bool(const QUrl& url)> openUrl;
    // Runs a dialog modally; its result code.
    static std::function<int(QDialog& dialog)> execDialog;

    // Puts the real dialogs back.
    static void reset();
};
