// Running a row of the real main screen with its dialog, for the tests of the
// deflection dialogs.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <functional>

#include "design/iowa.h"
#include "iowa/frmIowaMain.h"
#include "deflcells.h"
#include "testkit.h"

// The main screen on its own record, its rows filled as the start-up fills
// them, shown and active; one screen is one run of the program.
struct MainRun {
    explicit MainRun(std::initializer_list<float> diameters = {12}) : d(StartRecord(diameters)), screen(d) {}
    IOWA d;
    frmIowaMain screen;

    bool Open()
    {
        screen.ShowLagFactor(2);
        screen.ShowBeddingK();
        screen.ShowPipeStiffness();
        screen.ShowSoilModulus();
        screen.show();
        screen.btnCalcIowa->setFocus();
        return QTest::qWaitForWindowActive(&screen);
    }

    QString Row(const char* name) const { return Child<QLabel>(const_cast<frmIowaMain*>(&screen), name)->text(); }

    // Presses the row's button and runs act(dialog) once the dialog is up and
    // active. A dialog that act leaves open is closed, and false returned.
    bool RunRow(QPushButton* button, const std::function<void(QWidget*)>& act)
    {
        bool leftOpen = false;
        WhenModal(
            [&](QWidget* dialog) {
                if (QTest::qWaitForWindowActive(dialog)) act(dialog);
                if (dialog->isVisible()) {
                    leftOpen = true;
                    static_cast<QDialog*>(dialog)->done(0);
                }
            },
            &screen);
        QTest::mouseClick(button, Qt::LeftButton);
        return !leftOpen;
    }
};

inline QWidget* Focused() { return QApplication::focusWidget(); }
inline QString FocusedName() { return Focused() ? Focused()->objectName() : QString(); }

// Replaces the text of a box that has the focus by typing, as a user does.
inline void Type(QLineEdit* box, const QString& text)
{
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Backspace);
    if (!text.isEmpty()) QTest::keyClicks(box, text);
}

// How a dialog's Continue is pressed.
enum class Press { Click, Enter, Esc };

inline void PressContinue(QWidget* dialog, Press how)
{
    switch (how) {
    case Press::Click:
        QTest::mouseClick(Child<QPushButton>(dialog, "btnContinue"), Qt::LeftButton);
        break;
    case Press::Enter:
        QTest::keyClick(Focused(), Qt::Key_Return);
        break;
    case Press::Esc:
        QTest::keyClick(Focused(), Qt::Key_Escape);
        break;
    }
}

Q_DECLARE_METATYPE(Press)
