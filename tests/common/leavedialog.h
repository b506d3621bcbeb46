// Leaving a dialog the three ways the dialog tests run through a table: a
// click on its button, Enter, or Esc, both sent to the control that has the
// focus. Its own header, for the tests that name a Press of their own.
#pragma once

#include <QApplication>
#include <QMetaType>
#include <QPushButton>
#include <QtTest>

#include "testkit.h"

enum class Press { Click, Enter, Esc };
Q_DECLARE_METATYPE(Press)

// Leaves dialog as how says; Click presses the button named button.
inline void PressContinue(QWidget* dialog, Press how, const QString& button = QStringLiteral("btnContinue"))
{
    switch (how) {
    case Press::Click:
        QTest::mouseClick(Child<QPushButton>(dialog, button), Qt::LeftButton);
        break;
    case Press::Enter:
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        break;
    case Press::Esc:
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        break;
    }
}
