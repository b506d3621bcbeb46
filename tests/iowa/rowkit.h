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
#include "iowa/frmPipeStiff.h"
#include "deflcells.h"
#include "leavedialog.h"
#include "testkit.h"

// The main screen on its own record, its rows filled as the start-up fills
// them, shown and active; one screen is one run of the program.
struct MainRun {
    explicit MainRun(std::initializer_list<float> diameters = {12}) : d(StartRecord(diameters)), screen(d)
    {
        StartPipeStiffnessRun();
    }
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

// Replaces the text of a box that has the focus by typing, as a user does.
inline void Type(QLineEdit* box, const QString& text)
{
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Backspace);
    if (!text.isEmpty()) QTest::keyClicks(box, text);
}

// A click into a control near its left end, where a user clicks an option or
// a box.
inline void ClickInto(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(10, w->height() / 2)); }

// The dialog refused what was typed into box: it stays, one error box said
// message under title, and the box keeps the focus and the typed text. The
// caller returns when QTest::currentTestFailed().
inline void VerifyRefused(QWidget* dlg, const MsgRecorder& msgs, const QString& message, const QString& title,
                          QLineEdit* box, const QString& typed)
{
    QVERIFY(dlg->isVisible());
    QCOMPARE(msgs.shown.size(), size_t(1));
    QCOMPARE(msgs.shown[0].text, message);
    QCOMPARE(msgs.shown[0].title, title);
    QCOMPARE(msgs.shown[0].icon, MsgIcon::Error);
    QCOMPARE(Focused(), box);
    QCOMPARE(box->text(), typed);
}
