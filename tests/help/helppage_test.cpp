// The help page form and the fraction widget, on a small page of their own.
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include "help/fraction.h"
#include "help/helppage.h"
#include "testkit.h"

namespace {

// Page 2 of the pair, opened from the button of frmSample_Help. The tests find it by the object
// name given here.
class frmNext_Help : public HelpPage {
public:
    explicit frmNext_Help(QWidget* parent)
        : HelpPage(QStringLiteral("frmNext_Help"), QStringLiteral("Next - HELP (page 2)"), 5250, 3000, parent)
    {
        Body(QStringLiteral("Page two."), 240, 240, 4000);
        ReturnButton(QStringLiteral("Return To Program"), 1800, 2000, 1695, 375);
    }
};

class frmSample_Help : public HelpPage {
public:
    // Sizes and places are in twips, 15 to the pixel: 6000 by 4500 is the 400 by 300 that
    // pageForm() measures with the frame.
    explicit frmSample_Help(QWidget* parent)
        : HelpPage(QStringLiteral("frmSample_Help"), QStringLiteral("Sample - HELP"), 6000, 4500, parent)
    {
        QLabel* heading = Heading(QStringLiteral("Program Instructions:"), 240, 240, 5400);
        // 2400 twips is 160 pixels, too narrow for this text on two lines, so pageForm() can tell
        // from the label's height that it wrapped.
        QLabel* body = Body(QStringLiteral("Two  blanks stay, and a long line wraps to the width it is given here."),
                            240, Below(heading, 60), 2400);
        Rule(0, Below(body, 120), 6000, 3);
        ReturnButton(QStringLiteral("Return to Program"), 3900, 3900, 1695, 375);
        btnNext = PageButton(QStringLiteral("btnNext"), QStringLiteral("Next Page"), 240, 3900, 1695, 375);
        // Page 1 hands itself over: it has to stay up under page 2 and be gone once page 2 is
        // left.
        connect(btnNext, &QPushButton::clicked, this, [this] { ShowNextPage<frmNext_Help>(this); });
    }
    QPushButton* btnNext;
};

// A screen with an Activate that counts.
class Beneath : public Form {
public:
    Beneath() { setObjectName(QStringLiteral("Beneath")); }
    int activations = 0;

protected:
    void Activate() override { ++activations; }
};

}  // namespace

class HelpPageTest : public QObject {
    Q_OBJECT
private slots:
    void fractionGeometry_data();
    void fractionGeometry();
    void oneLineFormula();
    void pageForm();
    void pageTwoReturnsToTheScreenBeneath_data();
    void pageTwoReturnsToTheScreenBeneath();
};

void HelpPageTest::fractionGeometry_data()
{
    QTest::addColumn<FormulaLine>("numerator");
    QTest::addColumn<FormulaLine>("denominator");
    QTest::newRow("wider numerator") << FormulaLine("(DLF * K * P  +  K * W') (100)")
                                     << FormulaLine("0.149 * PS  +  0.061 * E'");
    QTest::newRow("wider denominator") << FormulaLine("L") << FormulaLine("(4 * Cs) * P * F'");
    // The numerator of the first row cut into five pieces. Text() must join them to one string,
    // and the rule must fit them as one line.
    QTest::newRow("bold pieces") << FormulaLine{Plain("(DLF * K * "), Bold("P"), Plain("  +  K * "), Bold("W'"),
                                                Plain(") (100)")}
                                 << FormulaLine("0.149 * PS  +  0.061 * E'");
}

void HelpPageTest::fractionGeometry()
{
    QFETCH(FormulaLine, numerator);
    QFETCH(FormulaLine, denominator);
    QWidget host;
    // Set before the fraction is made, since a child widget takes its font from its parent. Naming
    // the font keeps the measured widths off the desktop's own setting.
    host.setFont(QFont(QStringLiteral("Liberation Sans"), 8));
    Fraction f(&host, "% Deflection =", numerator, denominator);
    // The four rectangles are read before anything is shown, so the geometry must not wait for a
    // show event.
    const QRect rule = f.RuleRect();
    const QRect num = f.NumeratorRect();
    const QRect den = f.DenominatorRect();
    const QRect lhs = f.LeftRect();
    // The rule is as wide as the wider line and both lines are centred on it.
    QCOMPARE(rule.width(), std::max(num.width(), den.width()));
    QVERIFY(qAbs(num.center().x() - rule.center().x()) <= 1);
    QVERIFY(qAbs(den.center().x() - rule.center().x()) <= 1);
    QVERIFY(num.bottom() < rule.top() && rule.bottom() < den.top());
    // The left-hand side stands left of it, centred on the rule.
    QVERIFY(lhs.right() < rule.left());
    QVERIFY(qAbs(lhs.center().y() - rule.center().y()) <= 1);
    QCOMPARE(f.findChild<QFrame*>("rule")->geometry(), rule);
    // Every part inside the widget; no label clips.
    QVERIFY(f.rect().contains(lhs) && f.rect().contains(num) && f.rect().contains(den));
    QCOMPARE(f.NumeratorText(), numerator.Text());
    host.show();
    VerifyNoLabelClips(&host);
}

void HelpPageTest::oneLineFormula()
{
    QWidget host;
    Fraction f(&host, "Wsc = ", "Cl * P * F'", FormulaLine());
    QVERIFY(f.RuleRect().isEmpty());
    // The host is not shown here, so isVisible() would be false whatever the fraction did.
    // isVisibleTo() asks whether the rule would appear if the fraction were shown.
    QVERIFY(!f.findChild<QFrame*>("rule")->isVisibleTo(&f));
    QCOMPARE(f.LeftRect().center().y(), f.NumeratorRect().center().y());
    QVERIFY(f.LeftRect().right() < f.NumeratorRect().left());
}

void HelpPageTest::pageForm()
{
    frmSample_Help page(nullptr);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QCOMPARE(page.frameGeometry().size(), QSize(400, 300));  // with its frame
    QCOMPARE(page.palette().color(QPalette::Window), QColor(253, 255, 219));
    QVERIFY(!(page.windowFlags() & (Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint |
                                    Qt::WindowMaximizeButtonHint | Qt::WindowSystemMenuHint)));
    QVERIFY(page.btnReturn->isDefault());
    QCOMPARE(page.CancelButton(), page.btnReturn);
    QVERIFY(!page.btnNext->isDefault());
    QCOMPARE(Child<QLabel>(&page, "Label1")->font().bold(), true);
    auto* body = Child<QLabel>(&page, "Label2");
    QCOMPARE(body->font().bold(), false);
    QCOMPARE(body->textFormat(), Qt::PlainText);
    QVERIFY(body->text().contains("Two  blanks"));
    QVERIFY(body->height() > 2 * QFontMetrics(body->font()).height());  // wrapped
    QCOMPARE(Child<QFrame>(&page, "Line1")->height(), 3);
    VerifyNoLabelClips(&page);
}

void HelpPageTest::pageTwoReturnsToTheScreenBeneath_data()
{
    QTest::addColumn<int>("key");  // the key that leaves page 2; 0: its button
    QTest::newRow("button") << 0;
    QTest::newRow("Esc") << int(Qt::Key_Escape);
    QTest::newRow("Enter") << int(Qt::Key_Return);
}

void HelpPageTest::pageTwoReturnsToTheScreenBeneath()
{
    QFETCH(int, key);
    Beneath screen;
    screen.show();
    QVERIFY(QTest::qWaitForWindowExposed(&screen));
    bool sawPage2 = false;
    // Both callbacks are set up before the call or click that opens their page, because
    // ShowHelpPage() comes back only after the pages have closed. All handling of the pages
    // therefore has to happen in here.
    WhenUp("frmSample_Help", [&](QWidget* page1) {
        WhenUp("frmNext_Help", [&](QWidget* page2) {
            sawPage2 = true;
            QVERIFY(page1->isVisible());  // page 1 stays under page 2
            if (key) QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
            else QTest::mouseClick(Child<QPushButton>(page2, "btnReturn"), Qt::LeftButton);
        });
        QTest::mouseClick(Child<QPushButton>(page1, "btnNext"), Qt::LeftButton);
    });
    // Taken after the screen is up, so an Activate run by showing it does not count. The two
    // closing pages together may add just one.
    const int before = screen.activations;
    ShowHelpPage<frmSample_Help>(&screen, &screen);
    QVERIFY(sawPage2);
    QCOMPARE(ActiveModal(), &screen);  // both pages closed
    QCOMPARE(screen.activations, before + 1);
}

QTEST_MAIN(HelpPageTest)
#include "helppage_test.moc"
