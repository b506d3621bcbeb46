// Opening the load dialogs the way the External Load Menu does: through
// their launchers, modally over a small form standing in for the menu.
#pragma once

#include <QDialog>
#include <QtTest>
#include <functional>

#include "design/iowa.h"
#include "platform/form.h"
#include "platform/textbox.h"
#include "testkit.h"

using Launcher = void (*)(IOWA&, Form*);

inline QString Focused() { return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(); }

// Runs act on the dialog that launcher shows over the stand-in menu, once the
// dialog is active. A dialog that act leaves open is closed afterwards, so a
// failed check never leaves the test waiting. Returns whether act closed it.
inline bool OverMenu(Launcher launcher, IOWA& d, const std::function<void(QDialog*)>& act)
{
    Form menu;
    menu.setObjectName(QStringLiteral("menu"));
    menu.setGeometry(20, 20, 640, 480);
    menu.show();
    if (!QTest::qWaitForWindowActive(&menu)) return false;
    bool ran = false;
    bool closedByAct = false;
    WhenModal(
        [&](QWidget* w) {
            ran = true;
            auto* dlg = qobject_cast<QDialog*>(w);
            if (QTest::qWaitForWindowActive(w)) act(dlg);
            closedByAct = !dlg->isVisible();
            if (dlg->isVisible()) dlg->done(0);
        },
        &menu);
    launcher(d, &menu);
    return ran && closedByAct;
}

inline void PressButton(QDialog* dlg, const char* name)
{
    QTest::mouseClick(Child<QPushButton>(dlg, QString::fromLatin1(name)), Qt::LeftButton);
}

// Types text into a box as a user would: clicking into it selects what it
// shows, typing replaces that.
inline void TypeInto(QDialog* dlg, const QString& box, const QString& text)
{
    auto* b = Child<TextBox>(dlg, box);
    b->setFocus(Qt::TabFocusReason);
    b->selectAll();
    QTest::keyClicks(b, text);
}
