// The test kit's modal helper on a failing test: every test here fails on
// purpose, and must do so at once instead of waiting in a modal window that
// nobody closes. CTest expects both to fail (and the set-up and tear-down to
// pass), within a short time.
#include <QPushButton>
#include <QtTest>

#include "platform/form.h"
#include "platform/twips.h"
#include "testkit.h"

namespace {

class Dialog : public Form {
public:
    Dialog()
    {
        setObjectName("frmProbe");
        SetClientSizeTwips(3000, 1500);
    }
};

}  // namespace

class FailFastTest : public QObject {
    Q_OBJECT
private slots:
    // A check that fails inside the action closes the window it acts on, and
    // any window the same test opens after it.
    void failedCheckClosesTheModal()
    {
        Dialog first;
        WhenModal([](QWidget* w) { QCOMPARE(w->objectName(), QString("another")); });
        ShowModal(&first, nullptr);
        Dialog second;
        ShowModal(&second, nullptr);  // nobody acts on it
    }

    // A window that never becomes the one waited for fails the test once the
    // time is up, and is closed.
    void windowNeverWaitedForFailsOnTime()
    {
        Dialog dialog;
        WhenUp(
            "frmElsewhere", [](QWidget* w) { w->close(); }, 300);
        ShowModal(&dialog, nullptr);
    }
};

QTEST_MAIN(FailFastTest)
#include "failfast_test.moc"
