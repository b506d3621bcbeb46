// The heading blocks and rows of the result tables, drawn on the recorder.
//
// A line is read as its groups "column:text": items that follow one another
// directly are joined, and every move to a column starts a new group.
#include <QRegularExpression>
#include <QtTest>
#include <cmath>
#include <functional>
#include <vector>

#include "design/numtext.h"
#include "platform/qtext.h"
#include "platform/textout.h"
#include "resultfixture.h"
#include "results/resulttables.h"

namespace {

// Width of a character column of the screen's font on the recorder.
constexpr double kColumn = 8.25 * 0.75;

const QString kRule = QStringLiteral("1:") + QString(59, QChar(0x2014));

// A recorder in the screen's font.
struct Screen : RecordingTextOut {
    Screen() { SetFontBold(true); }
};

int ColumnOf(double x) { return static_cast<int>(std::lround(x / kColumn)) + 1; }

QStringList Groups(const RecordingTextOut& out, int line)
{
    QStringList groups;
    double end = -1;
    bool afterBar = false;
    for (const auto& item : out.items) {
        if (item.line != line) continue;
        // A column bar (the one thin "|") always follows a move to its column.
        const bool bar = item.text == "|" && !item.bold;
        if (!groups.isEmpty() && !bar && !afterBar && std::abs(item.x - end) < 1e-6) groups.last() += item.text;
        else groups << QString::number(ColumnOf(item.x)) + ":" + item.text;
        end = item.x + item.text.size() * item.points * 0.75;
        afterBar = bar;
    }
    return groups;
}

int LineCount(const RecordingTextOut& out)
{
    int lines = 0;
    for (const auto& item : out.items) lines = std::max(lines, item.line + 1);
    return lines;
}

// The depth cells of the rows drawn, in order.
QStringList DepthCells(const RecordingTextOut& out)
{
    static const QRegularExpression depth(QStringLiteral("^\\d+\\.\\d\\d$"));
    QStringList cells;
    for (const auto& item : out.items) {
        const int column = ColumnOf(item.x);
        if (column >= 5 && column <= 7 && depth.match(item.text).hasMatch()) cells << item.text;
    }
    return cells;
}

// Items of the line whose text is text.
const RecordingTextOut::Item* ItemOn(const RecordingTextOut& out, int line, const QString& text)
{
    for (const auto& item : out.items)
        if (item.line == line && item.text == text) return &item;
    return nullptr;
}

struct HeadingCase {
    const char* name;
    bool deflections;
    std::function<void(IOWA&)> setup;
    // Expected groups of some lines (line number, groups); an empty list of
    // groups for line -1 gives the number of lines instead.
    std::vector<std::pair<int, QStringList>> lines;
    int lineCount;
};

const QString kEm(QChar(0x2014));

const std::vector<HeadingCase>& HeadingCases()
{
    static const std::vector<HeadingCase> cases = {
        {"defaults, deflections",
         true,
         [](IOWA&) {},
         {{0, {"10:PIPE DEFLECTION, % "}},
          {1, {"10:DLF = 1.00", "30:K = 0.100", "50:PS = 46 psi", "70:E' = 1000 psi"}},
          {2, {kRule}},
          {3, {"10:Prism Load, Wp, Condition", "50:Backfill Weight = 120 Lb / Ft ^ 3"}},
          {4, {kRule}},
          {5, {"16:|", "20:Outside Diameters, ins."}},
          {6, {kRule}},
          {7, {"4:Depth, Ft", "16:|", "20:12.000", "31:|", "35:24.000", "46:|", "50:36.000", "61:|"}},
          {8, {kRule}}},
         9},
        {"defaults, loads",
         false,
         [](IOWA&) {},
         {{0, {"10:EXTERNAL LOAD, Lb / Ft "}},
          {1, {kRule}},
          {2, {"10:Prism Load, Wp, Condition", "50:Backfill Weight = 120 Lb / Ft ^ 3"}},
          {3, {kRule}},
          {4, {"16:|", "20:Outside Diameters, ins."}},
          {5, {kRule}},
          {6, {"4:Depth, Ft", "16:|", "20:12.000", "31:|", "35:24.000", "46:|", "50:36.000", "61:|"}},
          {7, {kRule}}},
         8},
        {"loads in kPa",
         false,
         [](IOWA& d) { d.Opt(OptLoadUnits) = LoadUnitKPa; },
         {{0, {"10:EXTERNAL LOAD, kPa "}}},
         8},
        {"PS and E' in kPa",
         true,
         [](IOWA& d) { d.Opt(OptPSUnits) = d.Opt(OptEUnits) = LoadUnitKPa; },
         {{1, {"10:DLF = 1.00", "30:K = 0.100", "50:PS = 317 kPa", "70:E' = 6895 kPa"}}},
         9},
        {"trench, diameters in mm",
         true,
         [](IOWA& d) {
             d.Opt(OptLoadCondition) = 2;
             d.Opt(OptDiamUnits) = 2;
             for (int k = 1; k <= d.NumDiams; ++k) d.DiamDisp[k] = d.DiamIn[k] * d.DiamUnitFactor[2];
         },
         {{3, {"10:Trench Load, Wf, Condition", "50:Backfill Weight = 120 Lb / Ft ^ 3"}},
          {4, {"10:Trench Width = Pipe O.D. plus 305 mm", "50:κμ =  0.1650"}},
          {5, {kRule}},
          {6, {"16:|", "20:Outside Diameters, mm"}},
          {8, {"4:Depth, Ft", "16:|", "19:304.800", "31:|", "34:609.600", "46:|", "49:914.400", "61:|"}}},
         10},
        {"single wheel in kN, moving, length in m",
         true,
         [](IOWA& d) {
             d.Opt(OptLiveLoad) = 2;
             d.Opt(OptLiveLoadType) = 1;
             d.Opt(OptWheelUnits) = 3;
             d.Opt(OptDepthUnits) = 2;
         },
         {{0, {"10:PIPE DEFLECTION, %", "50:Including a 71 kN MOVING Wheel Load"}},
          {1, {"10:(Single Wheel Live Load)", "50:Effective Length of Wheel Load: 0.91 m"}},
          {2, {"10:DLF = 1.00", "30:K = 0.100", "50:PS = 46 psi", "70:E' = 1000 psi"}},
          {3, {kRule}}},
         10},
        {"2 trucks passing, static, wheel in kg",
         false,
         [](IOWA& d) {
             d.Opt(OptLiveLoad) = 2;
             d.Opt(OptLiveLoadType) = 2;
             d.Opt(OptWheelUnits) = 2;
             d.Opt(OptLoadMotion) = 1;
         },
         {{0, {"10:EXTERNAL LOAD, Lb / Ft", "50:Including a 7257 kg STATIC Wheel Load"}},
          {1, {"10:(2 Trucks Passing Live Load)", "50:Effective Length of Wheel Load: 3.00 Ft"}},
          {2, {kRule}}},
         9},
        {"H20 whatever the motion: no wheel load, no length",
         true,
         [](IOWA& d) {
             d.Opt(OptLiveLoad) = 2;
             d.Opt(OptLiveLoadType) = 3;
             d.Opt(OptLoadMotion) = 1;
         },
         {{0, {"10:PIPE DEFLECTION, %", "50:Including a MOVING Wheel Load"}},
          {1, {"10:(H20 Live Load)"}},
          {2, {"10:DLF = 1.00", "30:K = 0.100", "50:PS = 46 psi", "70:E' = 1000 psi"}}},
         10},
        {"E80",
         false,
         [](IOWA& d) {
             d.Opt(OptLiveLoad) = 2;
             d.Opt(OptLiveLoadType) = 4;
         },
         {{0, {"10:EXTERNAL LOAD, Lb / Ft", "50:Including a MOVING Wheel Load"}}, {1, {"10:(E80 Live Load)"}}},
         9},
        {"custom, pipe N-S, travel E-W",
         true,
         [](IOWA& d) {
             d.Opt(OptLiveLoad) = 2;
             d.Opt(OptLiveLoadType) = 6;
             d.Opt(OptPipeDir) = 1;
             d.Opt(OptTravelDir) = 2;
         },
         // On the recorder every letter is a column wide, so the direction
         // group reaches past column 50 and the length moves a line down; the
         // screen's letters are narrower (see the screenshots).
         {{0, {"10:PIPE DEFLECTION, %", "50:Including a 16000 Lb MOVING Wheel Load"}},
          {1, {"10:(Custom Live Load)  (pipe | ,  travel " + kEm + " )"}},
          {2, {"50:Effective Length of Wheel Load: 3.00 Ft"}},
          {3, {"10:DLF = 1.00", "30:K = 0.100", "50:PS = 46 psi", "70:E' = 1000 psi"}}},
         11},
        {"custom, pipe E-W, travel N-S",
         false,
         [](IOWA& d) {
             d.Opt(OptLiveLoad) = 2;
             d.Opt(OptLiveLoadType) = 6;
             d.Opt(OptPipeDir) = 2;
             d.Opt(OptTravelDir) = 1;
         },
         {{1, {"10:(Custom Live Load)  (pipe " + kEm + " ,  travel | )"}},
          {2, {"50:Effective Length of Wheel Load: 3.00 Ft"}},
          {3, {kRule}}},
         10},
        {"one diameter",
         true,
         [](IOWA& d) { d.NumDiams = 1; },
         {{5, {"16:|", "20:Outside Diameter, ins."}}, {7, {"4:Depth, Ft", "16:|", "20:12.000", "31:|"}}},
         9},
        {"six diameters by size, no bar after the sixth",
         false,
         [](IOWA& d) {
             const float shown[] = {5, 10, 150, 99.9996f, 9.9996f, 1000};
             d.NumDiams = 6;
             for (int k = 1; k <= 6; ++k) d.DiamIn[k] = d.DiamDisp[k] = shown[k - 1];
         },
         {{4, {"16:|", "20:Outside Diameters, ins."}},
          {6,
           {"4:Depth, Ft", "16:|", "21:5.000", "31:|", "35:10.000", "46:|", "49:150.000", "61:|", "64:100.000", "76:|",
            "80:10.000", "91:|", "94:1000.000"}}},
         8},
    };
    return cases;
}

// Records whose cells cannot be written as numbers: a diameter that is 0 in
// (typed as 1E-45 mm; its shown value is above 0), a pipe so thin that its
// deflection runs past the float range, a pipe and soil without stiffness,
// and a damaged unit option.
struct NoNumberCase {
    const char* name;
    bool deflections;
    std::function<void(IOWA&)> setup;
    QStringList firstRow;  // groups of the first row
    bool red;              // its value cells drawn red
};

void TinyDiameter(IOWA& d, float inches)
{
    d.Opt(OptDiamUnits) = 2;
    d.NumDiams = 1;
    d.DiamIn[1] = inches;
    d.DiamDisp[1] = 1e-45f;
}

void SingleWheel(IOWA& d)
{
    d.Opt(OptLiveLoad) = 2;
    d.Opt(OptLiveLoadType) = 1;
}

const std::vector<NoNumberCase>& NoNumberCases()
{
    static const std::vector<NoNumberCase> cases = {
        {"kPa on a pipe of 0 in",
         false,
         [](IOWA& d) {
             TinyDiameter(d, 0);
             d.Opt(OptLoadUnits) = LoadUnitKPa;
         },
         {"7:2.00", "16:|", "23:N/A", "31:|"},
         false},
        {"psi on a pipe of 0 in under a wheel",
         false,
         [](IOWA& d) {
             TinyDiameter(d, 0);
             SingleWheel(d);
             d.Opt(OptLoadUnits) = LoadUnitPsi;
         },
         {"7:2.00", "16:|", "23:N/A", "31:|"},
         false},
        {"Lb / Ft on a pipe of 0 in: no load",
         false,
         [](IOWA& d) { TinyDiameter(d, 0); },
         {"7:2.00", "16:|", "23:0.0", "31:|"},
         false},
        {"deflection of a pipe of 1E-45 in under a wheel",
         true,
         [](IOWA& d) {
             TinyDiameter(d, 1e-45f);
             SingleWheel(d);
         },
         {"7:2.00", "16:|", "23:Over", "31:|"},
         true},
        {"deflection without pipe stiffness and soil modulus",
         true,
         [](IOWA& d) { d.PipeStiffness = d.SoilModulus = 1e-45f; },
         {"7:2.00", "16:|", "23:Over", "31:|", "38:Over", "46:|", "53:Over", "61:|"},
         true},
        {"depth unit outside its table",
         false,
         [](IOWA& d) {
             d.Opt(OptDepthUnits) = 0;
             d.NumDiams = 1;
         },
         {"8:N/A", "16:|", "21:240.0", "31:|"},
         false},
    };
    return cases;
}

// Records whose cells or headings hold values far too long for their
// columns: setup(d, value) gives the record, with `ordinary` or `extreme`.
struct LongValueCase {
    const char* name;
    bool deflections;
    std::function<void(IOWA&, float)> setup;
    float ordinary;
    float extreme;
};

const std::vector<LongValueCase>& LongValueCases()
{
    static const std::vector<LongValueCase> cases = {
        {"wheel of 3.4E38 lb, loads in Lb / Ft, six diameters", false,
         [](IOWA& d, float lb) {
             SingleWheel(d);
             d.WheelLoadLb[1] = lb;
             SixDiameters(d);
         },
         16000, 3.4e38f},
        {"wheel of 3.4E38 lb, loads in kN / m, one diameter", false,
         [](IOWA& d, float lb) {
             SingleWheel(d);
             d.WheelLoadLb[1] = lb;
             d.Opt(OptLoadUnits) = LoadUnitKNM;
             d.NumDiams = 1;
         },
         16000, 3.4e38f},
        // Six integer digits with three decimals start on the depth's bar.
        {"loads of 100000 kN / m and more", false,
         [](IOWA& d, float weight) {
             d.Opt(OptBackfill) = 9;
             d.BackfillUnitWt[9] = weight;
             d.Opt(OptLoadUnits) = LoadUnitKNM;
         },
         120, 1e7f},
        {"wheel of 3E30 lb, deflections, six diameters", true,
         [](IOWA& d, float lb) {
             SingleWheel(d);
             d.WheelLoadLb[1] = lb;
             SixDiameters(d);
         },
         16000, 3e30f},
        {"trench, lag factor, bedding constant, stiffnesses, backfill and trench width of 3E37", true,
         [](IOWA& d, float v) {
             d.Opt(OptLoadCondition) = 2;
             d.LagFactor = d.BeddingK[d.Opt(OptBedding)] = d.PipeStiffness = d.SoilModulus = v;
             d.BackfillUnitWt[d.Opt(OptBackfill)] = d.TrenchAddition = v;
         },
         1, 3e37f},
        {"diameters shown as 3E38", true,
         [](IOWA& d, float shown) {
             SixDiameters(d);
             for (int k = 1; k <= 6; ++k) d.DiamDisp[k] = shown;
         },
         12, 3e38f},
    };
    return cases;
}

}  // namespace

class ResultTablesTest : public QObject {
    Q_OBJECT
private slots:
    void headingBlock_data();
    void headingBlock();
    void headingFontsAndRule();
    void depthCellBySize_data();
    void depthCellBySize();
    void deflectionCellColumn_data();
    void deflectionCellColumn();
    void deflectionAtLimitIsRed_data();
    void deflectionAtLimitIsRed();
    void loadCellsBySize_data();
    void loadCellsBySize();
    void pressuresAreDividedByTheDiameter();
    void pageBreaks_data();
    void pageBreaks();
    void stuckIncrementEndsTheTable_data();
    void stuckIncrementEndsTheTable();
    void cellsWithoutANumber_data();
    void cellsWithoutANumber();
    void longValuesKeepRowsOnOneLine_data();
    void longValuesKeepRowsOnOneLine();
};

// One data row per case of a table of cases, by its name and index.
template <typename Case>
void CaseRows(const std::vector<Case>& cases)
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < int(cases.size()); ++i) QTest::newRow(cases[i].name) << i;
}

void ResultTablesTest::headingBlock_data() { CaseRows(HeadingCases()); }

void ResultTablesTest::headingBlock()
{
    QFETCH(int, index);
    const HeadingCase& c = HeadingCases()[index];
    IOWA d = StartRecord();
    c.setup(d);
    Screen out;
    if (c.deflections) ShowDeflHeader(d, out);
    else ShowLoadHeader(d, out);
    for (const auto& [line, groups] : c.lines) QCOMPARE(Groups(out, line), groups);
    QCOMPARE(LineCount(out), c.lineCount);
    QCOMPARE(out.items.front().y, 5.0);  // the block starts 5 pixels down
    QCOMPARE(Groups(out, c.lineCount - 1), QStringList{kRule});
}

void ResultTablesTest::headingFontsAndRule()
{
    // The trench heading switches fonts twice; afterwards the screen's font
    // and colour are what they were.
    IOWA d = StartRecord();
    d.Opt(OptLoadCondition) = 2;
    Screen out;
    out.SetForeColor(QColor(0, 0, 128));
    ShowDeflHeader(d, out);
    QCOMPARE(out.FontName(), QString("MS Sans Serif"));
    QCOMPARE(out.FontSize(), 8.25);
    QVERIFY(out.FontBold());
    QCOMPARE(out.ForeColor(), QColor(0, 0, 128));

    const auto* kappaMu = ItemOn(out, 4, "κμ = ");
    QVERIFY(kappaMu);
    QCOMPARE(kappaMu->face, QString("Symbol"));
    QCOMPARE(kappaMu->points, 9.0);
    const auto* value = ItemOn(out, 4, "0.1650");
    QVERIFY(value);
    QCOMPARE(value->face, QString("MS Sans Serif"));
    QCOMPARE(value->points, 8.25);

    const auto* rule = ItemOn(out, 2, QString(59, QChar(0x2014)));
    QVERIFY(rule);
    QCOMPARE(rule->face, QString("Arial"));
    QVERIFY(rule->bold);
    QCOMPARE(ItemOn(out, 3, "Trench Load, Wf")->face, QString("MS Sans Serif"));

    // The bars are thin and black, in any colour of the text around them.
    const auto* bar = ItemOn(out, 6, "|");
    QVERIFY(bar);
    QVERIFY(!bar->bold);
    QCOMPARE(bar->color, QColor(Qt::black));
    QVERIFY(ItemOn(out, 6, "Outside Diameters, ")->bold);
}

void ResultTablesTest::depthCellBySize_data()
{
    QTest::addColumn<int>("depthUnits");
    QTest::addColumn<float>("depthIn");
    QTest::addColumn<QString>("cell");
    QTest::newRow("2 Ft at 7") << 1 << 24.0f << "7:2.00";
    QTest::newRow("9.995 Ft rounds to 10.00 at 6") << 1 << 119.94f << "6:10.00";
    QTest::newRow("10 m at 6") << 2 << 10 * 39.37008f << "6:10.00";
    QTest::newRow("99.99 Ft at 6") << 1 << 1199.88f << "6:99.99";
    QTest::newRow("100 Ft at 5") << 1 << 1200.0f << "5:100.00";
    QTest::newRow("0.5 m at 7") << 2 << 19.68504f << "7:0.50";
}

void ResultTablesTest::depthCellBySize()
{
    QFETCH(int, depthUnits);
    QFETCH(float, depthIn);
    QFETCH(QString, cell);
    IOWA d = StartRecord({12});
    d.Opt(OptDepthUnits) = depthUnits;
    SetDepths(d, depthIn, depthIn, 1);
    Screen out;
    PageEvents events;
    ShowDeflRows(d, out, events);
    const QStringList row = Groups(out, 0);
    QCOMPARE(row.mid(0, 2), (QStringList{cell, "16:|"}));
}

void ResultTablesTest::deflectionCellColumn_data()
{
    // A wanted percentage is reached through the lag factor, which the
    // deflection is proportional to.
    QTest::addColumn<double>("target");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("offset");  // start column - base column
    QTest::newRow("just under 10 rounds to 10.00: at c") << 9.997 << "10.00" << 0;
    QTest::newRow("9.99 at c + 1") << 9.99 << "9.99" << 1;
    QTest::newRow("0.25 at c + 1") << 0.25 << "0.25" << 1;
    QTest::newRow("12.34 at c") << 12.34 << "12.34" << 0;
}

void ResultTablesTest::deflectionCellColumn()
{
    QFETCH(double, target);
    QFETCH(QString, text);
    QFETCH(int, offset);
    IOWA d = StartRecord({12, 24});
    SetDepths(d, 24, 24, 24);
    d.MaxDeflection = 100;
    d.LagFactor = static_cast<float>(target / CellPercent(d, 24, 12));
    const float percent = CellPercent(d, 24, 12);
    QVERIFY2(std::abs(percent - target) < 1e-3, qPrintable(QString::number(percent, 'g', 9)));
    if (text == "10.00") QVERIFY(percent < 10.0f);

    Screen out;
    PageEvents events;
    ShowDeflRows(d, out, events);
    // Prism load and no live load: every diameter deflects alike.
    QCOMPARE(Groups(out, 0), (QStringList{"7:2.00", "16:|", QString("%1:%2 %").arg(20 + offset).arg(text), "31:|",
                                          QString("%1:%2 %").arg(35 + offset).arg(text), "46:|"}));
}

void ResultTablesTest::deflectionAtLimitIsRed_data()
{
    QTest::addColumn<double>("target");
    QTest::addColumn<int>("limitSteps");  // ulps of the limit above the cell's value
    QTest::addColumn<float>("limit");     // a fixed limit instead, when above 0
    QTest::addColumn<bool>("red");
    QTest::newRow("equal to the limit") << 3.0 << 0 << 0.0f << true;
    QTest::newRow("one ulp under the limit") << 3.0 << 1 << 0.0f << false;
    QTest::newRow("above the limit") << 8.0 << 0 << 7.5f << true;
    QTest::newRow("7.49 with 7.5") << 7.49 << 0 << 7.5f << false;
}

void ResultTablesTest::deflectionAtLimitIsRed()
{
    QFETCH(double, target);
    QFETCH(int, limitSteps);
    QFETCH(float, limit);
    QFETCH(bool, red);
    IOWA d = StartRecord({12});
    SetDepths(d, 24, 24, 24);
    d.LagFactor = static_cast<float>(target / CellPercent(d, 24, 12));
    const float percent = CellPercent(d, 24, 12);
    d.MaxDeflection = percent;
    for (int i = 0; i < limitSteps; ++i) d.MaxDeflection = std::nextafter(d.MaxDeflection, 1e9f);
    if (limit > 0) d.MaxDeflection = limit;

    Screen out;
    const QColor text(0, 0, 128);
    out.SetForeColor(text);
    PageEvents events;
    ShowDeflRows(d, out, events);
    const QColor cell = red ? QColor(255, 0, 0) : text;
    const QString shown = ToQString(FormatPattern(percent, 2));
    QCOMPARE(ItemOn(out, 0, shown)->color, cell);
    QCOMPARE(ItemOn(out, 0, " %")->color, cell);
    QCOMPARE(events.atLimit, red ? 1 : 0);
    // The depth and the bars keep their colours; the colour is put back.
    QCOMPARE(ItemOn(out, 0, "2.00")->color, text);
    for (const auto& item : out.items)
        if (item.text == "|") QCOMPARE(item.color, QColor(Qt::black));
    QCOMPARE(out.ForeColor(), text);
    QVERIFY(out.FontBold());
}

void ResultTablesTest::loadCellsBySize_data()
{
    // Prism load of row 3 (120 lb/ft^3) at 24 in: 1.6666666 psi on the pipe,
    // that is 20 Lb / Ft per inch of diameter.
    QTest::addColumn<int>("unit");
    QTest::addColumn<float>("depth");
    QTest::addColumn<QStringList>("row");
    QTest::newRow("Lb / Ft, 2.0 to 200000.0")
        << 1 << 24.0f << QStringList{"7:2.00", "16:|",      "23:2.0", "31:|",       "37:20.0", "46:|",       "51:200.0",
                                     "61:|",   "65:2000.0", "76:|",   "79:20000.0", "91:|",    "93:200000.0"};
    QTest::newRow("kN / m, 0.292 to 29188.301")
        << 3 << 2400.0f
        << QStringList{"5:200.00", "16:|",       "21:0.292", "31:|",        "36:2.919", "46:|",        "50:29.188",
                       "61:|",     "64:291.883", "76:|",     "78:2918.830", "91:|",     "92:29188.301"};
}

void ResultTablesTest::loadCellsBySize()
{
    QFETCH(int, unit);
    QFETCH(float, depth);
    QFETCH(QStringList, row);
    IOWA d = unit == 1 ? StartRecord({0.1f, 1, 10, 100, 1000, 10000}) : StartRecord({0.01f, 0.1f, 1, 10, 100, 1000});
    d.Opt(OptLoadUnits) = unit;
    SetDepths(d, depth, depth, 24);
    Screen out;
    PageEvents events;
    ShowLoadRows(d, out, events);
    // Every number of a column ends at c + 5; the digits are checked to
    // the pattern's last place, which the float arithmetic leaves exact here.
    QCOMPARE(Groups(out, 0), row);
    for (const auto& item : out.items) QCOMPARE(item.color, QColor(Qt::black));
}

void ResultTablesTest::pressuresAreDividedByTheDiameter()
{
    // In kPa and psi a load is a pressure on the pipe's projected area: the
    // same for every diameter under a prism load.
    IOWA d = StartRecord({12, 36});
    SetDepths(d, 24, 24, 24);
    Screen out;
    PageEvents events;
    d.Opt(OptLoadUnits) = LoadUnitKPa;
    ShowLoadRows(d, out, events);
    QCOMPARE(Groups(out, 0), (QStringList{"7:2.00", "16:|", "20:11.491", "31:|", "35:11.491", "46:|"}));
    out.Cls();
    d.Opt(OptLoadUnits) = LoadUnitPsi;
    ShowLoadRows(d, out, events);
    QCOMPARE(Groups(out, 0), (QStringList{"7:2.00", "16:|", "21:1.667", "31:|", "36:1.667", "46:|"}));
}

void ResultTablesTest::pageBreaks_data()
{
    QTest::addColumn<int>("depthUnits");
    QTest::addColumn<float>("first");
    QTest::addColumn<float>("last");
    QTest::addColumn<float>("step");
    QTest::addColumn<QStringList>("page1");
    QTest::addColumn<QStringList>("page2");  // empty: no second page

    QStringList feet19;
    for (int i = 1; i <= 19; ++i) feet19 << ToQString(FormatPattern(2.0 * i, 2));
    QTest::newRow("19 depths: one page") << 1 << 24.0f << 456.0f << 24.0f << feet19 << QStringList{};
    QTest::newRow("20 depths: the 20th alone on page 2")
        << 1 << 24.0f << 480.0f << 24.0f << feet19 << QStringList{"40.00"};
    QTest::newRow("last depth half an inch beyond the end still shown")
        << 1 << 24.0f << 479.5f << 24.0f << feet19 << QStringList{"40.00"};
    QStringList feet18 = feet19.mid(0, 18);
    QTest::newRow("last depth more than half an inch beyond: one page")
        << 1 << 24.0f << 455.49f << 24.0f << feet18 << QStringList{};

    QStringList metres19;
    for (int i = 1; i <= 19; ++i) metres19 << ToQString(FormatPattern(0.4 * i, 2));
    const float m = 39.37008f;
    QTest::newRow("0.4 m to 8 m by 0.4 m: 8.00 alone on page 2")
        << 2 << 0.4f * m << 8.0f * m << 0.4f * m << metres19 << QStringList{"8.00"};
}

void ResultTablesTest::pageBreaks()
{
    QFETCH(int, depthUnits);
    QFETCH(float, first);
    QFETCH(float, last);
    QFETCH(float, step);
    QFETCH(QStringList, page1);
    QFETCH(QStringList, page2);

    for (bool deflections : {true, false}) {
        IOWA d = StartRecord();
        d.Opt(OptDepthUnits) = depthUnits;
        SetDepths(d, first, last, step);
        float& pageDepth = deflections ? d.DeflPageDepth : d.LoadPageDepth;
        auto page = [&](RecordingTextOut& out, PageEvents& events) {
            if (deflections) {
                ShowDeflHeader(d, out);
                ShowDeflRows(d, out, events);
            } else {
                ShowLoadHeader(d, out);
                ShowLoadRows(d, out, events);
            }
        };
        Screen out;
        PageEvents events;
        page(out, events);
        QCOMPARE(DepthCells(out), page1);
        // A full page rewrites the page depth, also when no row follows.
        if (page1.size() == 19) {
            float after = first;
            for (int i = 0; i < 19; ++i) after += step;
            QCOMPARE(pageDepth, after);
        }
        // The rows end with a line end and the rule.
        QCOMPARE(Groups(out, LineCount(out) - 1), QStringList{kRule});
        QVERIFY(Groups(out, LineCount(out) - 2).size() > 1);
        if (page2.isEmpty()) {
            QCOMPARE(events.more, 0);
            QCOMPARE(events.ends, 1);
            QCOMPARE(d.PageFlag, int16_t(0));
            continue;
        }
        QCOMPARE(events.more, 1);
        QCOMPARE(events.ends, 0);
        QCOMPARE(d.PageFlag, int16_t(1));

        Screen next;
        PageEvents nextEvents;
        page(next, nextEvents);
        QCOMPARE(DepthCells(next), page2);
        QCOMPARE(nextEvents.more, 0);
        QCOMPARE(nextEvents.ends, 1);
        QCOMPARE(d.PageFlag, int16_t(1));  // stays until Return
    }
}

void ResultTablesTest::stuckIncrementEndsTheTable_data()
{
    QTest::addColumn<float>("first");
    QTest::addColumn<float>("last");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("pages");
    QTest::addColumn<float>("lastRow");
    // From 1E8 in on, adding 1 in gives the same float depth.
    QTest::newRow("stuck at the first depth") << 1e8f << 1e8f + 64 << 1 << 1 << 1e8f;
    // From 16777000 in the depth grows by 1 in up to 2^24, where 1 is lost.
    QTest::newRow("stuck on page 12") << 16777000.0f << 16777300.0f << 217 << 12 << 16777216.0f;
}

void ResultTablesTest::stuckIncrementEndsTheTable()
{
    QFETCH(float, first);
    QFETCH(float, last);
    QFETCH(int, rows);
    QFETCH(int, pages);
    QFETCH(float, lastRow);
    IOWA d = StartRecord({12});
    SetDepths(d, first, last, 1);
    int drawnRows = 0, drawnPages = 0;
    QString lastCell;
    PageEvents events;
    while (drawnPages < 100) {
        Screen out;
        const int morePages = events.more;
        ShowLoadRows(d, out, events);
        ++drawnPages;
        const QStringList cells = DepthCells(out);
        QVERIFY(cells.size() <= 19);
        drawnRows += cells.size();
        lastCell = cells.last();
        if (events.more == morePages) break;
    }
    QCOMPARE(drawnRows, rows);
    QCOMPARE(drawnPages, pages);
    QCOMPARE(events.ends, 1);
    QCOMPARE(lastCell, ToQString(FormatPattern(lastRow / 12.0f, 2)));
}

void ResultTablesTest::cellsWithoutANumber_data() { CaseRows(NoNumberCases()); }

void ResultTablesTest::cellsWithoutANumber()
{
    // No cell is ever written "NaN" or "Infinity": a value the table cannot
    // write is "N/A", and a deflection beyond every number is "Over", red,
    // both ending where the numbers of their column end.
    QFETCH(int, index);
    const NoNumberCase& c = NoNumberCases()[index];
    IOWA d = StartRecord();
    c.setup(d);
    Screen heading;
    c.deflections ? ShowDeflHeader(d, heading) : ShowLoadHeader(d, heading);
    Screen out;
    PageEvents events;
    ShowResultPage(d, out, events, c.deflections ? ResultTable::Deflections : ResultTable::Loads);
    QCOMPARE(Groups(out, LineCount(heading)), c.firstRow);
    int cells = 0;
    for (const auto& item : out.items) {
        QVERIFY2(!item.text.contains("NaN") && !item.text.contains("nf"), qPrintable(item.text));
        if (item.text == "Over" || item.text == "N/A") {
            ++cells;
            QCOMPARE(item.color, c.red ? QColor(255, 0, 0) : QColor(Qt::black));
        }
    }
    QCOMPARE(cells > 0, c.firstRow.join(' ').contains(QRegularExpression("Over|N/A")));
    QCOMPARE(events.atLimit > 0, c.red);
    if (c.red) QCOMPARE(cells, 15 * d.NumDiams);  // every cell of the default range
}

void ResultTablesTest::longValuesKeepRowsOnOneLine_data() { CaseRows(LongValueCases()); }

// Cells far wider than their columns: every row of a full page is one line,
// the heading keeps its lines, and nothing runs past the right edge cut short
// (a cut-off number would read as another): a text that does not fit whole
// is left out for an ellipsis, and the rest of its row with it.
void ResultTablesTest::longValuesKeepRowsOnOneLine()
{
    QFETCH(int, index);
    const LongValueCase& c = LongValueCases()[index];
    IOWA d = StartRecord();
    c.setup(d, c.ordinary);
    Screen ordinaryHeading;
    c.deflections ? ShowDeflHeader(d, ordinaryHeading) : ShowLoadHeader(d, ordinaryHeading);
    c.setup(d, c.extreme);
    SetDepths(d, 24, 960, 24);  // 40 depths
    Screen heading;
    c.deflections ? ShowDeflHeader(d, heading) : ShowLoadHeader(d, heading);
    const int headingLines = LineCount(heading);
    QCOMPARE(headingLines, LineCount(ordinaryHeading));

    Screen out;
    PageEvents events;
    ShowResultPage(d, out, events, c.deflections ? ResultTable::Deflections : ResultTable::Loads);
    QCOMPARE(events.more, 1);
    // 19 rows on the lines after the heading, then the rule.
    QCOMPARE(DepthCells(out).size(), RowsPerPage);
    QCOMPARE(LineCount(out), headingLines + RowsPerPage + 1);
    static const QRegularExpression whole(QStringLiteral("^(\\d+\\.\\d+|Over|N/A| %|\\||\u2026)$"));
    for (int line = headingLines; line < headingLines + RowsPerPage; ++line) {
        const QStringList row = Groups(out, line);
        QVERIFY2(row.size() >= 2 && row[1] == "16:|", qPrintable(row.join(' ')));
        for (const auto& item : out.items) {
            if (item.line != line) continue;
            QVERIFY2(whole.match(item.text).hasMatch(), qPrintable(item.text));
            QVERIFY2(item.x + item.text.size() * kColumn <= out.ScaleWidth() + 1e-6, qPrintable(item.text));
        }
    }
}

QTEST_MAIN(ResultTablesTest)
#include "resulttables_test.moc"
