#include "loads/frmImpact.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include "design/numtext.h"
#include "help/helppages.h"
#include "platform/controls.h"
#include "platform/numberbox.h"
#include "platform/qtext.h"
#include "platform/textbox.h"
#include "platform/twips.h"

namespace {

const QString DataTitle = QStringLiteral("Impact Factor");
// The name of the value in the too-large message.
const QString ImpactWhat = QStringLiteral("Impact Factor");

// The band captions by depth unit: [unit - 1][band - 1].
const char* const BandCaptions[2][3] = {
    {"H = 1.00 to 2.00 Ft.", "H = 2.01 to 3.00 Ft.", "H > 3.00 Ft."},
    {"H = 0.30 to 0.61 m", "H = 0.62 to 0.91 m", "H > 0.91 m"},
};

// The table of suggested values: column captions and, by band row, entries.
struct SuggestedColumn {
    const char* name;
    const char* caption;
    const char* entries[3];
};
const SuggestedColumn Columns[4] = {
    {"Highway", "Highway", {"1.35", "1.15", "1.00"}},
    {"Railway", "Railway", {"*", "*", "*"}},
    {"Runways", "Runways", {"1.00", "1.00", "1.00"}},
    {"Taxiways", "Taxiways, Aprons, Stands, Run-Up Pads", {"**", "**", "**"}},
};

// Layout, in twips.
constexpr int FormWidth = 9150;
constexpr int FormHeight = 4935;
constexpr int Margin = 120;
constexpr int TableLeft = 3240;
constexpr int TableRight = 8880;
constexpr int TableTop = 1320;
constexpr int HeadingBottom = 1800;   // under "INSTALLATION SURFACE CONDITION"
constexpr int CaptionsBottom = 2400;  // under the column captions
constexpr int TableBottom = 3600;
// Column edges, left to right.
constexpr int ColumnEdges[5] = {TableLeft, 4440, 5640, 6840, TableRight};
// The band rows: labels, boxes and table entries alike.
constexpr int BandTops[4] = {0, 2520, 2880, 3240};
constexpr int RowHeight = 315;
constexpr int RangeWidth = 1920;
constexpr int BoxLeft = 2160;
constexpr int BoxWidth = 960;
// A caption inside a cell keeps one pixel clear of its rules.
constexpr int Inset = TwipsPerPixel;
constexpr int NoteLeft = 720;
constexpr int NoteTop = 3720;
constexpr int NoteHeight = 240;
constexpr int ButtonTop = 4320;
constexpr int ButtonWidth = 1215;
constexpr int ButtonHeight = 495;

// A rule of the table, in twips of the client area: the outer frame (its four
// sides), the rules under the heading and under the column captions, and the
// three column rules.
struct Rule {
    int x1, y1, x2, y2;
};
const Rule TableRules[] = {
    {TableLeft, TableTop, TableRight, TableTop},
    {TableRight, TableTop, TableRight, TableBottom},
    {TableRight, TableBottom, TableLeft, TableBottom},
    {TableLeft, TableBottom, TableLeft, TableTop},
    {TableLeft, HeadingBottom, TableRight, HeadingBottom},
    {TableLeft, CaptionsBottom, TableRight, CaptionsBottom},
    {ColumnEdges[1], HeadingBottom, ColumnEdges[1], TableBottom},
    {ColumnEdges[2], HeadingBottom, ColumnEdges[2], TableBottom},
    {ColumnEdges[3], HeadingBottom, ColumnEdges[3], TableBottom},
};

}  // namespace

frmImpact::frmImpact(IOWA& d, QWidget* parent)
    : Dialog(QStringLiteral("frmImpact"), QStringLiteral("Impact Factor"), FormWidth, FormHeight, ShowImpactFactorHelp,
             parent),
      d_(d)
{
    Instructions(QStringLiteral("Label1"),
                 QStringLiteral("Enter values and CLICK ON Continue or PRESS Enter.  PRESS F1 for Help."), Margin, 300);
    MakeLabel(this, QStringLiteral("Label2"), QStringLiteral("SUGGESTED IMPACT FACTOR VALUES:"), TableLeft, 840,
              TableRight - TableLeft, 300, Qt::AlignCenter);
    MakeLabel(this, QStringLiteral("Label3"), QStringLiteral("Height of Cover, H"), Margin, BandTops[1] - 360,
              RangeWidth, RowHeight);

    // The table of suggested values; its rules are drawn by paintEvent.
    MakeLabel(this, QStringLiteral("lblSurface"), QStringLiteral("INSTALLATION SURFACE CONDITION"), TableLeft + Inset,
              TableTop + Inset, TableRight - TableLeft - 2 * Inset, HeadingBottom - TableTop - 2 * Inset,
              Qt::AlignCenter);
    LabelStyle caption;
    caption.align = Qt::AlignCenter;
    caption.wordWrap = true;
    for (int c = 0; c < 4; ++c) {
        const int left = ColumnEdges[c] + Inset;
        const int width = ColumnEdges[c + 1] - ColumnEdges[c] - 2 * Inset;
        const QString name = QString::fromLatin1(Columns[c].name);
        MakeLabel(this, QStringLiteral("lbl") + name, QString::fromLatin1(Columns[c].caption), left,
                  HeadingBottom + Inset, width, CaptionsBottom - HeadingBottom - 2 * Inset, caption);
        for (int k = 1; k <= 3; ++k)
            MakeLabel(this, QStringLiteral("lbl%1%2").arg(name).arg(k), QString::fromLatin1(Columns[c].entries[k - 1]),
                      left, BandTops[k], width, RowHeight, Qt::AlignCenter);
    }

    for (int k = 1; k <= 3; ++k) {
        lblRange[k] =
            MakeLabel(this, QStringLiteral("lblRange%1").arg(k), QString(), Margin, BandTops[k], RangeWidth, RowHeight);
        txtDIF[k] = MakeTextBox(this, QStringLiteral("txtDIF_%1").arg(k), BoxLeft, BandTops[k], BoxWidth, RowHeight,
                                Qt::AlignCenter);
        connect(txtDIF[k], &TextBox::LostFocus, this, [this, k] { StoreBox(k); });
    }

    MakeLabel(this, QStringLiteral("lblNote1"),
              QStringLiteral("*  Refer to data available from American Railway Engineering Association (AREA)."),
              NoteLeft, NoteTop, TableRight - NoteLeft, NoteHeight);
    MakeLabel(this, QStringLiteral("lblNote2"),
              QStringLiteral("** Refer to data available from Federal Aviation Administration (FAA)."), NoteLeft,
              NoteTop + NoteHeight, TableRight - NoteLeft, NoteHeight);

    btnContinue = MakeButton(this, QStringLiteral("btnContinue"), QStringLiteral("Continue"), 240, ButtonTop,
                             ButtonWidth, ButtonHeight);

    // Tab order: the three boxes top to bottom, then Continue.
    setTabOrder(txtDIF[1], txtDIF[2]);
    setTabOrder(txtDIF[2], txtDIF[3]);
    setTabOrder(txtDIF[3], btnContinue);

    SetDefaultAndCancelButton(btnContinue);
    connect(btnContinue, &QPushButton::clicked, this, &frmImpact::ContinueClick);

    Load();
}

void frmImpact::Load()
{
    for (int k = 1; k <= 3; ++k) txtDIF[k]->setText(ToQString(FormatPattern(d_.ImpactFactor[k], 2)));
    // Any code but metric shows the Ft bands, whose depths the factors' own
    // inches (24 and 36) come from.
    const int unit = d_.Opt(OptDepthUnits) == DepthUnitM ? DepthUnitM : DepthUnitFt;
    for (int k = 1; k <= 3; ++k) lblRange[k]->setText(QString::fromLatin1(BandCaptions[unit - 1][k - 1]));
    // Box 1 has the focus when the dialog opens, with its text selected.
    txtDIF[1]->setFocus();
    txtDIF[1]->selectAll();
}

void frmImpact::paintEvent(QPaintEvent* event)
{
    Form::paintEvent(event);
    QPainter painter(this);
    QPen pen(palette().color(QPalette::WindowText), 1);
    pen.setCosmetic(true);
    painter.setPen(pen);
    for (const Rule& rule : TableRules)
        painter.drawLine(TwipsToPixels(rule.x1), TwipsToPixels(rule.y1), TwipsToPixels(rule.x2),
                         TwipsToPixels(rule.y2));
}

// The field is a double, but the factor multiplies loads that are shown and
// printed through single-precision steps: it must fit a float. It shows
// again with two decimals.
NumberBox frmImpact::FactorBox(int k) const
{
    return {.box = txtDIF[k],
            .what = ImpactWhat,
            .title = DataTitle,
            .notPositive = QStringLiteral("The Impact Factor must be a positive value"),
            .shownDecimals = 2,
            .wide = true};
}

// LostFocus of box k: the text stays as typed. An entry no float can hold
// stores nothing here; Continue refuses it.
void frmImpact::StoreBox(int k)
{
    if (const BoxReading r = ReadBox(FactorBox(k)); r.number) d_.ImpactFactor[k] = *r.number;
}

void frmImpact::ContinueClick()
{
    // All three boxes are stored before anything is checked.
    std::array<BoxReading, 4> entry{};
    for (int k = 1; k <= 3; ++k) {
        entry[k] = ReadBox(FactorBox(k));
        if (entry[k].number) d_.ImpactFactor[k] = *entry[k].number;
    }
    // The first bad box in row order is the one reported.
    for (int k = 1; k <= 3; ++k) {
        if (!entry[k].accepted()) {
            RefuseBox(FactorBox(k), entry[k].reason);
            return;
        }
    }
    CloseForm();
}

void ChooseImpactFactors(IOWA& d, Form* opener)
{
    frmImpact dlg(d, opener);
    ShowModal(&dlg, opener);
}
