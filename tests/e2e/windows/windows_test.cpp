// The modal screens as windows: minimising one keeps it open, the keyboard
// goes back to the screen beneath whenever one closes, and the screens stand
// where their owners put them.
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>

#include "help/helppages.h"
#include "help/frmLogo.h"
#include "iowa/frmIowaMain.h"
#include "iowa/frmLagFact.h"
#include "platform/form.h"
#include "platform/msgbox.h"
#include "results/frmOutput.h"
#include "testkit.h"

namespace {

// A screen beneath the modal ones, standing where the main screen does.
class Beneath : public QWidget, public Activatable {
public:
    Beneath()
    {
        setObjectName("Beneath");
        move(0, 0);
        resize(640, 480);
    }
    void RunActivate() override {}
};

// How one kind of modal screen is opened, and how it closes by itself.
struct ModalKind {
    QString window;                         // objectName of the modal window
    QString focus;                          // the control its Activate gives the focus
    std::function<QString(Beneath&)> open;  // blocks while it is up; what it returned
    std::function<void(QWidget*)> prepare;  // puts something in it before it is minimised
    std::function<void(QWidget*)> close;    // its own way out
    QString returned;
};

void Click(QWidget* window, const QString& name)
{
    QTest::mouseClick(Child<QPushButton>(window, name), Qt::LeftButton);
}

// The main screen after the start-up, the disclaimer acknowledged, real
// message boxes.
class Started {
public:
    Started() : main(d), recording(SetMsgSink(nullptr))
    {
        WhenUp("frmLogo", [](QWidget* logo) { Click(logo, "Command1"); });
        ok = main.Start() && QTest::qWaitForWindowActive(&main);
    }
    ~Started() { SetMsgSink(recording); }

    IOWA d{};
    frmIowaMain main;
    MsgSink recording;
    bool ok = false;
};

// One screen of a keyboard walk: the window that must be active, the
// control that must have the focus there, and the keys then typed.
struct Step {
    QString window;
    QString focus;
    QList<QVariant> keys;  // Qt::Key values, or texts to type
};

// The control that has the focus: its name, or the caption of a button that
// has none (the OK of a message box).
QString Focused()
{
    const QString name = FocusedName();
    if (!name.isEmpty()) return name;
    const auto* button = qobject_cast<QPushButton*>(QApplication::focusWidget());
    return button ? button->text() : QString();
}

void Type(const QList<QVariant>& keys)
{
    for (const QVariant& key : keys) {
        QWidget* target = QApplication::focusWidget();
        QVERIFY(target);
        if (key.typeId() == QMetaType::QString) QTest::keyClicks(target, key.toString());
        else QTest::keyClick(target, Qt::Key(key.toInt()));
    }
}

// Waits for each step's window in turn, from inside the modal loops, and
// records where the keyboard was.
void Walk(std::shared_ptr<const std::vector<Step>> steps, size_t at, QStringList* seen)
{
    if (at == steps->size()) return;
    WhenUp((*steps)[at].window, [steps, at, seen](QWidget*) {
        *seen << (*steps)[at].window + ":" + Focused();
        Walk(steps, at + 1, seen);  // the keys may open the next screen
        Type((*steps)[at].keys);
    });
}

QStringList Expected(const std::vector<Step>& steps)
{
    QStringList expected;
    for (const Step& step : steps) expected << step.window + ":" + step.focus;
    return expected;
}

QPoint Centre(const QRect& r) { return r.topLeft() + QPoint(r.width() / 2, r.height() / 2); }

}  // namespace

Q_DECLARE_METATYPE(ModalKind)
Q_DECLARE_METATYPE(std::vector<Step>)

class WindowsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QApplication::setCursorFlashTime(0); }  // a grab shows the same caret each time
    void minimisingKeepsTheScreenOpen_data();
    void minimisingKeepsTheScreenOpen();
    void keyboardAfterEveryScreen_data();
    void keyboardAfterEveryScreen();
    void customScreenAtTheLiveMenusOpening();
};

void WindowsTest::minimisingKeepsTheScreenOpen_data()
{
    QTest::addColumn<ModalKind>("kind");
    QTest::newRow("disclaimer") << ModalKind{"frmLogo",
                                             "Command1",
                                             [](Beneath&) { return ShowDisclaimer() ? "acknowledged" : "exit"; },
                                             {},
                                             [](QWidget* w) { Click(w, "Command1"); },
                                             "acknowledged"};
    QTest::newRow("lag factor") << ModalKind{
        "frmLagFact",
        "txtPARM1",
        [](Beneath& b) {
            float lag = 1;
            return QString::number(ChooseLagFactor(lag, &b, &b));
        },
        [](QWidget* w) { QTest::keyClicks(Child<QLineEdit>(w, "txtPARM1"), "2.5"); },
        [](QWidget* w) { Click(w, "btnContinue"); },
        "2.5"};
    QTest::newRow("help page") << ModalKind{"frmLagFact_Help",
                                            "btnReturn",
                                            [](Beneath& b) {
                                                ShowLagFactHelp(&b, &b);
                                                return QString("closed");
                                            },
                                            {},
                                            [](QWidget* w) { Click(w, "btnReturn"); },
                                            "closed"};
    QTest::newRow("result screen") << ModalKind{"frmOutput",
                                                "btnPrint",
                                                [](Beneath& b) {
                                                    IOWA d = StartRecord();
                                                    ShowDeflections(d, &b, &b);
                                                    return QString("page flag %1").arg(d.PageFlag);
                                                },
                                                {},
                                                [](QWidget* w) { Click(w, "btnReturn"); },
                                                "page flag 0"};
    QTest::newRow("message box") << ModalKind{"MsgBox",
                                              "OK",
                                              [](Beneath& b) {
                                                  const MsgSink recording = SetMsgSink(nullptr);
                                                  MsgBox(&b, "A message", "Title", MsgIcon::Information);
                                                  SetMsgSink(recording);
                                                  return QString("closed");
                                              },
                                              {},
                                              [](QWidget* w) {
                                                  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                                                  QVERIFY(!w->isVisible());
                                              },
                                              "closed"};
}

// A minimised screen is hidden by the window system, not closed: it stays
// up with what it holds, its modal loop goes on, and once restored it has
// the keyboard again, on the control its Activate chose. Only its own way
// out ends it.
void WindowsTest::minimisingKeepsTheScreenOpen()
{
    QFETCH(ModalKind, kind);
    Beneath beneath;
    beneath.show();
    QVERIFY(QTest::qWaitForWindowActive(&beneath));

    bool restored = false;
    WhenUp(kind.window, [&](QWidget* window) {
        if (kind.prepare) kind.prepare(window);
        const QString focus = Focused();
        QCOMPARE(focus, kind.focus);
        const QImage before = window->grab().toImage();
        window->setWindowState(window->windowState() | Qt::WindowMinimized);
        QVERIFY(window->isMinimized());
        // The screen beneath takes the keyboard meanwhile, as a window
        // manager gives it to the window it shows.
        beneath.activateWindow();
        // Restored from the modal loop, once control is back there.
        QPointer<QWidget> up(window);
        QTimer::singleShot(0, window, [&, up, focus, before] {
            [&] {
                QVERIFY(up->isVisible());
                QCOMPARE(ActiveModal(), up.data());
                up->setWindowState(up->windowState() & ~Qt::WindowMinimized);
                QTRY_COMPARE(QApplication::activeWindow(), up.data());
                QCOMPARE(Focused(), focus);
                QCOMPARE(up->grab().toImage(), before);
                restored = true;
            }();
            if (restored) kind.close(up);
            else CloseModals();
        });
    });
    const QString returned = kind.open(beneath);
    QVERIFY(restored);
    QCOMPARE(returned, kind.returned);
    QCOMPARE(ActiveModal(), nullptr);
}

void WindowsTest::keyboardAfterEveryScreen_data()
{
    QTest::addColumn<QList<QVariant>>("start");  // keys on the main screen
    QTest::addColumn<std::vector<Step>>("steps");
    QTest::addColumn<QString>("mainFocus");  // once every screen has closed
    const QVariant tab = int(Qt::Key_Tab), enter = int(Qt::Key_Return), esc = int(Qt::Key_Escape), f1 = int(Qt::Key_F1);

    // The outside diameters, then both result screens, each opened right
    // after the one before it closed. C does not move the focus.
    QTest::newRow("results from the main screen") << QList<QVariant>{tab, "c"}
                                                  << std::vector<Step>{{"frmDIDH", "txtDIDH1", {"4", tab, "6", enter}},
                                                                       {"frmOutput", "btnPrint", {esc}},
                                                                       {"frmOutput2", "btnPrint", {esc}}}
                                                  << "btnPARM1";
    QTest::newRow("results from the External Load Menu")
        << QList<QVariant>{"7"}
        << std::vector<Step>{{"frmEarthLdParms", "btnCalcIowa", {"n"}}, {"frmDIDH", "txtDIDH1", {"4", tab, "6", enter}},
                             {"frmOutput", "btnPrint", {esc}},          {"frmOutput2", "btnPrint", {esc}},
                             {"frmEarthLdParms", "btnCalcIowa", {"c"}}, {"frmOutput", "btnPrint", {esc}},
                             {"frmOutput2", "btnPrint", {esc}},         {"frmEarthLdParms", "btnCalcIowa", {"7"}}}
        << "btnCalcIowa";
    QTest::newRow("message box over a dialog") << QList<QVariant>{"1"}
                                               << std::vector<Step>{{"frmLagFact", "txtPARM1", {"0", enter}},
                                                                    {"MsgBox", "OK", {enter}},
                                                                    {"frmLagFact", "txtPARM1", {"2", enter}}}
                                               << "btnCalcIowa";
    QTest::newRow("help page over a dialog") << QList<QVariant>{"6"}
                                             << std::vector<Step>{{"frmDeflLim", "txtPARM6", {f1}},
                                                                  {"frmDefLim_Help", "btnReturn", {esc}},
                                                                  {"frmDeflLim", "txtPARM6", {enter}}}
                                             << "btnCalcIowa";
    QTest::newRow("custom screen before the live load menu")
        << QList<QVariant>{"7"}
        << std::vector<Step>{{"frmEarthLdParms", "btnCalcIowa", {"3"}},
                             {"frmCustom1", "txtDLL_2", {enter}},
                             {"frmLiveMenu", "txtDEL_1", {esc}},
                             {"frmEarthLdParms", "btnCalcIowa", {"7"}}}
        << "btnCalcIowa";
}

// Whichever screens open and close one after another, the screen beneath
// the one that closed (the top of the modal screens still up, else the main
// screen) has the keyboard, on the control its Part names, with nothing to
// hand it over but the program itself.
void WindowsTest::keyboardAfterEveryScreen()
{
    QFETCH(QList<QVariant>, start);
    QFETCH(std::vector<Step>, steps);
    QFETCH(QString, mainFocus);
    Started s;
    QVERIFY(s.ok);
    // The custom screen opens with the live load menu: Custom chosen, its
    // data not yet seen.
    s.d.Opt(OptLiveLoadType) = 6;
    s.d.Opt(OptLiveLoad) = 2;
    s.d.CustomLoadFlag = 0;
    QStringList seen;
    const auto walk = std::make_shared<const std::vector<Step>>(steps);
    Walk(walk, 0, &seen);
    Type(start);
    QCOMPARE(seen, Expected(steps));
    QTRY_COMPARE(QApplication::activeWindow(), &s.main);
    QCOMPARE(Focused(), mainFocus);
    // And the next key reaches it: C opens the results.
    QStringList more;
    const auto again = std::make_shared<const std::vector<Step>>(
        std::vector<Step>{{"frmOutput", "btnPrint", {QVariant(int(Qt::Key_Escape))}},
                          {"frmOutput2", "btnPrint", {QVariant(int(Qt::Key_Escape))}}});
    if (s.d.NumDiams == 0) {
        s.d.NumDiams = 1;
        s.d.DiamIn[1] = s.d.DiamDisp[1] = 12;
    }
    Walk(again, 0, &more);
    Type({"c"});
    QCOMPARE(more, Expected(*again));
    QTRY_COMPARE(QApplication::activeWindow(), &s.main);
}

// The custom live load screen that the live load menu opens while it is
// still loading stands centred on where the menu will stand, which is
// centred on its own owner; both with their frames.
void WindowsTest::customScreenAtTheLiveMenusOpening()
{
    Started s;
    QVERIFY(s.ok);
    s.d.Opt(OptLiveLoadType) = 6;
    s.d.Opt(OptLiveLoad) = 2;
    s.d.CustomLoadFlag = 0;
    QRect menu, custom, customOwner, live;
    WhenUp("frmEarthLdParms", [&](QWidget* w) {
        menu = w->frameGeometry();
        WhenUp("frmCustom1", [&](QWidget* c) {
            custom = c->frameGeometry();
            customOwner = static_cast<Form*>(c->parentWidget())->FrameRect();
            WhenUp("frmLiveMenu", [&](QWidget* l) {
                live = l->frameGeometry();
                Click(l, "btnAddLive");
            });
            Click(c, "btnContinue");
        });
        Type({"3"});
        WhenUp("frmEarthLdParms", [](QWidget*) { Type({"7"}); });
    });
    Type({"7"});
    QVERIFY(!live.isEmpty());
    QCOMPARE(custom.size(), QSize(8505, 5085) / 15);  // its outer size, with the frame
    QCOMPARE(customOwner, live);                      // where the menu was going to stand
    QVERIFY((Centre(custom) - Centre(live)).manhattanLength() <= 2);
    QVERIFY((Centre(live) - Centre(menu)).manhattanLength() <= 2);
}

QTEST_MAIN(WindowsTest)
#include "windows_test.moc"
