// Reading a number box: the value, or the reason the box refuses it.
#include <QtTest>
#include <cfloat>

#include "platform/numberbox.h"
#include "platform/textbox.h"

namespace {

enum class Kind {
    Plain,         // no unit, no conversion
    Feet,          // typed in Ft, stored in inches
    PsiShownInKPa  // typed and shown in psi, also shown in kPa
};

NumberBox Describe(Kind kind, TextBox* box)
{
    switch (kind) {
    case Kind::Feet:
        return ScaledBox(box, "Depth", "Depth Data", "Ft", 12.0f);
    case Kind::PsiShownInKPa:
        return {.box = box, .what = "Stiffness", .title = "Stiffness Data", .unit = "psi", .elsewhere = [](float psi) {
                    return psi * 6.894757f;
                }};
    case Kind::Plain:
        break;
    }
    return {.box = box, .what = "Factor", .title = "Factor Data"};
}

}  // namespace

Q_DECLARE_METATYPE(Kind)

class NumberBoxTest : public QObject {
    Q_OBJECT
private slots:
    void reading_data();
    void reading();
};

void NumberBoxTest::reading_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<int>("decimals");  // of a box that must be positive; -2 for none
    QTest::addColumn<bool>("wide");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("hasNumber");
    QTest::addColumn<QString>("reason");

    const QString plainTooLarge = "The Factor is too large: it must not exceed 3.402823E+38";
    const QString feetTooLarge = "The Depth is too large: it must not exceed 2.835686E+37 Ft";
    const QString psiTooLarge = "The Stiffness is too large: it must not exceed 4.935378E+37 psi";
    const QString positive = "must be positive";
    QTest::newRow("12abc") << Kind::Plain << -2 << false << "12abc" << true << "";
    QTest::newRow("largest float") << Kind::Plain << -2 << false << "3.4028234e38" << true << "";
    QTest::newRow("1e39") << Kind::Plain << -2 << false << "1e39" << false << plainTooLarge;
    QTest::newRow("-1e39 where any value goes") << Kind::Plain << -2 << false << "-1e39" << false << plainTooLarge;
    QTest::newRow("1e999") << Kind::Plain << -2 << false << "1e999" << false << plainTooLarge;
    // The limit is the largest value typed that stays finite everywhere,
    // cut to seven digits, in the unit typed.
    QTest::newRow("feet at the limit") << Kind::Feet << -2 << false << "2.835686e37" << true << "";
    QTest::newRow("feet past the limit") << Kind::Feet << -2 << false << "2.835687e37" << false << feetTooLarge;
    QTest::newRow("psi at the limit") << Kind::PsiShownInKPa << -2 << false << "4.935378e37" << true << "";
    QTest::newRow("psi past the limit") << Kind::PsiShownInKPa << -2 << false << "4.935379e37" << false << psiTooLarge;
    // A value that must be positive: positive where its shown text is.
    QTest::newRow("0.005 shows 0.01") << Kind::Plain << 2 << false << "0.005" << true << "";
    QTest::newRow("0.004 shows 0.00") << Kind::Plain << 2 << false << "0.004" << true << positive;
    QTest::newRow("1e-45 plain text") << Kind::Plain << -1 << false << "1e-45" << true << "";
    QTest::newRow("0 plain text") << Kind::Plain << -1 << false << "0" << true << positive;
    QTest::newRow("0.04 ft shows 0.0") << Kind::Feet << 1 << false << "0.04" << true << positive;
    QTest::newRow("-1e39") << Kind::Plain << 2 << false << "-1e39" << false << positive;
    QTest::newRow("-1e999") << Kind::Plain << 2 << false << " -1e999" << false << positive;
    QTest::newRow("1e39 is still too large") << Kind::Plain << 2 << false << "1e39" << false << plainTooLarge;
    // A 64-bit value shows from its own text, a 32-bit one from its float's.
    QTest::newRow("0.0049999999 as a float") << Kind::Plain << 2 << false << "0.0049999999" << true << "";
    QTest::newRow("0.0049999999 as a double") << Kind::Plain << 2 << true << "0.0049999999" << true << positive;
}

void NumberBoxTest::reading()
{
    QFETCH(Kind, kind);
    QFETCH(int, decimals);
    QFETCH(bool, wide);
    QFETCH(QString, typed);
    QFETCH(bool, hasNumber);
    QFETCH(QString, reason);
    TextBox box;
    box.setText(typed);
    NumberBox described = Describe(kind, &box);
    if (decimals > -2) {
        described.notPositive = "must be positive";
        described.shownDecimals = decimals;
        described.wide = wide;
    }
    const BoxReading r = ReadBox(described);
    QCOMPARE(r.number.has_value(), hasNumber);
    QCOMPARE(r.reason, reason);
    QCOMPARE(r.accepted(), reason.isEmpty());
}

QTEST_MAIN(NumberBoxTest)
#include "numberbox_test.moc"
