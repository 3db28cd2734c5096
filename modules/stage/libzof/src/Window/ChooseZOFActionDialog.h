#pragma once

#include <QDialog>
#include <map>

class Content;
class FileOpenAction;
class QPushButton;

// Lets the user pick the page that opens a file: one button per page,
// labelled with the page's label.
class ChooseZOFActionDialog : public QDialog
{
    Q_OBJECT

public:
    ChooseZOFActionDialog(
        QWidget* parent, std::map<Content*, FileOpenAction*>& choices, const QString& fileName);

    // The action of the pressed button; null until one is pressed.
    FileOpenAction* fileOpenAction() const;
    // The page buttons, in the order of the choices.
    std::map<QPushButton*, FileOpenAction*> buttons() const;

public slots:
    void buttonClicked();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    std::map<QPushButton*, FileOpenAction*> mButtons;
    FileOpenAction* mChosen;
};
