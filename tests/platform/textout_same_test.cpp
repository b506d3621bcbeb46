// The screen and printer backends resolve a font once per change, keep the
// texts they have shaped, compose numbers from the shapes of their figures
// and gather a page's ink before putting it on the page. None of that may
// change what they draw: each is compared here with a plain backend that
// does everything the long way, a new font for every call and every text
// measured and drawn by the painter itself.
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextLayout>
#include <QtTest>
#include <cmath>
#include <functional>
#include <tuple>

#include "design/iowa.h"
#include "design/startvalues.h"
#include "platform/fonts.h"
#include "platform/printertextout.h"
#include "platform/textout.h"
#include "results/report.h"
#include "results/resulttables.h"

namespace {

// Runs the same drawing twice, once through ScreenTextOut, PrinterTextOut or DeviceFont and once
// through a plain counterpart, and demands equal results. The plain classes override the measuring
// and drawing calls of TextOut, so the result screens, the report and the font script drive either
// kind through one interface. Screen output is compared as whole images, shaped text glyph by
// glyph, and PDF output by what pdftotext reads from the two files. Both sides start from equal
// records, built by Record and altered by a Setup function, and each side gets its own copy.
QFont PlainFont(const TextOut& out) { return MakeFont(out.FontName(), out.FontSize(), out.FontBold()); }

// The screen drawn the long way.
class PlainScreenTextOut : public TextOut {
public:
    PlainScreenTextOut(int width, int height) : image(width, height, QImage::Format_ARGB32_Premultiplied)
    {
        // A new QImage holds undefined pixels, so without this fill the image comparison would
        // depend on leftover memory.
        image.fill(Qt::white);
    }
    QImage image;
    // While empty, the column width is the font's own average; the tests set this directly where
    // ScreenTextOut takes SetColumnSample.
    QString sample;

    double ScaleWidth() const override { return image.width(); }
    double AverageCharWidth() const override
    {
        // The image is passed as the paint device so that points turn into pixels at its
        // resolution.
        const QFontMetricsF metrics(PlainFont(*this), &image);
        // The mean advance over the sample's characters: if the 11 characters of "0123456789."
        // took 66 pixels, a column would be 6 wide.
        return sample.isEmpty() ? metrics.averageCharWidth() : metrics.horizontalAdvance(sample) / sample.size();
    }
    double LineHeight() const override { return std::ceil(QFontMetricsF(PlainFont(*this), &image).height()); }
    double TextWidth(const QString& text) const override
    {
        return QFontMetricsF(PlainFont(*this), &image).horizontalAdvance(text);
    }
    void Cls() override
    {
        image.fill(Qt::white);
        TextOut::Cls();
    }

protected:
    double DrawText(double x, double y, const QString& text) override
    {
        // The painter lives only for this call. An image takes one active painter at a time, so it
        // must be gone before the next drawing call opens its own.
        QPainter painter(&image);
        painter.setFont(PlainFont(*this));
        painter.setPen(ForeColor());
        // y is the top of the line, but drawText expects the baseline, hence the ascent.
        painter.drawText(QPointF(x, y + QFontMetricsF(PlainFont(*this), &image).ascent()), text);
        return TextWidth(text);
    }
    double DrawColumnBar(double x, double y, const QString& bar) override
    {
        // Only the left edge and width of the ink are used; the fill is a full line high, so bars
        // in successive rows meet. With x = 100, ink.left() = 2 and a width of 1, it covers 102 to
        // 103.
        const QRectF ink = QFontMetricsF(PlainFont(*this), &image).tightBoundingRect(bar);
        // This temporary painter ends with the statement, before DrawText opens another on the
        // same image.
        QPainter(&image).fillRect(QRectF(x + ink.left(), y, ink.width(), LineHeight()), ForeColor());
        return DrawText(x, y, bar);
    }
    void DrawLine(double x1, double y1, double x2, double y2) override
    {
        QPainter painter(&image);
        // This pen has QPen's default square cap, which reaches half the pen width past each end;
        // the PDF backend asks for a flat cap instead.
        painter.setPen(QPen(ForeColor(), DrawWidth()));
        painter.drawLine(QPointF(x1, y1), QPointF(x2, y2));
    }
};

// One PDF document drawn the long way, on the printer's paper and margins.
class PlainPdfTextOut : public TextOut {
public:
    explicit PlainPdfTextOut(const QString& file) : writer_(file)
    {
        // Resolution and page layout are set before the painter begins, because beginning opens
        // the first page. Letter paper less half an inch on each side gives 7.5 by 10 inches, or
        // 4500 by 6000 units at 600 to the inch.
        writer_.setResolution(600);
        writer_.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                                          QMarginsF(0.5, 0.5, 0.5, 0.5), QPageLayout::Inch));
        painter_.begin(&writer_);
    }
    bool EndDoc() override
    {
        // Ending the painter writes out the rest of the PDF; until then the file cannot be read
        // back.
        painter_.end();
        return TextOut::EndDoc();
    }

    double ScaleWidth() const override { return writer_.width(); }
    double PageHeight() const override { return writer_.height(); }
    double AverageCharWidth() const override { return Metrics().averageCharWidth(); }
    double LineHeight() const override { return Metrics().height(); }
    double TextWidth(const QString& text) const override { return Metrics().horizontalAdvance(text); }

protected:
    double DrawText(double x, double y, const QString& text) override
    {
        painter_.setFont(PlainFont(*this));
        painter_.setPen(ForeColor());
        painter_.drawText(QPointF(x, y + Metrics().ascent()), text);
        return TextWidth(text);
    }
    double DrawColumnBar(double x, double y, const QString& bar) override
    {
        const QRectF ink = Metrics().tightBoundingRect(bar);
        painter_.fillRect(QRectF(x + ink.left(), y, ink.width(), LineHeight()), ForeColor());
        return DrawText(x, y, bar);
    }
    void DrawLine(double x1, double y1, double x2, double y2) override
    {
        // With a flat cap the line stops exactly at its end points, whatever its width.
        painter_.setPen(QPen(ForeColor(), DrawWidth(), Qt::SolidLine, Qt::FlatCap));
        painter_.drawLine(QPointF(x1, y1), QPointF(x2, y2));
    }
    void BeginNewPage() override { writer_.newPage(); }

private:
    // Measured on the writer, so lengths come in its 600 per inch: 8.25 points are 68.75 units.
    QFontMetricsF Metrics() const { return QFontMetricsF(PlainFont(*this), &writer_); }

    // Must stay declared before painter_: members are destroyed in reverse order, and the painter
    // has to go before the device it paints on.
    QPdfWriter writer_;
    QPainter painter_;
};

// Ignores the paging notices; the test turns pages itself by calling ShowResultPage again.
struct NoEvents : ResultPageEvents {
    void MoreRowsFollow() override {}
    void TableEnds() override {}
};

// Six diameters, every depth from 2 Ft by 2 Ft to 80 Ft, some cells red.
IOWA Record()
{
    IOWA d{};
    LoadDefaultOptions(d);
    SetStartValues(d);
    const float diameters[] = {12, 24, 36, 48, 60, 72};
    d.NumDiams = 6;
    // The record counts diameters from 1, the local array from 0. Entered and displayed values are
    // equal because both are in inches here.
    for (int k = 1; k <= 6; ++k) d.DiamIn[k] = d.DiamDisp[k] = diameters[k - 1];
    // Entry 0 is unused; then come first depth, last depth and increment in inches: 24 to 960 by
    // 24 makes 40 rows.
    d.DepthIn = {0, 24, 24 * 40, 24};
    d.MaxDeflection = 2;
    return d;
}

void CustomLiveLoad(IOWA& d)
{
    // Switches the live load on (2) and makes it the custom type (6); wheel entry 2 then gets
    // 16000 lb and a distance of 72 in, which is 6 Ft.
    d.Opt(OptLiveLoad) = 2;
    d.Opt(OptLiveLoadType) = 6;
    d.WheelLoadLb[2] = 16000;
    d.WheelDistIn[2] = 72;
}

// A trench in metric units: the Symbol face's kappa-mu in the heading.
void MetricTrench(IOWA& d)
{
    CustomLiveLoad(d);
    d.Opt(OptLoadCondition) = 2;
    d.Opt(OptDiamUnits) = 2;
    d.Opt(OptDepthUnits) = 2;
    // Load unit 3 is kN / m.
    d.Opt(OptLoadUnits) = 3;
}

using Setup = std::function<void(IOWA&)>;

// Both screen backends as the result screens set them up.
template <typename Out>
void ScreenFont(Out& out)
{
    out.SetFontName(QStringLiteral("MS Sans Serif"));
    out.SetFontSize(8.25);
    out.SetFontBold(true);
}

QString Poppler(const QStringList& args)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"), args);
    // A program that does not start, runs over a minute or exits with an error yields an empty
    // string, which callers have to check for.
    if (!process.waitForFinished(60000) || process.exitCode() != 0) return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// One word as pdftotext -bbox reports it; box holds xMin, yMin, xMax and yMax in points.
struct Word {
    QString text;
    double box[4];
};

std::vector<Word> Words(const QString& file)
{
    // The dot does not match a line break, so the greedy last group stays within its own word's
    // line. Character entities in the text are left as they are, the same for both files.
    static const QRegularExpression word(QStringLiteral(
        "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">(.*)</word>"));
    std::vector<Word> words;
    for (auto it = word.globalMatch(Poppler({QStringLiteral("-bbox"), file, QStringLiteral("-")})); it.hasNext();) {
        const auto m = it.next();
        words.push_back(Word{
            m.captured(5),
            {m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble(), m.captured(4).toDouble()}});
    }
    return words;
}

}  // namespace

class TextOutSameTest : public QObject {
    Q_OBJECT

private slots:
    // Numbers are composed from the shapes of their characters, not shaped:
    // the glyphs, their places and the width must be the shaper's, exactly.
    void composedNumbersAreShapedAsTheShaperShapesThem()
    {
        // Nothing is painted on this image or on the writer below; they only supply a resolution
        // to measure at.
        QImage screen(10, 10, QImage::Format_ARGB32_Premultiplied);
        QTemporaryDir dir;
        QPdfWriter paper(dir.filePath(QStringLiteral("measure.pdf")));
        paper.setResolution(600);
        const QString pieces = QStringLiteral("0123456789.- %");
        QStringList texts{QStringLiteral("0.00 %"), QStringLiteral("12345.6"), QStringLiteral("-7.250"),
                          QStringLiteral("  1 %"),  QStringLiteral("111.11"),  QStringLiteral("9-9.9 ")};
        // Every ordered pair of the 14 characters, 196 in all, so that any neighbours the shaper
        // would kern or join show up as a difference.
        for (QChar a : pieces)
            for (QChar b : pieces) texts << QString(a) + b;
        for (QPaintDevice* device : {static_cast<QPaintDevice*>(&screen), static_cast<QPaintDevice*>(&paper)}) {
            for (const auto& [face, points, bold] : {std::tuple{"MS Sans Serif", 8.25, true},
                                                     {"MS Sans Serif", 8.25, false},
                                                     {"Arial", 14.0, true},
                                                     {"Symbol", 9.0, false}}) {
                // One DeviceFont serves all the texts, so later ones meet whatever it kept from
                // earlier ones.
                DeviceFont font(QString::fromLatin1(face), points, bold, device);
                for (const QString& text : texts) {
                    QTextLayout layout(text, QFont(MakeFont(QString::fromLatin1(face), points, bold), device), device);
                    layout.beginLayout();
                    QTextLine line = layout.createLine();
                    layout.endLayout();
                    const QList<QGlyphRun> expected = line.glyphRuns();
                    const ShapedText& shaped = font.Shaped(text);
                    // Compared with ==, since QCOMPARE allows doubles a small relative difference
                    // and the widths must be identical.
                    QVERIFY2(shaped.width == line.horizontalAdvance(), qPrintable(text));
                    QCOMPARE(shaped.runs.size(), expected.size());
                    for (qsizetype r = 0; r < expected.size(); ++r) {
                        QCOMPARE(shaped.runs[r].glyphIndexes(), expected[r].glyphIndexes());
                        QVERIFY(shaped.runs[r].rawFont() == expected[r].rawFont());
                        const QList<QPointF> places = shaped.runs[r].positions();
                        const QList<QPointF> expectedPlaces = expected[r].positions();
                        QCOMPARE(places.size(), expectedPlaces.size());
                        // Coordinates are compared one by one because QPointF's own == is also
                        // approximate.
                        for (qsizetype g = 0; g < places.size(); ++g)
                            QVERIFY2(places[g].x() == expectedPlaces[g].x() && places[g].y() == expectedPlaces[g].y(),
                                     qPrintable(text));
                    }
                }
            }
        }
    }

    void resultPageHasThePlainPixels_data()
    {
        QTest::addColumn<Setup>("setup");
        QTest::addColumn<bool>("deflections");
        QTest::addColumn<int>("page");
        const Setup earth = [](IOWA&) {};
        // Held as a Setup because a row's << must receive exactly the column's type, not a bare
        // function.
        const Setup custom = CustomLiveLoad;
        const Setup trench = MetricTrench;
        QTest::newRow("deflections, earth load, page 1") << earth << true << 1;
        QTest::newRow("deflections, earth load, page 2") << earth << true << 2;
        QTest::newRow("loads, earth load") << earth << false << 1;
        QTest::newRow("deflections, custom live load") << custom << true << 1;
        QTest::newRow("loads, metric trench, page 2") << trench << false << 2;
        QTest::newRow("deflections, metric trench") << trench << true << 1;
    }
    void resultPageHasThePlainPixels()
    {
        QFETCH(Setup, setup);
        QFETCH(bool, deflections);
        QFETCH(int, page);
        const ResultTable table = deflections ? ResultTable::Deflections : ResultTable::Loads;
        const QString sample = QStringLiteral("0123456789.");
        IOWA d = Record();
        setup(d);
        // Copied after the setup. The record itself carries the screen paging state, so a shared
        // one would make the second backend start where the first had stopped.
        IOWA plainRecord = d;

        ScreenTextOut out(640, 480, Qt::white);
        out.SetColumnSample(sample);
        ScreenFont(out);
        PlainScreenTextOut plain(640, 480);
        plain.sample = sample;
        ScreenFont(plain);
        NoEvents events;
        // Page 2 can only be reached by showing page 1 first, as each call continues from the
        // state the last one left in the record.
        for (int k = 1; k <= page; ++k) {
            ShowResultPage(d, out, events, table);
            ShowResultPage(plainRecord, plain, events, table);
        }
        QCOMPARE(out.Image(), plain.image);
        // Catches a difference in line advance that leaves no trace in the pixels.
        QCOMPARE(out.CurrentY(), plain.CurrentY());
    }

    // Fonts that change within a line and back, a column sample that
    // changes, a clear between: what a backend keeps of a font or a text is
    // always the current font's.
    void changingFontsHaveThePlainPixels()
    {
        ScreenTextOut out(400, 200, Qt::white);
        PlainScreenTextOut plain(400, 200);
        // The sample is set through a callback because the two backends take it in different ways
        // and the script sees only TextOut.
        const auto script = [](TextOut& o, const std::function<void(const QString&)>& sample) {
            // The second round meets fonts and texts already used in the first.
            for (int round = 0; round < 2; ++round) {
                o.SetFontSize(8.25);
                o.SetFontBold(true);
                o.Print(QStringLiteral("12.50"));
                o.Tab(12);
                o.SetFontBold(false);
                o.ColumnBar();
                // The same text as before but no longer bold: a shape kept without regard to its
                // font would show up here.
                o.Print(QStringLiteral("12.50"));
                o.SetFontName(QStringLiteral("Symbol"));
                o.SetFontSize(9);
                o.Print(QStringLiteral("km = "));
                o.SetFontName(QStringLiteral("Arial"));
                o.SetFontSize(14);
                o.Print(QStringLiteral("0.1650 %"));
                o.EndLine();
                o.SetFontSize(6);
                o.Tab(3);
                o.Print(QStringLiteral("AV. 11 -7"));
                o.SetForeColor(Qt::red);
                o.Print(QStringLiteral("12.50"));
                o.SetForeColor(Qt::black);
                // The first round sets a sample and the second removes it, each just before a Tab,
                // so a stale column width would move the bar that follows.
                sample(round == 0 ? QStringLiteral("0123456789.") : QString());
                o.Tab(20);
                o.Print(QStringLiteral("|"));
                o.EndLine();
                o.SetDrawWidth(2);
                o.Line(0, o.CurrentY() + 3, 300, o.CurrentY() + 3);
                o.EndLine();
            }
        };
        script(out, [&](const QString& s) { out.SetColumnSample(s); });
        script(plain, [&](const QString& s) { plain.sample = s; });
        QCOMPARE(out.Image(), plain.image);

        // After the clear the script runs again with everything the backend has kept, on an image
        // that must hold nothing of the first run.
        out.Cls();
        plain.Cls();
        script(out, [&](const QString& s) { out.SetColumnSample(s); });
        script(plain, [&](const QString& s) { plain.sample = s; });
        QCOMPARE(out.Image(), plain.image);
    }

    // The report reads back the same, word for word and place for place;
    // the places may move by the last digits of the numbers a PDF holds
    // (millionths of a point), as the glyphs stand in longer runs.
    void reportReadsAsThePlainOne_data()
    {
        QTest::addColumn<Setup>("setup");
        // Replaces Record's depths: 12 to 2400 in by 12 is 1 to 200 Ft, while the other two cases
        // stop at 100 Ft.
        const Setup earth = [](IOWA& d) { d.DepthIn = {0, 12, 2400, 12}; };
        const Setup custom = [](IOWA& d) {
            CustomLiveLoad(d);
            d.DepthIn = {0, 12, 1200, 12};
        };
        const Setup trench = [](IOWA& d) {
            MetricTrench(d);
            d.DepthIn = {0, 12, 1200, 12};
        };
        QTest::newRow("earth load, 200 depths") << earth;
        QTest::newRow("custom live load") << custom;
        QTest::newRow("metric trench") << trench;
    }
    void reportReadsAsThePlainOne()
    {
        // Without the program every reading would come back empty and the test would fail for no
        // fault of the report.
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
        QFETCH(Setup, setup);
        QTemporaryDir dir;
        IOWA d = Record();
        d.Opt(OptShowLoads) = 2;  // both tables, in one document
        setup(d);
        IOWA plainRecord = d;

        const QString file = dir.filePath(QStringLiteral("report.pdf"));
        const QString plainFile = dir.filePath(QStringLiteral("plain.pdf"));
        {
            // The enclosing block destroys both backends before pdftotext opens their files.
            PrinterTextOut out(PrinterTextOut::PdfFile{file});
            PrintResultsTo(d, out);
            QVERIFY2(!out.Failed(), qPrintable(out.Failure()));
            PlainPdfTextOut plain(plainFile);
            PrintResultsTo(plainRecord, plain);
        }

        // The modes order text differently: -layout by its place on the page, -raw as it stands in
        // the content stream, and no option in reading order.
        for (const QString& mode : {QStringLiteral("-layout"), QStringLiteral("-raw"), QString()}) {
            QStringList args{file, QStringLiteral("-")};
            if (!mode.isEmpty()) args.prepend(mode);
            const QString text = Poppler(args);
            // Looked up by name because the file stands at index 0 without a mode and at 1 with
            // one.
            args.replace(args.indexOf(file), plainFile);
            // Two failed readings would both be empty and compare equal, so an empty text is ruled
            // out first.
            QVERIFY(!text.isEmpty());
            QCOMPARE(text, Poppler(args));
        }
        const std::vector<Word> words = Words(file);
        const std::vector<Word> plainWords = Words(plainFile);
        QCOMPARE(words.size(), plainWords.size());
        for (std::size_t i = 0; i < words.size(); ++i) {
            QCOMPARE(words[i].text, plainWords[i].text);
            // One unit at 600 per inch is 0.12 points, so the tolerance is under a hundredth of a
            // unit.
            for (int k = 0; k < 4; ++k)
                QVERIFY2(std::abs(words[i].box[k] - plainWords[i].box[k]) < 1e-3, qPrintable(words[i].text));
        }
    }
};

// Creates the application object before the tests run; fonts and text painting need one.
QTEST_MAIN(TextOutSameTest)
#include "textout_same_test.moc"
