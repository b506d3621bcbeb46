// The printed report on the recording backend (exact columns and pages), and
// on PDF files read back with poppler's pdftotext and pdfinfo.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>
#include <cmath>
#include <csignal>
#include <functional>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <map>
#include <set>

#include "design/iowa.h"
#include "design/numtext.h"
#include "design/units.h"
#include "engine/engine.h"
#include "platform/printertextout.h"
#include "platform/textout.h"
#include "results/report.h"
#include "results/reportheaders.h"
#include "results/tabletext.h"
#include "testkit.h"

namespace {

// A recorder that notes where each document ended.
class DocRecorder : public RecordingTextOut {
public:
    using RecordingTextOut::RecordingTextOut;
    std::vector<std::size_t> documentEnds;  // items.size() at each EndDoc
    bool EndDoc() override
    {
        documentEnds.push_back(items.size());
        return RecordingTextOut::EndDoc();
    }
};

// The report's own character width on the recorder (8.25 points).
constexpr double kChar = 8.25 * 0.75;
constexpr double kLine = 8.25 * 1.5;

int ColumnOf(double x) { return static_cast<int>(std::lround(x / kChar)) + 1; }

// One printed line: its items joined into runs of text that follow each
// other without a gap, each run as "column:text" (trailing blanks dropped,
// blank runs left out). The Symbol label is measured in its own font, so the
// run column comes from x in the report's character width.
struct Printed {
    int page = 1;
    double y = 0;
    QStringList runs;
    QString Text() const { return runs.join(QStringLiteral(" ")); }
};

std::vector<Printed> Lines(const RecordingTextOut& out, std::size_t from = 0, std::size_t to = SIZE_MAX)
{
    std::map<std::pair<int, double>, std::vector<const RecordingTextOut::Item*>> byLine;
    for (std::size_t i = from; i < out.items.size() && i < to; ++i)
        byLine[{out.items[i].page, out.items[i].y}].push_back(&out.items[i]);
    std::vector<Printed> lines;
    for (const auto& [key, items] : byLine) {
        Printed line{key.first, key.second, {}};
        double runStartX = 0, runEndX = -1;
        QString run;
        auto flush = [&] {
            QString text = run;
            while (text.endsWith(QLatin1Char(' '))) text.chop(1);
            int lead = 0;
            while (lead < text.size() && text[lead] == QLatin1Char(' ')) ++lead;
            // A run that begins with blanks starts where its first letter stands.
            if (lead < text.size())
                line.runs << QStringLiteral("%1:%2").arg(ColumnOf(runStartX) + lead).arg(text.mid(lead));
            run.clear();
        };
        for (const auto* item : items) {
            if (std::abs(item->x - runEndX) > 1e-6) {
                flush();
                runStartX = item->x;
            }
            run += item->text;
            runEndX = item->x + item->text.size() * item->points * 0.75;
        }
        flush();
        if (!line.runs.isEmpty()) lines.push_back(line);
    }
    return lines;
}

// Rules and text lines of page 1 in order, rules shown as "rule".
QStringList Layout(const RecordingTextOut& out)
{
    std::vector<std::pair<double, QString>> rows;
    for (const Printed& line : Lines(out))
        if (line.page == 1) rows.push_back({line.y, line.Text()});
    for (const auto& rule : out.lines)
        if (rule.page == 1) rows.push_back({rule.y1, QStringLiteral("rule")});
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    QStringList layout;
    for (const auto& row : rows) layout << row.second;
    return layout;
}

// The depth texts of the rows (the first run of a row line), in print order.
QStringList DepthRows(const RecordingTextOut& out, std::size_t from = 0, std::size_t to = SIZE_MAX)
{
    QStringList depths;
    static const QRegularExpression depth(QStringLiteral("^\\d+:(\\d+\\.\\d\\d)$"));
    for (const Printed& line : Lines(out, from, to)) {
        const auto match = depth.match(line.runs.value(0));
        if (match.hasMatch() && line.runs.size() > 1) depths << match.captured(1);
    }
    return depths;
}

// The item after the last bar of column k: in a one-row table, its value.
const RecordingTextOut::Item* RowCell(const RecordingTextOut& out, int k)
{
    const int bar = 5 + 15 * k - 7;
    const RecordingTextOut::Item* found = nullptr;
    for (std::size_t i = 0; i + 1 < out.items.size(); ++i) {
        const auto& item = out.items[i];
        if (item.text == QStringLiteral("|") && item.column == bar) found = &out.items[i + 1];
    }
    return found;  // the last bar at that column is the row's
}

QString Run(const QString& program, const QStringList& args)
{
    QProcess process;
    process.start(program, args);
    if (!process.waitForFinished(60000) || process.exitCode() != 0) return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

bool HavePoppler() { return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty(); }

int PdfPages(const QString& file)
{
    const auto match = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(Run("pdfinfo", {file}));
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

QString PdfText(const QString& file) { return Run("pdftotext", {"-layout", file, "-"}); }

// What pdftotext -layout reads from the ordinary report of
// pdfOfAnOrdinaryReport, up to the form feed that ends its page.
const char* const kOrdinaryReportText =
    R"(          PIPE DEFLECTION, %                                    Including a 16000 Lb MOVING Wheel Load
          (Single Wheel Live Load)                              Effective Length of Wheel Load: 3.00 Ft
          DLF = 1.00               K = 0.100                    PS = 46 psi              E' = 1000 psi

          Trench Load, Wf, Condition                            Backfill Weight = 120 Lb / Ft ^ 3
          Trench Width = Pipe O.D. plus 12 ins.                 κμ = 0.1650

             |        Outside Diameter, ins.                    (Note: If 'Over' is printed, the calculated deflection
             |                                                   exceeded the allowable deflection)

Depth, Ft    |      12.000       |     24.000      |   36.000         |      48.000        |        60.000      |        72.000

   2.00      |       1.99 %      |      1.80 %     |    1.57 %        |        1.37 %      |         1.20 %     |         1.07 %
   4.00      |       0.79 %      |      0.82 %     |    0.81 %        |        0.80 %      |         0.78 %     |         0.76 %
   6.00      |       0.67 %      |      0.74 %     |    0.78 %        |        0.80 %      |         0.81 %     |         0.81 %




          EXTERNAL LOAD, Lb / Ft                                Including a 16000 Lb MOVING Wheel Load
          (Single Wheel Live Load)                              Effective Length of Wheel Load: 3.00 Ft

          Trench Load, Wf, Condition                            Backfill Weight = 120 Lb / Ft ^ 3
          Trench Width = Pipe O.D. plus 12 ins.                 κμ = 0.1650

             |        Outside Diameter, ins.

Depth, Ft    |        12.000     |        24.000   |     36.000       |         48.000     |          60.000    |          72.000

   2.00      |        1939.8     |        3514.6   |     4615.7       |         5355.9     |          5875.8    |          6272.9
   4.00      |         774.8     |        1593.7   |     2385.8       |         3128.0     |          3816.1    |          4455.3
   6.00      |         657.7     |        1448.9   |     2280.1       |         3119.7     |          3953.9    |          4776.8
)"
    "\f";

// Six diameters under a moving single wheel of 16000 lb, depths 2 to 6 Ft.
IOWA SixPipesUnderAWheel()
{
    IOWA d = StartRecord({12, 24, 36, 48, 60, 72});
    d.Opt(OptLiveLoad) = 2;
    d.Opt(OptLiveLoadType) = 1;
    d.DepthIn = {0, 24, 72, 24};
    return d;
}

// The report of d printed to a PDF file, as pdftotext -layout reads it.
QString PrintedText(IOWA& d)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("report.pdf");
    PrinterTextOut out(PrinterTextOut::PdfFile{file});
    PrintResultsTo(d, out);
    if (out.Failed()) return out.Failure();
    return PdfText(file);
}

// Records whose cells cannot be printed as numbers (see the screen tables).
struct NoNumberCase {
    const char* name;
    bool deflections;
    std::function<void(IOWA&)> setup;
    QString depth;  // the first run of the row: the depth cell
    QString cell;   // the value of column 1
    int column;     // where it starts, for c = 20
};

const std::vector<NoNumberCase>& NoNumberCases()
{
    static const auto tiny = [](IOWA& d, float inches) {
        d.Opt(OptDiamUnits) = 2;
        d.NumDiams = 1;
        d.DiamIn[1] = inches;
        d.DiamDisp[1] = 1e-45f;
    };
    static const auto wheel = [](IOWA& d) {
        d.Opt(OptLiveLoad) = 2;
        d.Opt(OptLiveLoadType) = 1;
    };
    static const std::vector<NoNumberCase> cases = {
        {"kPa on a pipe of 0 in", false,
         [](IOWA& d) {
             tiny(d, 0);
             d.Opt(OptLoadUnits) = LoadUnitKPa;
         },
         "6:2.00", "N/A", 23},
        {"psi on a pipe of 0 in under a wheel", false,
         [](IOWA& d) {
             tiny(d, 0);
             wheel(d);
             d.Opt(OptLoadUnits) = LoadUnitPsi;
         },
         "6:2.00", "N/A", 23},
        {"deflection of a pipe of 1E-45 in under a wheel", true,
         [](IOWA& d) {
             tiny(d, 1e-45f);
             wheel(d);
         },
         "6:2.00", "Over", 20},
        {"deflection without pipe stiffness and soil modulus", true,
         [](IOWA& d) { d.PipeStiffness = d.SoilModulus = 1e-45f; }, "6:2.00", "Over", 20},
        {"depth unit outside its table", false,
         [](IOWA& d) {
             d.Opt(OptDepthUnits) = 0;
             d.NumDiams = 1;
         },
         "7:N/A", "240.0", 21},
    };
    return cases;
}

}  // namespace

// The scheduler socket main() names, where no scheduler listens.
QString& NowhereSocket()
{
    static QString path;
    return path;
}

class ReportTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { SetReportOutputForTests(nullptr); }

    // ---- heading blocks ------------------------------------------------

    void deflectionHeaderLayout()
    {
        IOWA d = StartRecord({12, 24, 36});
        d.Opt(OptLiveLoad) = 2;
        d.Opt(OptLiveLoadType) = 1;
        d.Opt(OptLoadMotion) = 1;
        d.Opt(OptLoadCondition) = 2;
        RecordingTextOut out;
        out.SetFontSize(12);
        PrintDeflHeader(d, out);

        const QStringList expected = {
            "10:PIPE DEFLECTION, % 53:Including a 16000 Lb STATIC Wheel Load",
            "10:(Single Wheel Live Load) 53:Effective Length of Wheel Load: 3.00 Ft",
            "10:DLF = 1.00 30:K = 0.100 53:PS = 46 psi 73:E' = 1000 psi",
            "rule",
            "10:Trench Load, Wf, Condition 53:Backfill Weight = 120 Lb / Ft ^ 3",
            "10:Trench Width = Pipe O.D. plus 12 ins. 53:κμ =  0.1650",
            "rule",
            "13:| 20:Outside Diameter, ins. 53:(Note: If 'Over' is printed, the calculated deflection",
            "13:| 54:exceeded the allowable deflection)",
            "rule",
            "3:Depth, Ft 13:| 18:12.000 28:| 33:24.000 43:| 48:36.000",
            "rule",
        };
        QCOMPARE(Layout(out), expected);

        // Rules: 2 pixels wide across the printable width, 5 pixels below
        // the end of the line before them; the first text 5 pixels down.
        QCOMPARE(out.items.front().y, 5.0);
        for (const auto& rule : out.lines) {
            QCOMPARE(rule.x1, 0.0);
            QCOMPARE(rule.x2, out.ScaleWidth());
            QCOMPARE(rule.y2, rule.y1);
            QCOMPARE(rule.width, 2);
            double lineAbove = -1;
            for (const auto& item : out.items)
                if (item.y < rule.y1) lineAbove = std::max(lineAbove, item.y);
            QCOMPARE(rule.y1, lineAbove + kLine + 5);
        }
        // The kappa-mu label in the Symbol face at 9 points, the face and
        // size put back for the value; afterwards the size as found, bold on.
        const auto* label = out.Find(QStringLiteral("κμ = "));
        QVERIFY(label);
        QCOMPARE(label->face, QStringLiteral("Symbol"));
        QCOMPARE(label->points, 9.0);
        QCOMPARE(label->x, 52 * kChar);
        const auto* value = out.Find(QStringLiteral(" 0.1650"));
        QVERIFY(value);
        QCOMPARE(value->face, QStringLiteral("MS Sans Serif"));
        QCOMPARE(value->points, 8.25);
        QCOMPARE(out.FontSize(), 12.0);
        QVERIFY(out.FontBold());
        QCOMPARE(out.FontName(), QStringLiteral("MS Sans Serif"));
        QCOMPARE(out.DrawWidth(), 2);
        for (const auto& item : out.items) QVERIFY(item.bold);
        // Afterwards the print position stands at the right edge, on the last rule.
        QCOMPARE(out.CurrentX(), out.ScaleWidth());
        QCOMPARE(out.CurrentY(), out.lines.back().y1);
    }

    void loadHeaderLayout()
    {
        IOWA d = StartRecord({12});
        d.Opt(OptLoadUnits) = LoadUnitKNM;
        RecordingTextOut out;
        PrintLoadHeader(d, out);
        const QStringList expected = {
            "10:EXTERNAL LOAD, kN / m",
            "rule",
            "10:Prism Load, Wp, Condition 53:Backfill Weight = 120 Lb / Ft ^ 3",
            "rule",
            "13:| 20:Outside Diameter, ins.",
            "rule",
            "3:Depth, Ft 13:| 20:12.000",
            "rule",
        };
        QCOMPARE(Layout(out), expected);
    }

    void liveLoadLines_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("motion");
        QTest::addColumn<int>("pipeDir");
        QTest::addColumn<int>("travelDir");
        QTest::addColumn<int>("wheelUnits");
        QTest::addColumn<QStringList>("lines");
        const QString title = "10:PIPE DEFLECTION, % 53:Including a ";
        for (int type : {3, 4, 5}) {
            const QString name = type == 3 ? "H20" : type == 4 ? "E80" : "Airport";
            QTest::addRow("%s static reads MOVING", qPrintable(name))
                << type << 1 << 2 << 1 << 1 << QStringList{title + "MOVING Wheel Load", "10:(" + name + " Live Load)"};
        }
        QTest::newRow("single wheel moving")
            << 1 << 2 << 2 << 1 << 1
            << QStringList{title + "16000 Lb MOVING Wheel Load",
                           "10:(Single Wheel Live Load) 53:Effective Length of Wheel Load: 3.00 Ft"};
        QTest::newRow("two trucks in kN")
            << 2 << 2 << 2 << 1 << 3
            << QStringList{title + "71 kN MOVING Wheel Load",
                           "10:(2 Trucks Passing Live Load) 53:Effective Length of Wheel Load: 3.00 Ft"};
        QTest::newRow("custom north-south both")
            << 6 << 2 << 1 << 1 << 1
            << QStringList{title + "16000 Lb MOVING Wheel Load",
                           "10:(Custom Live Load) (pipe |, travel |) 53:Effective Length of Wheel Load: 3.00 Ft"};
        QTest::newRow("custom east-west both")
            << 6 << 1 << 2 << 2 << 1
            << QStringList{title + "16000 Lb STATIC Wheel Load",
                           "10:(Custom Live Load) (pipe \u2014, travel \u2014) 53:Effective Length of Wheel Load: "
                           "3.00 Ft"};
    }

    void liveLoadLines()
    {
        QFETCH(int, type);
        QFETCH(int, motion);
        QFETCH(int, pipeDir);
        QFETCH(int, travelDir);
        QFETCH(int, wheelUnits);
        QFETCH(QStringList, lines);
        IOWA d = StartRecord({12});
        d.Opt(OptLiveLoad) = 2;
        d.Opt(OptLiveLoadType) = type;
        d.Opt(OptLoadMotion) = motion;
        d.Opt(OptPipeDir) = pipeDir;
        d.Opt(OptTravelDir) = travelDir;
        d.Opt(OptWheelUnits) = wheelUnits;
        RecordingTextOut out;
        PrintDeflHeader(d, out);
        const QStringList layout = Layout(out);
        QCOMPARE(layout.mid(0, 2), lines);
        QVERIFY(layout.value(2).startsWith("10:DLF = "));
    }

    void noLiveLoadEndsTitleWithBlank()
    {
        IOWA d = StartRecord({12});
        RecordingTextOut out;
        PrintDeflHeader(d, out);
        QCOMPARE(out.LineText(1, 0), QStringLiteral("PIPE DEFLECTION, % "));
        QVERIFY(Layout(out).value(1).startsWith("10:DLF = "));
    }

    void diameterColumns_data()
    {
        QTest::addColumn<float>("diameter");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("offset");  // column - c in the deflection block
        QTest::newRow("below 10") << 5.0f << "5.000" << -1;
        QTest::newRow("rounds to 10") << 9.9996f << "10.000" << -2;
        QTest::newRow("between") << 36.0f << "36.000" << -2;
        QTest::newRow("rounds to 100") << 99.9996f << "100.000" << -3;
        QTest::newRow("mm") << 1219.2f << "1219.200" << -3;
    }

    void diameterColumns()
    {
        QFETCH(float, diameter);
        QFETCH(QString, text);
        QFETCH(int, offset);
        for (bool load : {false, true}) {
            IOWA d = StartRecord({12, 12, diameter});
            RecordingTextOut out;
            load ? PrintLoadHeader(d, out) : PrintDeflHeader(d, out);
            const auto* item = out.Find(text);
            QVERIFY(item);
            QCOMPARE(item->column, 50 + offset + (load ? 2 : 0));
        }
    }

    // ---- rows ------------------------------------------------------------

    void defaultRangeGivesFifteenRows()
    {
        IOWA d = StartRecord({12, 24, 36});
        d.Opt(OptShowLoads) = 1;
        DocRecorder out;
        PrintResultsTo(d, out);
        QStringList expected;
        for (int ft = 2; ft <= 30; ft += 2) expected << QString::number(ft) + ".00";
        QCOMPARE(DepthRows(out), expected);
        QCOMPARE(out.documentEnds.size(), std::size_t(1));

        // Each row on its own line, directly below the other; a blank line
        // between the heading block's last rule and the first row.
        std::vector<double> rowY;
        for (const Printed& line : Lines(out))
            if (line.runs.value(0).contains(QRegularExpression("^\\d:\\d+\\.\\d\\d$"))) rowY.push_back(line.y);
        QCOMPARE(rowY.size(), std::size_t(15));
        for (std::size_t i = 1; i < rowY.size(); ++i) QCOMPARE(rowY[i] - rowY[i - 1], kLine);
        QCOMPARE(out.lines.size(), std::size_t(5));  // four in the block, the closing rule
        QCOMPARE(rowY.front(), out.lines[3].y1 + kLine);
        // The closing rule one line below the last row, across the page, no
        // step down.
        QCOMPARE(out.lines[4].y1, rowY.back() + kLine);
        QCOMPARE(out.lines[4].x1, 0.0);
        QCOMPARE(out.lines[4].x2, out.ScaleWidth());
        QCOMPARE(out.lines[4].width, 2);
        // A row: depth, then a bar and a value for each diameter.
        QCOMPARE(Lines(out).back().Text(), QStringLiteral("5:30.00 13:| 19:3.68 % 28:| 34:3.68 % 43:| 49:3.68 %"));
    }

    void depthColumns_data()
    {
        QTest::addColumn<float>("depthIn");
        QTest::addColumn<QString>("row");
        QTest::newRow("9.99 Ft") << 9.99f * 12 << "6:9.99";
        QTest::newRow("10.00 Ft") << 120.0f << "5:10.00";
        QTest::newRow("100.00 Ft") << 1200.0f << "4:100.00";
        // 0.125 Ft: the column comes from 0.12 (half to even), the text is
        // the depth itself written with the pattern (half away from zero).
        QTest::newRow("0.125 Ft") << 1.5f << "6:0.13";
    }

    void depthColumns()
    {
        QFETCH(float, depthIn);
        QFETCH(QString, row);
        IOWA d = StartRecord({12});
        d.DepthIn = {0, depthIn, depthIn, 12};
        RecordingTextOut out;
        PrintDeflReport(d, out);
        QCOMPARE(Lines(out).back().runs.value(0), row);
    }

    void overAtExactlyTheLimit()
    {
        IOWA d = StartRecord({24});
        d.DepthIn = {0, 120, 120, 12};
        d.CurDiamIn = 24;
        IowaDeflection(d, 120.0f);
        const float pct = d.DeflRatio * 100;

        d.MaxDeflection = pct;
        RecordingTextOut at;
        PrintDeflReport(d, at);
        QCOMPARE(RowCell(at, 1)->text, QStringLiteral("Over"));
        QCOMPARE(RowCell(at, 1)->column, 20);

        d.MaxDeflection = std::nextafter(pct, 1e9f);
        RecordingTextOut below;
        PrintDeflReport(d, below);
        QCOMPARE(RowCell(below, 1)->text, QString::fromStdString(FormatPattern(pct, 2)));
        QCOMPARE(RowCell(below, 1)->column, 19);
    }

    void percentColumns_data()
    {
        QTest::addColumn<float>("target");  // deflection percent to aim at
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("column");
        QTest::newRow("just below 10, rounds to 10.00") << 9.997f << "10.00" << 18;
        QTest::newRow("9.99") << 9.99f << "9.99" << 19;
        QTest::newRow("12.5") << 12.5f << "12.50" << 18;
    }

    void percentColumns()
    {
        QFETCH(float, target);
        QFETCH(QString, text);
        QFETCH(int, column);
        // Without a live load the percentage is proportional to the lag
        // factor; scale it onto the target and read the engine's value back.
        IOWA d = StartRecord({24});
        d.MaxDeflection = 50;
        d.DepthIn = {0, 120, 120, 12};
        d.CurDiamIn = 24;
        IowaDeflection(d, 120.0f);
        d.LagFactor = static_cast<float>(target / (d.DeflRatio * 100.0));
        IowaDeflection(d, 120.0f);
        const float pct = d.DeflRatio * 100;
        QVERIFY2(std::abs(pct - target) < 0.002f, qPrintable(QString::number(pct, 'g', 9)));
        if (text == "10.00") QVERIFY(pct < 10 && RoundHalfEven(pct, 2) == 10.0);

        RecordingTextOut out;
        PrintDeflReport(d, out);
        QCOMPARE(RowCell(out, 1)->text, text);
        QCOMPARE(RowCell(out, 1)->column, column);
    }

    void loadColumns_data()
    {
        QTest::addColumn<int>("units");
        QTest::addColumn<float>("depthIn");
        QTest::addColumn<float>("od");
        QTest::addColumn<int>("column");  // for c = 20
        QTest::addColumn<int>("decimals");
        QTest::addColumn<double>("low");  // the value's range, to show the case is the one meant
        QTest::addColumn<double>("high");
        QTest::newRow("Lb/Ft five digits") << 1 << 360.0f << 36.0f << 19 << 1 << 10000.0 << 100000.0;
        // 9999.99 rounds to 10000.0 and so takes the five-digit column.
        QTest::newRow("Lb/Ft rounding to five digits") << 1 << 360.0f << 33.33333f << 19 << 1 << 9999.95 << 10000.0;
        QTest::newRow("Lb/Ft four digits") << 1 << 120.0f << 36.0f << 20 << 1 << 1000.0 << 10000.0;
        QTest::newRow("Lb/Ft three digits") << 1 << 24.0f << 36.0f << 21 << 1 << 100.0 << 1000.0;
        QTest::newRow("psi below 10") << 5 << 24.0f << 36.0f << 21 << 3 << 0.0 << 10.0;
        QTest::newRow("psi 10 or more") << 5 << 240.0f << 36.0f << 20 << 3 << 10.0 << 100.0;
        QTest::newRow("kPa 100 or more") << 4 << 240.0f << 36.0f << 19 << 3 << 100.0 << 1000.0;
        QTest::newRow("kN/m 10 or more") << 3 << 24.0f << 36.0f << 20 << 3 << 10.0 << 100.0;
        QTest::newRow("kg/m 1000 or more") << 2 << 120.0f << 36.0f << 20 << 1 << 1000.0 << 10000.0;
    }

    void loadColumns()
    {
        QFETCH(int, units);
        QFETCH(float, depthIn);
        QFETCH(float, od);
        QFETCH(int, column);
        QFETCH(int, decimals);
        QFETCH(double, low);
        QFETCH(double, high);
        IOWA d = StartRecord({od});
        d.Opt(OptLoadUnits) = units;
        d.DepthIn = {0, depthIn, depthIn, 12};
        d.CurDiamIn = od;
        CalcLoads(d, depthIn);
        const double W = d.EarthLoad + d.LiveLoad;
        const double v = units <= 3 ? d.LoadUnitFactor[units] * W : W / od * d.LoadUnitFactor[units];
        QVERIFY2(v >= low && v < high, qPrintable(QString::number(v)));

        RecordingTextOut out;
        PrintLoadReport(d, out);
        QCOMPARE(RowCell(out, 1)->text, QString::fromStdString(FormatPattern(v, decimals)));
        QCOMPARE(RowCell(out, 1)->column, column);
    }

    void loadPrintsItsValueNotTheRoundedOne()
    {
        // A unit weight of 108 Lb / Ft ^ 3 at 1 in of depth gives a pressure
        // of exactly 0.0625 psi: rounded half to even it is 0.062 and chooses
        // the column (below 10: c + 1); the text is the value written with
        // the pattern, half away from zero.
        IOWA d = StartRecord({12});
        d.Opt(OptLoadUnits) = LoadUnitPsi;
        d.BackfillUnitWt[d.Opt(OptBackfill)] = 108;
        d.DepthIn = {0, 1, 1, 1};
        RecordingTextOut out;
        PrintLoadReport(d, out);
        QCOMPARE(RowCell(out, 1)->text, QStringLiteral("0.063"));
        QCOMPARE(RowCell(out, 1)->column, 21);
    }

    void barsAreColumnBars()
    {
        // Every bar of both tables, heading and rows, is drawn as a column
        // bar, and nothing else is.
        IOWA d = StartRecord({12, 24, 36});
        d.Opt(OptShowLoads) = 2;
        RecordingTextOut out;
        PrintResultsTo(d, out);
        int bars = 0;
        for (const auto& item : out.items) {
            QCOMPARE(item.bar, item.text == QStringLiteral("|"));
            bars += item.bar;
        }
        // The diameter headings' (two beside the deflection note, one on
        // loads), then three per column heading and per row of each table.
        QCOMPARE(bars, 2 + 1 + 2 * (3 + 3 * 15));
    }

    void cellsOfEveryColumn()
    {
        // The cell of column k uses diameter k, and its bar stands at c - 7.
        IOWA d = StartRecord({12, 24, 36, 48, 60, 72});
        d.Opt(OptLoadUnits) = LoadUnitPsi;  // a pressure: W / OD, the same for every diameter
        d.DepthIn = {0, 240, 240, 12};
        RecordingTextOut out;
        PrintLoadReport(d, out);
        const Printed row = Lines(out).back();
        QCOMPARE(row.runs.size(), 13);
        for (int k = 1; k <= 6; ++k) QCOMPARE(row.runs[2 * k - 1], QStringLiteral("%1:|").arg(5 + 15 * k - 7));
        QCOMPARE(d.CurDiamIn, 72.0f);
    }

    void cellsWithoutANumber_data()
    {
        QTest::addColumn<int>("index");
        for (int i = 0; i < int(NoNumberCases().size()); ++i) QTest::newRow(NoNumberCases()[i].name) << i;
    }

    void cellsWithoutANumber()
    {
        // Nothing is printed as "NaN" or "Infinity".
        QFETCH(int, index);
        const NoNumberCase& c = NoNumberCases()[index];
        IOWA d = StartRecord();
        c.setup(d);
        d.DepthIn = {0, 24, 24, 24};
        RecordingTextOut out;
        c.deflections ? PrintDeflReport(d, out) : PrintLoadReport(d, out);
        for (const auto& item : out.items)
            QVERIFY2(!item.text.contains("NaN") && !item.text.contains("nf"), qPrintable(item.text));
        QCOMPARE(Lines(out).back().runs.value(0), c.depth);
        QCOMPARE(RowCell(out, 1)->text, c.cell);
        QCOMPARE(RowCell(out, 1)->column, c.column);
    }

    // ---- pages -----------------------------------------------------------

    void pageBreakRepeatsHeadingBlock()
    {
        // 40 rows on pages of 30 lines: the table runs onto a second page.
        IOWA d = StartRecord({12, 24});
        d.Opt(OptShowLoads) = 1;
        d.DepthIn = {0, 12, 480, 12};
        RecordingTextOut out(640, 30 * kLine);
        PrintResultsTo(d, out);

        QStringList all;
        for (int ft = 1; ft <= 40; ++ft) all << QString::number(ft) + ".00";
        QCOMPARE(DepthRows(out), all);

        int pages = 0;
        for (const auto& item : out.items) pages = std::max(pages, item.page);
        QVERIFY(pages >= 2);
        for (int page = 1; page <= pages; ++page) {
            std::vector<Printed> lines;
            for (const Printed& line : Lines(out))
                if (line.page == page) lines.push_back(line);
            // Every page begins with the heading block...
            QCOMPARE(lines.front().runs.value(0), QStringLiteral("10:PIPE DEFLECTION, %"));
            std::vector<double> rules;
            for (const auto& rule : out.lines)
                if (rule.page == page) rules.push_back(rule.y1);
            // ...whose first row follows one line below its last rule; only
            // the last page has a closing rule.
            QCOMPARE(rules.size(), std::size_t(page == pages ? 5 : 4));
            const auto firstRow = std::find_if(lines.begin(), lines.end(), [](const Printed& l) {
                return l.runs.value(0).contains(QRegularExpression("^\\d:\\d+\\.\\d\\d$"));
            });
            QVERIFY(firstRow != lines.end());
            QCOMPARE(firstRow->y, rules[3] + kLine);
            // Every row fits on its page, with room for one line more.
            for (auto row = firstRow; row != lines.end(); ++row) QVERIFY(row->y + 2 * kLine <= out.PageHeight());
        }
        // The block of page 2 stands at the top, below the blank line that ran
        // over when there was one.
        double top2 = 1e9;
        for (const auto& item : out.items)
            if (item.page == 2 && !item.text.trimmed().isEmpty()) top2 = std::min(top2, item.y);
        QVERIFY2(top2 == 5 || top2 == kLine + 5, qPrintable(QString::number(top2)));
    }

    void showLoadsChoices_data()
    {
        QTest::addColumn<int>("show");
        QTest::addColumn<int>("newPage");
        QTest::addColumn<int>("documents");
        QTest::addColumn<QStringList>("titles");  // in order, each "document:title"
        QTest::newRow("NO") << 1 << 0 << 1 << QStringList{"1:PIPE DEFLECTION, %"};
        QTest::newRow("ONLY") << 3 << 1 << 1 << QStringList{"1:EXTERNAL LOAD, Lb / Ft"};
        QTest::newRow("YES") << 2 << 0 << 1 << QStringList{"1:PIPE DEFLECTION, %", "1:EXTERNAL LOAD, Lb / Ft"};
        QTest::newRow("YES, new page per table")
            << 2 << 1 << 2 << QStringList{"1:PIPE DEFLECTION, %", "2:EXTERNAL LOAD, Lb / Ft"};
    }

    void showLoadsChoices()
    {
        QFETCH(int, show);
        QFETCH(int, newPage);
        QFETCH(int, documents);
        QFETCH(QStringList, titles);
        IOWA d = StartRecord({12, 24});
        d.Opt(OptShowLoads) = show;
        d.NewPagePerTable = newPage;
        DocRecorder out;
        PrintResultsTo(d, out);
        QCOMPARE(int(out.documentEnds.size()), documents);
        QCOMPARE(out.documentEnds.back(), out.items.size());
        QStringList found;
        for (std::size_t i = 0; i < out.items.size(); ++i) {
            const QString& text = out.items[i].text;
            if (text.startsWith("PIPE DEFLECTION") || text.startsWith("EXTERNAL LOAD")) {
                const int doc = int(std::upper_bound(out.documentEnds.begin(), out.documentEnds.end(), i) -
                                    out.documentEnds.begin()) +
                                1;
                found << QStringLiteral("%1:%2").arg(doc).arg(text);
                if (doc == 2) QCOMPARE(out.items[i].y, 5.0);  // the top of a fresh document
            }
        }
        QCOMPARE(found, titles);
        qsizetype rows = 0;
        for (std::size_t doc = 0; doc < out.documentEnds.size(); ++doc)
            rows += DepthRows(out, doc ? out.documentEnds[doc - 1] : 0, out.documentEnds[doc]).size();
        QCOMPARE(rows, 15 * titles.size());
    }

    void loadTableFiveLinesBelowDeflectionTable()
    {
        IOWA d = StartRecord({12});
        DocRecorder out;
        PrintResultsTo(d, out);
        QCOMPARE(out.lines.size(), std::size_t(10));
        const double closing = out.lines[4].y1;
        const auto* title = out.Find("EXTERNAL LOAD, Lb / Ft");
        QVERIFY(title);
        QCOMPARE(title->page, 1);
        QCOMPARE(title->y, closing + 5 * kLine + 5);
    }

    void bothTablesAcrossPages()
    {
        // With the deflection table already on its second page, the load
        // table's block is printed once where it begins and again only after
        // a real page break.
        IOWA d = StartRecord({12});
        d.DepthIn = {0, 12, 600, 12};  // 50 rows each
        DocRecorder out(640, 40 * kLine);
        PrintResultsTo(d, out);
        QCOMPARE(out.documentEnds.size(), std::size_t(1));
        std::map<int, std::vector<QString>> titlesByPage;  // titles in page order
        std::set<int> loadRowPages;
        bool inLoad = false;
        for (const auto& item : out.items) {
            if (item.text.startsWith("PIPE DEFLECTION") || item.text.startsWith("EXTERNAL LOAD")) {
                titlesByPage[item.page].push_back(item.text.left(4));
                inLoad = item.text.startsWith("EXTERNAL");
            }
            if (inLoad && item.text.contains(QRegularExpression("^\\d+\\.\\d$"))) loadRowPages.insert(item.page);
        }
        int loadBlocks = 0;
        for (const auto& [page, titles] : titlesByPage)
            loadBlocks += int(std::count(titles.begin(), titles.end(), QStringLiteral("EXTE")));
        // The load table's block stands once at its start plus once on each
        // further page its rows reach.
        const int firstLoadPage = [&] {
            for (const auto& [page, titles] : titlesByPage)
                if (std::count(titles.begin(), titles.end(), QStringLiteral("EXTE"))) return page;
            return 0;
        }();
        QVERIFY(firstLoadPage >= 2);
        int furtherPages = 0;
        for (int page : loadRowPages)
            if (page > firstLoadPage) ++furtherPages;
        QVERIFY(furtherPages >= 1);
        QCOMPARE(loadBlocks, 1 + furtherPages);
        QCOMPARE(DepthRows(out).size(), 100);
    }

    void stalledDepthRangesEnd_data()
    {
        QTest::addColumn<float>("start");
        QTest::addColumn<float>("end");
        QTest::addColumn<float>("step");
        QTest::addColumn<int>("rows");
        QTest::newRow("zero increment") << 24.0f << 360.0f << 0.0f << 1;
        QTest::newRow("negative increment") << 24.0f << 360.0f << -24.0f << 1;
        // 1000 + 0.00001 rounds back to 1000 in single precision.
        QTest::newRow("increment lost in rounding") << 1000.0f << 2000.0f << 0.00001f << 1;
        QTest::newRow("end before start") << 360.0f << 24.0f << 24.0f << 0;
    }

    void stalledDepthRangesEnd()
    {
        QFETCH(float, start);
        QFETCH(float, end);
        QFETCH(float, step);
        QFETCH(int, rows);
        IOWA d = StartRecord({12});
        d.DepthIn = {0, start, end, step};
        for (bool load : {false, true}) {
            RecordingTextOut out;
            load ? PrintLoadReport(d, out) : PrintDeflReport(d, out);
            QCOMPARE(int(DepthRows(out).size()), rows);
            QCOMPARE(out.lines.size(), std::size_t(5));  // the rows still end with the closing rule
        }
    }

    void noClosingRuleWhenTheLastLineRunsOntoANewPage()
    {
        // A table without rows whose heading block ends at the foot of the
        // page: the blank that ends the table runs onto page 2, so no closing
        // rule is drawn.
        IOWA d = StartRecord({12});
        d.DepthIn = {0, 360, 24, 24};
        RecordingTextOut probe;
        PrintDeflHeader(d, probe);
        // Room for the line at the block's last rule, not for a line below it.
        RecordingTextOut out(640, probe.lines.back().y1 + kLine + 1);
        PrintDeflReport(d, out);
        QCOMPARE(out.Page(), 2);
        QCOMPARE(out.lines.size(), std::size_t(4));
        for (const auto& rule : out.lines) QCOMPARE(rule.page, 1);
        QCOMPARE(out.FontSize(), 8.25);
    }

    void printLeavesScreenPagingAndFontAlone()
    {
        IOWA d = StartRecord({12, 24});
        d.PageFlag = 1;
        d.DeflPageDepth = 123;
        d.LoadPageDepth = 456;
        RecordingTextOut out;
        out.SetFontSize(10);
        PrintResultsTo(d, out);
        QCOMPARE(d.PageFlag, int16_t(1));
        QCOMPARE(d.DeflPageDepth, 123.0f);
        QCOMPARE(d.LoadPageDepth, 456.0f);
        QCOMPARE(d.CurDiamIn, 24.0f);
        QCOMPARE(out.FontSize(), 10.0);
        QVERIFY(out.FontBold());
    }

    // ---- the command and the printer -------------------------------------

    void commandRefusesWithoutDiameters()
    {
        IOWA d = StartRecord({});
        DocRecorder out;
        SetReportOutputForTests(&out);
        MsgRecorder messages;
        PrintResultsCommand(d);
        QCOMPARE(messages.shown.size(), std::size_t(1));
        QCOMPARE(messages.shown[0].text,
                 QStringLiteral("At least one outside diameter must be entered before the results may be printed.  "
                                "To enter outside diameters, choose N from the Earth Load Menu."));
        QCOMPARE(messages.shown[0].title, QStringLiteral("Print Output"));
        QCOMPARE(messages.shown[0].icon, MsgIcon::Information);
        QVERIFY(out.items.empty());
        QVERIFY(out.lines.empty());
        QVERIFY(out.documentEnds.empty());

        d = StartRecord({12});
        PrintResultsCommand(d);
        QCOMPARE(messages.shown.size(), std::size_t(1));
        QCOMPARE(out.documentEnds.size(), std::size_t(1));
        QCOMPARE(DepthRows(out).size(), 30);
    }

    void noSchedulerIsSaidSo()
    {
        // main() points the print system at a scheduler that does not exist.
        IOWA d = StartRecord({12});
        MsgRecorder messages;
        PrintResults(d);
        QCOMPARE(messages.shown.size(), std::size_t(1));
        QCOMPARE(messages.shown[0].text,
                 QStringLiteral("No print system could be reached (%1: there is no scheduler socket there), so the "
                                "results cannot be printed.")
                     .arg(NowhereSocket()));
        QCOMPARE(messages.shown[0].title, QStringLiteral("Print Output"));
        QCOMPARE(messages.shown[0].icon, MsgIcon::Error);
    }

    void silentSchedulerCostsOnlyTheWait()
    {
        // A scheduler that takes the connection and never answers: the
        // socket listens, nobody reads it.
        QTemporaryDir dir;
        const QByteArray path = QFile::encodeName(dir.filePath("silent.sock"));
        const int listener = socket(AF_UNIX, SOCK_STREAM, 0);
        QVERIFY(listener >= 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        qstrncpy(address.sun_path, path.constData(), sizeof address.sun_path);
        QCOMPARE(bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        QCOMPARE(listen(listener, 16), 0);
        SetPrintServerForTests(dir.filePath("silent.sock"));

        IOWA d = StartRecord({12});
        MsgRecorder messages;
        QElapsedTimer clock;
        clock.start();
        PrintResults(d);  // the program's own bound
        const qint64 took = clock.elapsed();
        SetPrintServerForTests(QString());
        close(listener);

        QVERIFY2(took >= PrintSystemWait() * 1000 * 0.9 && took < PrintSystemWait() * 1000 * 3,
                 qPrintable(QString::number(took)));
        QCOMPARE(messages.shown.size(), std::size_t(1));
        QCOMPARE(messages.shown[0].text,
                 QStringLiteral("The print system (%1) did not answer when asked for its printers, so the results "
                                "cannot be printed.")
                     .arg(dir.filePath("silent.sock")));
        QCOMPARE(messages.shown[0].title, QStringLiteral("Print Output"));
    }

    void reportThatCannotBeWrittenIsNotHandedOver_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<qint64>("sizeLimit");  // bytes a file of this process may hold; 0: no limit
        QTest::addColumn<QString>("reason");
        QTest::newRow("full disk") << QStringLiteral("/dev/full") << qint64(0)
                                   << QString::fromLocal8Bit(std::strerror(ENOSPC));
        QTest::newRow("room for part of it")
            << QString() << qint64(3000) << QString::fromLocal8Bit(std::strerror(EFBIG));
    }

    void reportThatCannotBeWrittenIsNotHandedOver()
    {
        QFETCH(QString, target);
        QFETCH(qint64, sizeLimit);
        QFETCH(QString, reason);
        if (target == QStringLiteral("/dev/full") && !QFileInfo::exists(target)) QSKIP("no /dev/full here");
        QTemporaryDir dir;
        if (target.isEmpty()) target = dir.filePath("report.pdf");
        PrinterTextOut out(PrinterTextOut::PdfFile{target});
        SetReportOutputForTests(&out);
        IOWA d = StartRecord({12, 24});
        MsgRecorder messages;

        rlimit before{};
        getrlimit(RLIMIT_FSIZE, &before);
        void (*handler)(int) = SIG_DFL;
        if (sizeLimit > 0) {
            handler = std::signal(SIGXFSZ, SIG_IGN);  // a write past the limit fails instead
            rlimit limit = before;
            limit.rlim_cur = static_cast<rlim_t>(sizeLimit);
            QCOMPARE(setrlimit(RLIMIT_FSIZE, &limit), 0);
        }
        PrintResults(d);
        if (sizeLimit > 0) {
            setrlimit(RLIMIT_FSIZE, &before);
            std::signal(SIGXFSZ, handler);
        }

        QCOMPARE(messages.shown.size(), std::size_t(1));
        QCOMPARE(messages.shown[0].text,
                 QStringLiteral("The report could not be prepared for the file \"%1\": %2; nothing was printed.")
                     .arg(target, reason));
        QCOMPARE(messages.shown[0].title, QStringLiteral("Print Output"));
        QCOMPARE(messages.shown[0].icon, MsgIcon::Error);
        QCOMPARE(out.DocumentsHandedOver(), 0);
        QVERIFY(out.PdfFiles().isEmpty());
        if (target != QStringLiteral("/dev/full")) QVERIFY(!QFile::exists(target));  // no part of it is left
    }

    void pdfOfALongReport()
    {
        if (!HavePoppler()) QSKIP("pdftotext (poppler-utils) is not installed");
        QTemporaryDir dir;
        const QString file = dir.filePath("long.pdf");
        IOWA d = StartRecord({12, 24, 36});
        d.Opt(OptShowLoads) = 1;
        d.DepthIn = {0, 12, 2400, 12};  // 1 to 200 Ft
        PrinterTextOut out(PrinterTextOut::PdfFile{file});
        PrintResultsTo(d, out);
        QVERIFY2(!out.Failed(), qPrintable(out.Failure()));
        QCOMPARE(out.PdfFiles(), QStringList{file});

        const int pages = PdfPages(file);
        QVERIFY(pages > 1);
        QCOMPARE(out.LastDocumentPages(), pages);
        const QString text = PdfText(file);
        const QStringList lines = text.split('\n');
        QVERIFY(lines.value(0).trimmed().startsWith("PIPE DEFLECTION, %"));
        QCOMPARE(text.count("PIPE DEFLECTION, %"), pages);  // one heading block per page
        for (const char* part : {"DLF = 1.00", "K = 0.100", "PS = 46 psi", "E' = 1000 psi", "Prism Load, Wp, Condition",
                                 "Backfill Weight = 120 Lb / Ft ^ 3", "Outside Diameter, ins.",
                                 "(Note: If 'Over' is printed, the calculated deflection",
                                 "exceeded the allowable deflection)", "Depth, Ft"})
            QVERIFY2(lines.mid(0, 12).join('\n').contains(part), part);

        static const QRegularExpression row(
            "^\\s*(\\d+\\.\\d\\d)\\s+\\|\\s+(\\d+\\.\\d\\d %|Over)\\s+\\|\\s+(\\d+\\.\\d\\d %|Over)\\s+\\|"
            "\\s+(\\d+\\.\\d\\d %|Over)\\s*$");
        QStringList depths;
        for (const QString& line : lines)
            if (auto m = row.match(line); m.hasMatch()) depths << m.captured(1);
        QCOMPARE(depths.size(), 200);
        QCOMPARE(depths.first(), QStringLiteral("1.00"));
        QCOMPARE(depths.last(), QStringLiteral("200.00"));

        // The bars of every row and heading stand at three places across
        // the page, 15 average characters apart.
        const QString boxes = Run("pdftotext", {"-bbox", "-f", "1", "-l", "1", file, "-"});
        static const QRegularExpression bar("<word xMin=\"([\\d.]+)\"[^>]*>\\|</word>");
        std::vector<double> xs;
        for (auto it = bar.globalMatch(boxes); it.hasNext();) xs.push_back(it.next().captured(1).toDouble());
        QVERIFY(xs.size() > 100);
        std::sort(xs.begin(), xs.end());
        std::vector<std::vector<double>> places{{xs.front()}};
        for (double x : xs) {
            if (x - places.back().front() > 0.5) places.push_back({});
            places.back().push_back(x);
        }
        QCOMPARE(places.size(), std::size_t(3));
        for (const auto& place : places) QVERIFY(place.back() - place.front() < 0.05);  // points
        const double step = 15 * out.AverageCharWidth() * 72.0 / out.Resolution();
        QVERIFY(std::abs(places[1].front() - places[0].front() - step) < 0.1);
        QVERIFY(std::abs(places[2].front() - places[1].front() - step) < 0.1);
    }

    // A report whose texts all fit the printable width reads as it always
    // has: six diameters, a moving wheel, a trench, both tables.
    void pdfOfAnOrdinaryReport()
    {
        if (!HavePoppler()) QSKIP("pdftotext (poppler-utils) is not installed");
        IOWA d = SixPipesUnderAWheel();
        d.Opt(OptLoadCondition) = 2;
        QCOMPARE(PrintedText(d), QString::fromUtf8(kOrdinaryReportText));
    }

    // Cells of 40 digits: those that would run past the printable width (the
    // fifth and sixth diameters) show an ellipsis; every number on the paper
    // is a whole cell, none the first digits of one.
    void pdfOfExtremeCells()
    {
        if (!HavePoppler()) QSKIP("pdftotext (poppler-utils) is not installed");
        IOWA d = SixPipesUnderAWheel();
        d.Opt(OptShowLoads) = 3;
        d.WheelLoadLb[1] = 3.4e38f;
        const QString text = PrintedText(d);

        // The cells as the engine gives them, by their row.
        QSet<QString> cells;
        for (float H : {24.0f, 48.0f, 72.0f}) {
            for (int k = 1; k <= 6; ++k) {
                IOWA e = d;
                e.CurDiamIn = e.DiamIn[k];
                CalcLoads(e, H);
                cells << PatternText(LoadShown(e, LoadUnitLbFt, e.EarthLoad + e.LiveLoad, e.CurDiamIn), 1);
            }
        }
        const QString table = text.section(QStringLiteral("Depth, Ft"), 1);
        QVERIFY(!table.isEmpty());
        static const QRegularExpression number(QStringLiteral("\\d[\\d.]*"));
        int whole = 0;
        for (auto it = number.globalMatch(table); it.hasNext();) {
            const QString found = it.next().captured();
            if (QStringList{"12.000", "24.000", "36.000", "48.000", "60.000", "72.000", "2.00", "4.00", "6.00"}
                    .contains(found))
                continue;
            QVERIFY2(cells.contains(found), qPrintable(found));
            ++whole;
        }
        QCOMPARE(whole, 3 * 4);
        QCOMPARE(int(table.count(QChar(0x2026))), 3 * 2);
    }

    void pdfNewPagePerTableGivesTwoDocuments()
    {
        if (!HavePoppler()) QSKIP("pdftotext (poppler-utils) is not installed");
        QTemporaryDir dir;
        IOWA d = StartRecord({12, 24});
        d.NewPagePerTable = 1;
        PrinterTextOut out(PrinterTextOut::PdfFile{dir.filePath("report.pdf")});
        PrintResultsTo(d, out);
        QCOMPARE(out.PdfFiles(), (QStringList{dir.filePath("report.pdf"), dir.filePath("report-2.pdf")}));
        QCOMPARE(out.DocumentsHandedOver(), 2);
        const QString first = PdfText(dir.filePath("report.pdf"));
        const QString second = PdfText(dir.filePath("report-2.pdf"));
        QVERIFY(first.trimmed().startsWith("PIPE DEFLECTION, %"));
        QVERIFY(!first.contains("EXTERNAL LOAD"));
        QVERIFY(second.trimmed().startsWith("EXTERNAL LOAD, Lb / Ft"));
        QVERIFY(!second.contains("PIPE DEFLECTION"));
        QCOMPARE(PdfPages(dir.filePath("report-2.pdf")), 1);
        QVERIFY(second.contains(QRegularExpression("30\\.00\\s+\\|\\s+3600\\.0\\s+\\|\\s+7200\\.0")));
    }

    void jobThatCannotBeBegun()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath("missing-folder/report.pdf");
        PrinterTextOut out(PrinterTextOut::PdfFile{file});
        SetReportOutputForTests(&out);
        IOWA d = StartRecord({12});
        MsgRecorder messages;
        PrintResults(d);
        QCOMPARE(messages.shown.size(), std::size_t(1));
        QCOMPARE(messages.shown[0].text,
                 QStringLiteral("The print job could not be begun on the file \"%1\"; nothing was printed.").arg(file));
        QCOMPARE(messages.shown[0].title, QStringLiteral("Print Output"));
        QCOMPARE(messages.shown[0].icon, MsgIcon::Error);
        QCOMPARE(out.DocumentsHandedOver(), 0);
        QVERIFY(!QFile::exists(file));
    }

    void jobThatFailsMidwayLeavesNothing()
    {
        // A printer that cannot start its second sheet.
        class FailingSecondSheet : public PrinterTextOut {
        public:
            using PrinterTextOut::PrinterTextOut;
            int tries = 0;

        protected:
            bool StartNextSheet() override
            {
                ++tries;
                return false;
            }
        };
        QTemporaryDir dir;
        const QString file = dir.filePath("report.pdf");
        FailingSecondSheet out(PrinterTextOut::PdfFile{file});
        SetReportOutputForTests(&out);
        IOWA d = StartRecord({12, 24});
        d.NewPagePerTable = 1;
        d.DepthIn = {0, 12, 2400, 12};
        MsgRecorder messages;
        PrintResults(d);
        QCOMPARE(out.tries, 1);  // nothing more was tried once the job had failed
        QCOMPARE(messages.shown.size(), std::size_t(1));
        QCOMPARE(messages.shown[0].text,
                 QStringLiteral("Page 2 could not be started on the file \"%1\"; the print job was cancelled and "
                                "nothing of it was printed.")
                     .arg(file));
        QCOMPARE(messages.shown[0].icon, MsgIcon::Error);
        QCOMPARE(out.DocumentsHandedOver(), 0);
        QVERIFY(out.PdfFiles().isEmpty());
        QVERIFY(QDir(dir.path()).entryList(QDir::Files).isEmpty());
    }
};

int main(int argc, char** argv)
{
    // The print system is pointed at a scheduler that does not exist, so no
    // printer is found and none of the machine's own is ever touched.
    QTemporaryDir nowhere;
    NowhereSocket() = nowhere.filePath("no-scheduler.sock");
    qputenv("CUPS_SERVER", QFile::encodeName(NowhereSocket()));
    qunsetenv("PRINTER");
    qunsetenv("LPDEST");
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ReportTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "report_test.moc"
