// The set-up that every dialog of the program shares, done once.
//
// A Dialog is a Form with its object name, its caption, the form font
// ("MS Sans Serif" 8.25 bold), its client area in twips and the help page
// that F1 opens over it:
//
//     frmFoo::frmFoo(IOWA& d, QWidget* parent)
//         : Dialog(QStringLiteral("frmFoo"), QStringLiteral("Foo"), 5400, 2160, ShowFooHelp, parent), d_(d)
//     {
//         Label1 = Instructions(QStringLiteral("Label1"), QStringLiteral("Enter ...  PRESS F1 for Help."), 240, 450);
//         btnContinue = MakeButton(this, ...);
//         SetDefaultAndCancelButton(btnContinue);
//     }
//
// Its controls are made after it, so they take its font (platform/controls.h).
#pragma once

#include <QColor>
#include <QString>

#include "platform/form.h"

class QLabel;

// The help page that F1 opens over a dialog: the page's launcher, which
// shows the page modally over its parent and runs the opener's Activate once
// it has closed; none, and F1 does nothing.
using HelpLauncher = void(Activatable* opener, QWidget* parent);

class Dialog : public Form {
    Q_OBJECT
public:
    Dialog(const QString& name, const QString& caption, int widthTwips, int heightTwips, HelpLauncher* help,
           QWidget* parent);

protected:
    // The instruction line along the top of the dialog: a label centred in
    // the client area's width less margin twips on either side, its text
    // wrapped.
    QLabel* Instructions(const QString& name, const QString& text, int margin, int heightTwips, int top = 120);

    // The one button that both Enter and Esc press (Continue, in most dialogs).
    void SetDefaultAndCancelButton(QPushButton* button);

    // A background colour of its own in place of the window colour.
    void FillBackground(const QColor& colour);

    // F1: the dialog's help page.
    void ShowHelp() override;

private:
    HelpLauncher* help_ = nullptr;
    int widthTwips_ = 0;
};
