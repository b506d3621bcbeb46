#include <QFrame>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include "platform/fonts.h"
#include "platform/form.h"
#include "platform/msgbox.h"
#include "platform/optionbutton.h"
#include "platform/textbox.h"
#include "platform/printertextout.h"
#include "platform/textout.h"
#include "platform/twips.h"
#include "testkit.h"

namespace {

// Logs each key release of key that reaches the watched control.
class ReleaseLog : public QObject {
public:
    ReleaseLog(QWidget* control, Qt::Key key, QStringList& log) : key_(key), log_(log)
    {
        control->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyRelease && static_cast<QKeyEvent*>(event)->key() == key_)
            log_ << watched->objectName() + " release";
        return false;
    }

private:
    Qt::Key key_;
    QStringList& log_;
};

// A small dialog with two text boxes and a Continue button that is both the
// default and the cancel button.
class ProbeForm : public Form {
public:
    ProbeForm()
    {
        box1 = new TextBox(this);
        box1->setObjectName("txtOne");
        box2 = new TextBox(this);
        box2->setObjectName("txtTwo");
        cont = new QPushButton("&Continue", this);
        cont->setObjectName("btnContinue");
        PlaceTwips(box1, 150, 150, 1500, 300);
        PlaceTwips(box2, 150, 600, 1500, 300);
        PlaceTwips(cont, 150, 1050, 1500, 375);
        SetClientSizeTwips(3000, 1800);
        SetDefaultButton(cont);
        SetCancelButton(cont);
        connect(cont, &QPushButton::clicked, this, [this] {
            ++continues;
            CloseForm();
        });
        connect(box1, &TextBox::LostFocus, this, [this] { ++lostFocus; });
        connect(box1, &TextBox::GotFocus, this, [this] { ++gotFocus; });
    }
    TextBox* box1;
    TextBox* box2;
    QPushButton* cont;
    int continues = 0, helps = 0, activations = 0, lostFocus = 0, gotFocus = 0, keysSeen = 0;
    // What happened, in order: "help", "activate", and whatever a test adds.
    QStringList log;

protected:
    void ShowHelp() override
    {
        ++helps;
        log << "help";
    }
    void Activate() override
    {
        ++activations;
        log << "activate:" + box1->text();
    }
    bool KeyDown(QKeyEvent*) override
    {
        ++keysSeen;
        return false;
    }
};

}  // namespace

class PlatformTest : public QObject {
    Q_OBJECT
private slots:
    void twipsToPixels_data();
    void twipsToPixels();
    void f1OpensHelpWhateverTheShiftState_data();
    void f1OpensHelpWhateverTheShiftState();
    void enterAndEscPressContinue_data();
    void enterAndEscPressContinue();
    void keyPreviewSeesKeysOnce();
    void selectAllOnFocusByTabAndMouse();
    void boxFirstInTabOrderSelectsWhenTheFormOpens();
    void messageBoxIsNoLostFocus();
    void optionSelectedFromCodeRunsClick();
    void tabEntersAnOptionGroupAtItsSelectedOption();
    void activateOnShowAndWhenChildCloses();
    void activateRunsBeforeQueuedInput();
    void keyboardGoesBackToTheWindowBeneath();
    void outerSizeIncludesTheFrame();
    void textAtColumns();
    void columnMoveWrapsWhenAlreadyRight();
    void columnBarIsItsOwnItem();
    void columnBarsJoinOnScreen();
    void columnBarsJoinOnPaper();
    void recorderPagesLikeAPrinter();
    void recordedLineFollowsThePrintPosition();
    void symbolFaceShowsKappaMu();
    void screenBackendDrawsAndMeasures();
    void messageSinkRecords();
};

void PlatformTest::twipsToPixels_data()
{
    QTest::addColumn<int>("twips");
    QTest::addColumn<int>("pixels");
    QTest::newRow("640 wide") << 9600 << 640;
    QTest::newRow("480 high") << 7200 << 480;
    QTest::newRow("button") << 495 << 33;
    QTest::newRow("rounds up") << 1335 << 89;
    QTest::newRow("half rounds up") << 1343 << 90;
    QTest::newRow("zero") << 0 << 0;
}

void PlatformTest::twipsToPixels()
{
    QFETCH(int, twips);
    QFETCH(int, pixels);
    QCOMPARE(TwipsToPixels(twips), pixels);
    QWidget w;
    PlaceTwips(&w, twips, twips, twips, twips);
    QCOMPARE(w.geometry(), QRect(pixels, pixels, pixels, pixels));
}

void PlatformTest::f1OpensHelpWhateverTheShiftState_data()
{
    QTest::addColumn<int>("modifiers");
    QTest::newRow("plain") << int(Qt::NoModifier);
    QTest::newRow("shift") << int(Qt::ShiftModifier);
    QTest::newRow("ctrl") << int(Qt::ControlModifier);
    QTest::newRow("ctrl shift") << int(Qt::ControlModifier | Qt::ShiftModifier);
}

void PlatformTest::f1OpensHelpWhateverTheShiftState()
{
    QFETCH(int, modifiers);
    ProbeForm form;
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    form.box1->setFocus();
    form.log.clear();
    ReleaseLog releases(form.box1, Qt::Key_F1, form.log);
    QTest::keyPress(form.box1, Qt::Key_F1, Qt::KeyboardModifiers(modifiers));
    QCOMPARE(form.helps, 0);  // on key release, not on press
    QTest::keyRelease(form.box1, Qt::Key_F1, Qt::KeyboardModifiers(modifiers));
    QCOMPARE(form.helps, 1);
    // The help page first, then the focused control gets the release, once.
    QCOMPARE(form.log, (QStringList{"help", "txtOne release"}));
}

void PlatformTest::enterAndEscPressContinue_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("enter") << int(Qt::Key_Return);
    QTest::newRow("keypad enter") << int(Qt::Key_Enter);
    QTest::newRow("esc") << int(Qt::Key_Escape);
}

void PlatformTest::enterAndEscPressContinue()
{
    QFETCH(int, key);
    ProbeForm form;
    WhenModal([&](QWidget*) {
        form.box1->setFocus();
        QTest::keyClick(form.box1, Qt::Key(key));
    });
    ShowModal(&form, nullptr);
    QCOMPARE(form.continues, 1);
    QVERIFY(!form.isVisible());
}

void PlatformTest::keyPreviewSeesKeysOnce()
{
    ProbeForm form;
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    form.box1->setFocus();
    QTest::keyClick(form.box1, Qt::Key_A);
    QTest::keyClick(form.box1, Qt::Key_F5);  // ignored by the box, travels to the form
    QCOMPARE(form.keysSeen, 2);
    QCOMPARE(form.box1->text(), QString("a"));  // the control still gets the key
}

void PlatformTest::selectAllOnFocusByTabAndMouse()
{
    ProbeForm form;
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    form.box1->setText("12.5");
    form.box2->setText("300");
    form.box2->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(form.box2, Qt::Key_Backtab, Qt::ShiftModifier);
    QVERIFY(form.box1->hasFocus());
    QCOMPARE(form.box1->selectedText(), QString("12.5"));
    QTest::keyClick(form.box1, Qt::Key_Tab);
    QVERIFY(form.box2->hasFocus());
    QCOMPARE(form.box2->selectedText(), QString("300"));
    QVERIFY(!form.box1->hasSelectedText());  // cleared when it lost the focus
    QTest::mouseClick(form.box1, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QVERIFY(form.box1->hasFocus());
    QCOMPARE(form.box1->selectedText(), QString("12.5"));
}

// A dialog that opens with the focus on its first box gives that box its
// GotFocus (the box selects its text); coming back from a message box does not.
void PlatformTest::boxFirstInTabOrderSelectsWhenTheFormOpens()
{
    ProbeForm form;
    form.box1->setText("7.5");
    bool selected = false;
    int gotAtOpening = -1, gotAfterBox = -1, lostAfterBox = -1;
    bool focused = false, activeAgain = false;
    WhenModal([&](QWidget*) {
        focused = form.box1->hasFocus();
        selected = form.box1->selectedText() == "7.5";
        gotAtOpening = form.gotFocus;
        QTimer::singleShot(0, [] {
            WhenModal([](QWidget* box) {
                if (auto* mb = qobject_cast<QMessageBox*>(box)) mb->accept();
            });
        });
        MsgBox(&form, "The value must be greater than 0", "Deflection Limit Data", MsgIcon::Error);
        form.activateWindow();
        activeAgain = QTest::qWaitForWindowActive(&form);
        gotAfterBox = form.gotFocus;
        lostAfterBox = form.lostFocus;
        form.cont->click();
    });
    ShowModal(&form, nullptr);
    QVERIFY(focused);
    QVERIFY(activeAgain);
    QVERIFY(selected);
    QCOMPARE(gotAtOpening, 1);
    QCOMPARE(gotAfterBox, 1);
    QCOMPARE(lostAfterBox, 0);
}

void PlatformTest::messageBoxIsNoLostFocus()
{
    ProbeForm form;
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    form.box1->setFocus();
    const int lostBefore = form.lostFocus;
    // A real message box, closed as soon as it is up.
    QTimer::singleShot(0, [] {
        WhenModal([](QWidget* box) {
            if (auto* mb = qobject_cast<QMessageBox*>(box)) mb->accept();
        });
    });
    MsgBox(&form, "The Diameter must be a non-negative value", "Outside Diameter Data", MsgIcon::Error);
    QCOMPARE(form.lostFocus, lostBefore);
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QCOMPARE(form.lostFocus, lostBefore);
    form.box2->setFocus();
    QCOMPARE(form.lostFocus, lostBefore + 1);
}

void PlatformTest::optionSelectedFromCodeRunsClick()
{
    QWidget frame;
    auto* a = new OptionButton("&Prism", &frame);
    auto* b = new OptionButton("&Trench", &frame);
    int clicksA = 0, clicksB = 0;
    QObject::connect(a, &OptionButton::Click, [&] { ++clicksA; });
    QObject::connect(b, &OptionButton::Click, [&] { ++clicksB; });
    a->Select();
    QCOMPARE(clicksA, 1);
    a->Select();  // already in force: nothing
    QCOMPARE(clicksA, 1);
    frame.show();
    QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, QPoint(5, b->height() / 2));
    QCOMPARE(clicksB, 1);
    QVERIFY(!a->isChecked());
    QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, QPoint(5, b->height() / 2));
    QCOMPARE(clicksB, 1);
}

// Tab from a box into a group of three options stops at the selected one,
// whichever it is and however it was selected, and leaves the group at once;
// a form's own focus policy (Tab only) is kept for the option that is the stop.
void PlatformTest::tabEntersAnOptionGroupAtItsSelectedOption()
{
    QWidget form;
    auto* box = new TextBox(&form);
    auto* group = new QWidget(&form);
    QList<OptionButton*> options;
    for (const char* caption : {"One", "Two", "Three"}) {
        auto* option = new OptionButton(caption, group);
        option->setFocusPolicy(Qt::TabFocus);
        options << option;
    }
    auto* after = new QPushButton("After", &form);
    QWidget::setTabOrder(box, options[0]);
    QWidget::setTabOrder(options[0], options[1]);
    QWidget::setTabOrder(options[1], options[2]);
    QWidget::setTabOrder(options[2], after);
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));

    for (int k : {2, 0, 1}) {
        options[k]->Select();
        box->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(box, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), options[k]);
        QCOMPARE(options[k]->focusPolicy(), Qt::TabFocus);
        QTest::keyClick(options[k], Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), after);
    }
    // A mouse click selects another option: the stop follows it.
    QTest::mouseClick(options[2], Qt::LeftButton, Qt::NoModifier, QPoint(5, options[2]->height() / 2));
    QVERIFY(options[2]->isChecked());
    box->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(box, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), options[2]);
}

void PlatformTest::activateOnShowAndWhenChildCloses()
{
    ProbeForm parent;
    ProbeForm child;
    int childActivationsSeen = -1;
    WhenModal([&](QWidget*) {
        QCOMPARE(parent.activations, 1);  // shown: Activate ran once
        WhenModal(
            [&](QWidget*) {
                childActivationsSeen = child.activations;
                child.cont->click();
            },
            &parent);
        ShowModal(&child, &parent);
        QCOMPARE(parent.activations, 2);  // the child closed: Activate again
        parent.cont->click();
    });
    ShowModal(&parent, nullptr);
    QCOMPARE(childActivationsSeen, 1);
    QCOMPARE(parent.activations, 2);
}

// Input that was waiting when the form was shown (a key typed ahead, a queued
// call) runs only after the form's Activate.
void PlatformTest::activateRunsBeforeQueuedInput()
{
    ProbeForm form;
    QMetaObject::invokeMethod(
        &form, [&form] { form.log << "queued"; }, Qt::QueuedConnection);
    QCoreApplication::postEvent(form.box1, new QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a"));
    WhenModal([&](QWidget*) { form.cont->click(); });
    ShowModal(&form, nullptr);
    QCOMPARE(form.log, (QStringList{"activate:", "queued"}));
    QCOMPARE(form.box1->text(), QString("a"));
}

// When a modal form or a message box closes, the window beneath takes the
// keyboard again, so that the next key goes to it; on a display without a
// window manager nothing else gives it back.
void PlatformTest::keyboardGoesBackToTheWindowBeneath()
{
    QWidget beneath;
    beneath.setObjectName("beneath");
    auto* button = new QPushButton("&Go", &beneath);
    beneath.resize(200, 100);
    beneath.show();
    beneath.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&beneath));
    button->setFocus();

    ProbeForm form;
    WhenModal([&](QWidget*) { form.cont->click(); });
    ShowModal(&form, nullptr);
    QTRY_COMPARE(QApplication::activeWindow(), &beneath);
    QCOMPARE(QApplication::focusWidget(), button);

    const MsgSink recording = SetMsgSink(nullptr);  // a real message box
    WhenModal([](QWidget* box) { QTest::keyClick(box, Qt::Key_Return); });
    MsgBox(&beneath, "A message", "Title", MsgIcon::Information);
    SetMsgSink(recording);
    QTRY_COMPARE(QApplication::activeWindow(), &beneath);
    QCOMPARE(QApplication::focusWidget(), button);
}

// A form given its outer size is that size with its frame: the frame takes
// its part of the client area. A button kept at the foot stays its gap above
// the bottom edge; any other control the user works with stays whole, the
// client area growing for it where the frame would cut it off.
void PlatformTest::outerSizeIncludesTheFrame()
{
    Form footed;
    auto* foot = new QPushButton("&Foot", &footed);
    PlaceTwips(foot, 150, 1500 - 240 - 375, 1500, 375);
    footed.SetOuterSizeTwips(3000, 1500);
    footed.KeepAtFoot(foot, 240);
    footed.show();
    QVERIFY(QTest::qWaitForWindowExposed(&footed));
    QTRY_VERIFY(footed.frameGeometry().size() != footed.size());  // framed
    QCOMPARE(footed.frameGeometry().size(), QSize(200, 100));
    QCOMPARE(footed.height() - foot->geometry().bottom() - 1, 16);

    Form low;
    auto* button = new QPushButton("&Low", &low);
    PlaceTwips(button, 150, 1500 - 30 - 375, 1500, 375);  // 2 pixels above the outer size's edge
    auto* rule = new QFrame(&low);
    PlaceTwips(rule, 0, 600, 3000, 45);  // across the whole outer width
    low.SetOuterSizeTwips(3000, 1500);
    low.show();
    QVERIFY(QTest::qWaitForWindowExposed(&low));
    QTRY_VERIFY(low.frameGeometry().size() != low.size());
    QVERIFY(low.rect().contains(button->geometry()));
    QCOMPARE(low.height(), button->geometry().bottom() + 1);
    QCOMPARE(low.frameGeometry().width(), 200);  // the rule may run under the frame
}

void PlatformTest::textAtColumns()
{
    RecordingTextOut out;
    out.SetFontSize(8.0);  // columns 6 px wide, lines 12 px high
    out.Tab(10);
    out.Print("PIPE DEFLECTION, %");
    out.Print(" ");
    out.EndLine();
    out.Tab(4);
    out.Print("Depth, ");
    out.Print("Ft");
    QCOMPARE(out.items.size(), size_t(4));
    QCOMPARE(out.items[0].column, 10);
    QCOMPARE(out.items[0].line, 0);
    QCOMPARE(out.items[0].x, 54.0);
    QCOMPARE(out.items[1].column, 28);  // directly after the title
    QCOMPARE(out.items[2].line, 1);
    QCOMPARE(out.items[2].column, 4);
    QCOMPARE(out.items[3].column, 11);
    QCOMPARE(out.CurrentY(), 12.0);
    out.Line(0, 20, out.ScaleWidth(), 20);
    QCOMPARE(out.CurrentX(), out.ScaleWidth());  // a line leaves the position at its end
    QCOMPARE(out.CurrentY(), 20.0);
}

void PlatformTest::columnMoveWrapsWhenAlreadyRight()
{
    RecordingTextOut out;
    out.SetFontSize(8.0);
    out.Tab(20);
    out.Print("12.000");  // ends at column 26
    out.Tab(26);          // exactly there: same line
    out.Print("|");
    out.Tab(7);  // left of the position: next line
    out.Print("2.00");
    QCOMPARE(out.items[1].line, 0);
    QCOMPARE(out.items[1].column, 26);
    QCOMPARE(out.items[2].line, 1);
    QCOMPARE(out.items[2].column, 7);
}

void PlatformTest::columnBarIsItsOwnItem()
{
    RecordingTextOut out;
    out.SetFontSize(8.0);
    out.Tab(13);
    out.ColumnBar();
    out.Print("|");  // a text that happens to be a bar is a text
    out.Print("x");
    QCOMPARE(out.items.size(), size_t(3));
    QVERIFY(out.items[0].bar);
    QCOMPARE(out.items[0].text, QString("|"));
    QCOMPARE(out.items[0].column, 13);
    QVERIFY(!out.items[1].bar);
    QCOMPARE(out.items[1].column, 14);  // the print position moved on as after "|"
    QCOMPARE(out.items[2].column, 15);
}

namespace {

// Rows of img in [top, bottom) that have no dark pixel in columns [left, right).
int GapRows(const QImage& img, int left, int right, int top, int bottom)
{
    int gaps = 0;
    for (int y = top; y < bottom; ++y) {
        bool ink = false;
        for (int x = left; x < right && !ink; ++x) ink = qGray(img.pixel(x, y)) < 128;
        if (!ink) ++gaps;
    }
    return gaps;
}

}  // namespace

void PlatformTest::columnBarsJoinOnScreen()
{
    TextSurface surface(nullptr, 200, 80, Qt::white);
    ScreenTextOut& out = surface.Out();
    for (int line = 0; line < 3; ++line) {
        out.Tab(5);
        out.ColumnBar();
        out.EndLine();
    }
    const int left = static_cast<int>(4 * out.AverageCharWidth());
    const int height = static_cast<int>(3 * out.LineHeight());
    QCOMPARE(GapRows(out.Image(), left, left + static_cast<int>(out.TextWidth("|")) + 1, 0, height), 0);
    QVERIFY(GapRows(out.Image(), left, left + 10, height + 2, 80) == 80 - height - 2);  // nothing below
}

void PlatformTest::columnBarsJoinOnPaper()
{
    if (QStandardPaths::findExecutable("pdftoppm").isEmpty()) QSKIP("pdftoppm (poppler-utils) is not installed");
    QTemporaryDir dir;
    const QString file = dir.filePath("bars.pdf");
    PrinterTextOut out(PrinterTextOut::PdfFile{file});
    for (int line = 0; line < 3; ++line) {
        out.Tab(5);
        out.ColumnBar();
        out.Print("  |");  // the same mark as a text, for comparison: it is only a glyph
        out.EndLine();
    }
    QVERIFY(out.EndDoc());
    QProcess render;
    render.start("pdftoppm", {"-r", "150", "-gray", "-png", "-singlefile", file, dir.filePath("bars")});
    QVERIFY(render.waitForFinished(60000));
    QImage page(dir.filePath("bars.png"));
    QVERIFY(!page.isNull());
    // Printer dots to pixels of the picture, from the top left of the printable area.
    const double scale = 150.0 / out.Resolution();
    const int margin = 75;  // half an inch
    const int top = margin + 1;
    const int bottom = margin + static_cast<int>(3 * out.LineHeight() * scale) - 1;
    const int bar = margin + static_cast<int>(4 * out.AverageCharWidth() * scale);
    const int barEnd = margin + static_cast<int>((4 * out.AverageCharWidth() + out.TextWidth("|")) * scale) + 1;
    QCOMPARE(GapRows(page, bar, barEnd, top, bottom), 0);
    const int glyph = margin + static_cast<int>((4 * out.AverageCharWidth() + out.TextWidth("|  ")) * scale);
    const int glyphEnd = margin + static_cast<int>((4 * out.AverageCharWidth() + out.TextWidth("|  |")) * scale) + 1;
    QVERIFY(GapRows(page, glyph, glyphEnd, top, bottom) > 0);  // the glyphs alone leave gaps between lines
}

void PlatformTest::recorderPagesLikeAPrinter()
{
    RecordingTextOut out(600, 50);  // four 12 px lines fit on a page
    out.SetFontSize(8.0);
    for (int i = 0; i < 6; ++i) {
        out.Print(QString::number(i));
        out.EndLine();
    }
    QCOMPARE(out.Page(), 2);
    QCOMPARE(out.items[4].page, 2);
    QCOMPARE(out.items[4].line, 0);
    QCOMPARE(out.items[4].y, 0.0);
    QCOMPARE(out.items[3].page, 1);
    QCOMPARE(out.sheetsStarted, 1);
    out.EndDoc();
    QCOMPARE(out.Page(), 1);
    QCOMPARE(out.documentsEnded, 1);

    // A line end that leaves no room for the next line moves on to a new
    // page at once; the sheet changes only when something is drawn on it.
    RecordingTextOut full(600, 50);
    full.SetFontSize(8.0);
    for (int i = 0; i < 4; ++i) {
        full.Print("row");
        full.EndLine();
    }
    QCOMPARE(full.Page(), 2);
    QCOMPARE(full.CurrentY(), 0.0);
    QCOMPARE(full.sheetsStarted, 0);
    full.EndDoc();  // no empty sheet at the end of a document
    QCOMPARE(full.sheetsStarted, 0);
}

// The line of a recorded item is where it stands, also when the code looks
// two lines ahead for room and sets CurrentY back, or jumps a few pixels.
void PlatformTest::recordedLineFollowsThePrintPosition()
{
    RecordingTextOut out;
    out.SetFontSize(12.0);  // an 18 px heading line
    out.Print("PIPE DEFLECTION");
    out.EndLine();
    out.SetFontSize(8.0);  // 12 px rows below it
    for (const char* depth : {"2.00", "4.00", "6.00"}) {
        const double y = out.CurrentY();
        out.Print(" ");
        out.EndLine();
        out.Print(" ");
        out.EndLine();
        out.SetCurrentY(y);  // there is room: back to the row
        out.Print(depth);
        out.EndLine();
    }
    QCOMPARE(out.Find("2.00")->line, 1);
    QCOMPARE(out.Find("4.00")->line, 2);
    QCOMPARE(out.Find("6.00")->line, 3);
    QCOMPARE(out.LineText(1, 3).trimmed(), QString("6.00"));  // after the blanks of the look-ahead

    out.SetCurrentY(out.CurrentY() + 5);  // a few pixels down: still the same line
    out.Print("rule");
    QCOMPARE(out.Find("rule")->line, 4);
    out.SetCurrentY(out.CurrentY() + 2 * 12);  // two rows further down
    out.Print("far");
    QCOMPARE(out.Find("far")->line, 6);
    out.Line(0, 0, 10, 0);  // a line drawn at the top leaves the position on line 0
    out.Print("top");
    QCOMPARE(out.Find("top")->line, 0);
    out.EndLine();
    out.Print("second");
    QCOMPARE(out.Find("second")->line, 1);
}

void PlatformTest::symbolFaceShowsKappaMu()
{
    QCOMPARE(SymbolText("km = "), QString::fromUtf8("κμ = "));
    RecordingTextOut out;
    out.SetFontName("Symbol");
    out.Print("km = ");
    out.SetFontName("MS Sans Serif");
    out.Print(" 0.1650");
    QCOMPARE(out.items[0].text, QString::fromUtf8("κμ = "));
    QCOMPARE(out.items[0].face, QString("Symbol"));
    QCOMPARE(out.items[1].text, QString(" 0.1650"));
    QCOMPARE(InstalledFamily("MS Sans Serif"), QString("Liberation Sans"));
    QVERIFY(QFontInfo(MakeFont("Arial", 8.25, true)).family().contains("Liberation"));
}

void PlatformTest::screenBackendDrawsAndMeasures()
{
    TextSurface surface(nullptr, 200, 60, Qt::white);
    ScreenTextOut& out = surface.Out();
    out.SetFontBold(true);
    QVERIFY(out.AverageCharWidth() > 3 && out.AverageCharWidth() < 10);
    QVERIFY(out.LineHeight() > 8 && out.LineHeight() < 20);
    out.Tab(3);
    out.SetForeColor(Qt::red);
    out.Print("10.00 %");
    const QImage& img = out.Image();
    bool red = false;
    for (int y = 0; y < img.height() && !red; ++y)
        for (int x = 0; x < img.width() && !red; ++x)
            red = QColor(img.pixel(x, y)).red() > 200 && QColor(img.pixel(x, y)).green() < 80;
    QVERIFY(red);
    out.Cls();
    QCOMPARE(out.CurrentX(), 0.0);
    QCOMPARE(QColor(out.Image().pixel(20, 5)), QColor(Qt::white));
}

void PlatformTest::messageSinkRecords()
{
    MsgRecorder recorder;
    MsgBox(nullptr, "text", "Title", MsgIcon::Information);
    QCOMPARE(recorder.shown.size(), size_t(1));
    QCOMPARE(recorder.shown[0].title, QString("Title"));
    QVERIFY(recorder.shown[0].icon == MsgIcon::Information);
}

QTEST_MAIN(PlatformTest)
#include "platform_test.moc"
