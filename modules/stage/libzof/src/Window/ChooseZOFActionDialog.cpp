/*
 * Builds a frameless chooser: a bordered column holding a title that names the file, a row with
 * one transparent button per offered page, and an empty bottom strip. Each part is styled by a
 * sheet from the anonymous namespace. Every button is filed in mButtons with its page's action and
 * wired to buttonClicked. That slot looks up the sender, stores the action in mChosen and accepts
 * the dialog. Callers run the dialog and then read fileOpenAction, which stays null unless a filed
 * button was pressed.
 */
#include "Window/ChooseZOFActionDialog.h"

#include <ZOF/Contents/Content.h>

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const char* const style_OuterFrame =
    "QFrame#OuterFrame {  border: 4px solid lightgray;  background: transparent;}";
const char* const style_Title = "QLabel {  border: none;"
                                "  background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: "
                                "0.0 #2f2f2f, stop: 1.0 #3f3f3f);"
                                "  color: white;  font-weight: bold;  padding: 5px;}";
const char* const style_Choices = "QFrame {  border: none;"
                                  "  background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: "
                                  "0.0 #3f3f3f, stop: 1.0 #7a7a7a);}";
const char* const style_Bottom = "QFrame {  border: none;"
                                 "  background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: "
                                 "0.0 #7a7a7a, stop: 1.0 #8a8a8a);}";
const char* const style_Choice =
    "QPushButton {  border: none;  background: transparent;  color: white;  font-size: 11px;}"
    "QPushButton:hover {"
    "  border-left: 1px solid qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0.00 #3f3f3f, "
    "stop: 0.50 #8e8e8e, stop: 0.96 #7a7a7a, stop: 1.00 #a1a1a1);"
    "  border-right: 1px solid qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0.00 #3f3f3f, "
    "stop: 0.50 #8e8e8e, stop: 0.96 #7a7a7a, stop: 1.00 #a1a1a1);"
    "  background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0.00 #3f3f3f, stop: 0.50 "
    "#7e7e7e, stop: 1.00 #7a7a7a);}"
    "QPushButton:pressed {"
    "  border-left: 1px solid qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0.0 #282828, stop: "
    "1.0 #4a4a4a);"
    "  border-right: 1px solid qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0.0 #282828, "
    "stop: 1.0 #4a4a4a);"
    "  background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0.00 #a9a9a9, stop: 0.95 "
    "#e8e8e8, stop: 1.00 #f2f2f2);"
    "  color: black;}";

} // namespace

ChooseZOFActionDialog::ChooseZOFActionDialog(
    QWidget* parent, std::map<Content*, FileOpenAction*>& choices, const QString& fileName)
    : QDialog(parent, Qt::FramelessWindowHint | Qt::WindowSystemMenuHint), mChosen(nullptr)
{
    setMinimumWidth(200);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    // The object name is what the OuterFrame selector in style_OuterFrame matches; without it the
    // gray border is not drawn.
    auto* outer = new QFrame(this);
    outer->setObjectName(QStringLiteral("OuterFrame"));
    outer->setStyleSheet(QString::fromLatin1(style_OuterFrame));
    layout->addWidget(outer);
    auto* outerLayout = new QVBoxLayout(outer);
    outerLayout->setContentsMargins(0, 0, 0, 0);
    outerLayout->setSpacing(0);

    // The file name is the user's text: escaped, so that it shows as it is.
    auto* title = new QLabel(outer);
    title->setTextFormat(Qt::RichText);
    title->setText(QStringLiteral("Open \"%1\" in").arg(fileName.toHtmlEscaped()));
    // This 300-pixel minimum outweighs the dialog's 200 once the layouts apply it.
    title->setMinimumWidth(300);
    title->setStyleSheet(QString::fromLatin1(style_Title));
    outerLayout->addWidget(title);

    auto* row = new QFrame(outer);
    row->setStyleSheet(QString::fromLatin1(style_Choices));
    auto* rowLayout = new QHBoxLayout(row);
    rowLayout->setContentsMargins(20, 0, 20, 0);
    // A std::map iterates by key, so the buttons stand in order of Content pointer, not by label
    // or by the order the choices were added.
    for (const auto& choice : choices) {
        auto* button = new QPushButton(row);
        // A label is shown as it is: "&" is no mnemonic here.
        QString label = choice.first->contentLabel();
        button->setText(label.replace(QLatin1Char('&'), QStringLiteral("&&")));
        // Each button is 60 pixels high and 60 to 120 wide; MinimumExpanding lets buttons grow
        // within that range to share the row.
        button->setMinimumSize(60, 60);
        button->setMaximumSize(120, 60);
        button->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Maximum);
        button->setStyleSheet(QString::fromLatin1(style_Choice));
        rowLayout->addWidget(button);
        // The map, not the button text, links a click back to its action, so two pages with the
        // same label still map to different actions.
        mButtons[button] = choice.second;
        QObject::connect(
            button, &QPushButton::clicked, this, &ChooseZOFActionDialog::buttonClicked);
    }
    outerLayout->addWidget(row);

    auto* bottom = new QFrame(outer);
    bottom->setStyleSheet(QString::fromLatin1(style_Bottom));
    // The strip holds no widgets, so this minimum is what keeps it visible below the row.
    bottom->setMinimumHeight(10);
    outerLayout->addWidget(bottom);
}

FileOpenAction* ChooseZOFActionDialog::fileOpenAction() const
{
    return mChosen;
}

std::map<QPushButton*, FileOpenAction*> ChooseZOFActionDialog::buttons() const
{
    return mButtons;
}

void ChooseZOFActionDialog::buttonClicked()
{
    // qobject_cast gives null for a sender that is not a push button, and every key is a button
    // made with new, so a call not coming from a filed button finds nothing and returns without
    // choosing.
    auto it = mButtons.find(qobject_cast<QPushButton*>(sender()));
    if (it == mButtons.end())
        return;
    mChosen = it->second;
    // accept() ends exec with Accepted, which choosePage checks before reading fileOpenAction.
    accept();
}

// Only forwards to QDialog; the layouts do all the sizing.
void ChooseZOFActionDialog::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
}
