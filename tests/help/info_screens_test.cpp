// The start-up disclaimer and the About screen.
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include "help/frmAbout.h"
#include "help/frmLogo.h"
#include "testkit.h"

namespace {

// A key press and release at the focused control of the modal window.
void Press(int key, const QString& text)
{
    // The key goes to the control with the focus, not to the window, so it takes the way a typed
    // key takes. Callers need an active window with a focused control.
    QWidget* focus = QApplication::focusWidget();
    QTest::sendKeyEvent(QTest::Press, focus, Qt::Key(key), text, Qt::NoModifier);
    // The press may already have closed the window, so the focus is asked for again and the
    // release is left out when nothing holds it.
    if (QWidget* still = QApplication::focusWidget())
        QTest::sendKeyEvent(QTest::Release, still, Qt::Key(key), text, Qt::NoModifier);
}

}  // namespace

class InfoScreensTest : public QObject {
    Q_OBJECT
private slots:
    void disclaimerLooksAsDesigned();
    void disclaimerKeys_data();
    void disclaimerKeys();
    void disclaimerButtons_data();
    void disclaimerButtons();
    void aboutShowsVersion();
    void aboutCloses_data();
    void aboutCloses();
};

void InfoScreensTest::disclaimerLooksAsDesigned()
{
    frmLogo logo;
    logo.show();
    QVERIFY(QTest::qWaitForWindowExposed(&logo));
    QCOMPARE(logo.windowTitle(), QString("Velmora Sorvane"));
    QCOMPARE(logo.Label1->text(), QString("Disclaimer"));
    QVERIFY(logo.Label2->text().isEmpty());
    QCOMPARE(logo.frameGeometry().size(), QSize(565, 475));  // with its frame
    QVERIFY(!(logo.windowFlags() & (Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint)));
    // Command1 is the Acknowledge button, so the screen opens with the focus on it and not on
    // Exit.
    QCOMPARE(QApplication::focusWidget(), logo.Command1);
    // The picture is there, drawn from the top left corner.
    const QImage shot = logo.grab().toImage();
    QVERIFY(shot.pixelColor(300, 40) != QColor(Qt::white));  // the banner
    QCOMPARE(shot.pixelColor(300, 300), QColor(Qt::white));
    VerifyNoLabelClips(&logo);
    Shoot(&logo, "help_disclaimer.png");
}

void InfoScreensTest::disclaimerKeys_data()
{
    QTest::addColumn<int>("key");
    // The text is sent with the key because the rows differ by it: keys that yield a character
    // acknowledge, keys with an empty text do not, and Delete is the exception.
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("onExit");  // the key pressed while "Exit" has the focus
    QTest::addColumn<bool>("acknowledges");
    QTest::newRow("letter") << int(Qt::Key_Q) << "q" << false << true;
    QTest::newRow("digit") << int(Qt::Key_7) << "7" << false << true;
    QTest::newRow("space") << int(Qt::Key_Space) << " " << false << true;
    QTest::newRow("enter") << int(Qt::Key_Return) << "\r" << false << true;
    QTest::newRow("esc") << int(Qt::Key_Escape) << "\x1b" << false << true;
    // With the focus on Exit, Enter and Space still acknowledge. The screen has to take the key
    // before the button can treat it as a press of Exit.
    QTest::newRow("enter on Exit") << int(Qt::Key_Return) << "\r" << true << true;
    QTest::newRow("space on Exit") << int(Qt::Key_Space) << " " << true << true;
    QTest::newRow("F1") << int(Qt::Key_F1) << "" << false << false;
    QTest::newRow("left") << int(Qt::Key_Left) << "" << false << false;
    QTest::newRow("right") << int(Qt::Key_Right) << "" << false << false;
    QTest::newRow("up") << int(Qt::Key_Up) << "" << false << false;
    QTest::newRow("down") << int(Qt::Key_Down) << "" << true << false;
    QTest::newRow("shift alone") << int(Qt::Key_Shift) << "" << false << false;
    // X11 gives Delete the text DEL; it is an editing key, no character.
    QTest::newRow("delete") << int(Qt::Key_Delete) << "\x7f" << false << false;
    QTest::newRow("backspace") << int(Qt::Key_Backspace) << "\b" << false << true;
}

void InfoScreensTest::disclaimerKeys()
{
    QFETCH(int, key);
    QFETCH(QString, text);
    QFETCH(bool, onExit);
    QFETCH(bool, acknowledges);
    // Starts as true, so a row that expects the key to acknowledge fails if the callback does not
    // run.
    bool openAfterKey = true;
    WhenModal([&](QWidget* logo) {
        if (onExit) Child<QPushButton>(logo, "Command2")->setFocus();
        Press(key, text);
        // Lets a close that was put off to the event loop happen before the visibility is read.
        QCoreApplication::processEvents();
        openAfterKey = logo->isVisible();
        // A key that did nothing: leave by Exit, so the result tells them apart.
        if (openAfterKey) Child<QPushButton>(logo, "Command2")->click();
    });
    // Blocks until the screen is gone; the callback above has run inside this call. A dead key is
    // followed by Exit and gives false, an acknowledging key gives true.
    const bool acknowledged = ShowDisclaimer();
    QCOMPARE(openAfterKey, !acknowledges);
    QCOMPARE(acknowledged, acknowledges);
}

void InfoScreensTest::disclaimerButtons_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("acknowledged");
    QTest::newRow("Acknowledge") << "Command1" << true;
    QTest::newRow("Exit") << "Command2" << false;
}

void InfoScreensTest::disclaimerButtons()
{
    QFETCH(QString, button);
    QFETCH(bool, acknowledged);
    QString caption;
    WhenModal([&](QWidget* logo) {
        auto* b = Child<QPushButton>(logo, button);
        // Copied while the button exists, as the click on the next line ends the screen.
        caption = b->text();
        QTest::mouseClick(b, Qt::LeftButton);
    });
    // This has to come before the caption check, because the caption is filled in while
    // ShowDisclaimer() runs.
    QCOMPARE(ShowDisclaimer(), acknowledged);
    QCOMPARE(caption, acknowledged ? QString("Acknowledge") : QString("Exit"));
}

void InfoScreensTest::aboutShowsVersion()
{
    QWidget owner;
    // A size of its own gives the owner a definite centre for the check of the About screen's
    // place below.
    owner.resize(640, 480);
    owner.show();
    frmAbout about(&owner);
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    QCOMPARE(about.windowTitle(), QString("About Sorvane"));
    QCOMPARE(about.Label1->text(), QString("Sorvane"));
    QCOMPARE(about.Label2->text(), QString("Version - 1.2 (2004)"));
    QVERIFY(!about.Picture1->pixmap().isNull());
    QCOMPARE(about.Picture1->pixmap().size(), QSize(32, 32));
    QCOMPARE(about.palette().color(QPalette::Window), QColor(253, 255, 219));
    // Centred over its owner, to a pixel or two of rounding.
    QVERIFY((about.geometry().center() - owner.geometry().center()).manhattanLength() <= 2);
    VerifyNoLabelClips(&about);
    Shoot(&about, "help_about.png");
}

void InfoScreensTest::aboutCloses_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("enter") << "enter";
    QTest::newRow("esc") << "esc";
    QTest::newRow("button") << "button";
    QTest::newRow("F1 does nothing") << "f1";
}

void InfoScreensTest::aboutCloses()
{
    QFETCH(QString, how);
    // Stands in for the screen that opened About, and counts how often it is told that it is
    // active again.
    struct Opener : Activatable {
        int activations = 0;
        void RunActivate() override { ++activations; }
    } opener;
    bool openAfter = false;
    WhenModal([&](QWidget* about) {
        QWidget* focus = QApplication::focusWidget();
        // The keys go to the focused control and the click to the button itself. The last branch,
        // F1, is the row in which the screen must stay open.
        if (how == "enter") QTest::keyClick(focus, Qt::Key_Return);
        else if (how == "esc") QTest::keyClick(focus, Qt::Key_Escape);
        else if (how == "button") QTest::mouseClick(Child<QPushButton>(about, "btnReturn"), Qt::LeftButton);
        else QTest::keyClick(focus, Qt::Key_F1);
        QCoreApplication::processEvents();
        openAfter = about->isVisible();
        // After F1 the screen is still up and is left by its button; otherwise ShowAbout() would
        // not return.
        if (openAfter) Child<QPushButton>(about, "btnReturn")->click();
    });
    // The opener and the owner window are separate arguments: there is no owner here, and the
    // opener must be activated all the same.
    ShowAbout(&opener, nullptr);
    QCOMPARE(openAfter, how == "f1");
    // One activation in each row, the F1 row included, since that one is closed by the button in
    // the end.
    QCOMPARE(opener.activations, 1);
}

QTEST_MAIN(InfoScreensTest)
#include "info_screens_test.moc"
