// The set-up that every dialog of the program shares, done once.
//
// A Dialog is a Form with its object name, its caption, the form font
// ("MS Sans Serif" 8.25 bold), its client area in twips and the help page
// that F1 opens over it:
//
//     frmFoo::frmFoo(IOWA& d, QWidget* parent)
//         : Dialog(QStringLiteral("frmFoo"), QStringLiteral("Foo"), 5400, 2160, ShowFooHelp, parent), d_(d)
//     {
//         btnContinue = MakeButton(this, ...);
//         SetDefaultAndCancelButton(btnContinue);
//     }
//
// Its controls are made after it, so they take its font (platform/controls.h).
#pragma once

#include <QColor>
#include <QString>
#include <functional>

#include "platform/form.h"

// The help page that F1 opens over a dialog: the page's launcher, which
// shows the page modally over the dialog, or none (F1 then does nothing).
class HelpLauncher {
public:
    HelpLauncher() = default;
    // A launcher that takes the dialog as the page's opener and owner.
    HelpLauncher(void (*show)(Form* opener));
    HelpLauncher(void (*show)(Activatable* opener, QWidget* parent));

    void Show(Form* dialog) const;

private:
    std::function<void(Form*)> show_;
};

class Dialog : public Form {
    Q_OBJECT
public:
    Dialog(const QString& name, const QString& caption, int widthTwips, int heightTwips, HelpLauncher help,
           QWidget* parent);

protected:
    // The one button that both Enter and Esc press (Continue, in most dialogs).
    void SetDefaultAndCancelButton(QPushButton* button);

    // A background colour of its own in place of the window colour.
    void FillBackground(const QColor& colour);

    // F1: the dialog's help page.
    void ShowHelp() override;

private:
    HelpLauncher help_;
};
