#include "iowa/frmDeflLim.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <cmath>
#include <limits>

#include "design/numtext.h"
#include "engine/ellipse.h"
#include "help/helppages.h"
#include "platform/controls.h"
#include "platform/msgbox.h"
#include "platform/qtext.h"
#include "platform/textbox.h"
#include "platform/twips.h"

namespace {

const char* const NoteTitle = "NOTE:";
const char* const TooLarge = "THE PIPE DEFLECTION CANNOT BE GREATER THAN 99.9";
const char* const TooSmall = "THE PIPE DEFLECTION MUST BE GREATER THAN 0.";

// The drawing, in twips of the client area.
constexpr double DrawLeft = 4810;
constexpr double DrawRight = 6940;
constexpr double PipeTop = 1530;
constexpr double PipeBottom = 2700;
constexpr double Xc = (DrawLeft + DrawRight) / 2;  // 5875
constexpr double Yc = (PipeTop + PipeBottom) / 2;  // 2115
constexpr double R = (PipeBottom - PipeTop) / 2;   // 585
constexpr double SoilHalfWidth = 1050;
constexpr double SoilTop = 1440;
constexpr double SoilBottom = 2790;

const QColor SoilBrown(128, 64, 0);
const QColor PipeGrey(224, 224, 224);
const QColor PipeGreen(0, 185, 92);

bool Drawable(float v) { return v >= 0.0f && v <= MaxEllipseDeflection; }

// A pen whose width is in pixels whatever the painter's scale.
QPen PixelPen(const QColor& color, int pixels)
{
    QPen pen(color, pixels);
    pen.setCosmetic(true);
    return pen;
}

}  // namespace

DeflectedPipe DeflectedPipeGeometry(float v)
{
    DeflectedPipe g;
    Ellipse(2 * R, v, g.b, g.a);
    const double shift = R - g.b;
    g.d = shift - std::floor(shift) <= 0.5 ? 0.5 : 0;
    g.centreX = static_cast<float>(Xc);
    g.centreY = static_cast<float>(Yc + shift + g.d);
    g.radius = static_cast<float>(g.a);
    g.aspect = static_cast<float>(g.b / g.a);
    return g;
}

float TypedPercent(const QString& text)
{
    const std::string typed = ToStdString(text);
    const LeadingNumber n = ScanLeadingNumber(typed);
    constexpr float inf = std::numeric_limits<float>::infinity();
    if (!n.outOfRange) {
        if (FitsFloat(n.value)) return static_cast<float>(n.value);
        return n.value < 0 ? -inf : inf;
    }
    // Beyond even a double: the scan keeps no value, the text has the sign.
    const size_t first = typed.find_first_not_of(" \t");
    return first != std::string::npos && typed[first] == '-' ? -inf : inf;
}

frmDeflLim::frmDeflLim(float& maxDeflection, QWidget* parent)
    : Dialog(QStringLiteral("frmDeflLim"), QStringLiteral("Maximum Allowable Deflection, %"), 7365, 2835,
             ShowDefLimHelp, parent),
      MaxDeflection(maxDeflection),
      drawn_(std::numeric_limits<float>::quiet_NaN())
{
    Label1 = MakeLabel(this, QStringLiteral("Label1"),
                       QStringLiteral("Enter value and CLICK ON Continue or PRESS Enter.  PRESS F1 for Help."), 360,
                       360, 6495, 255);
    Label2 = MakeLabel(this, QStringLiteral("Label2"),
                       QStringLiteral("ENTER - The Maximum Allowable Percent Deflection:"), 480, 1080, 4575, 255);
    txtPARM6 = MakeTextBox(this, QStringLiteral("txtPARM6"), 5280, 1080, 1215, 285, Qt::AlignCenter);
    btnContinue = MakeButton(this, QStringLiteral("btnContinue"), QStringLiteral("Continue"), 3120, 1800, 1215, 495);

    // The box first: it has the focus when the dialog opens.
    setTabOrder(txtPARM6, btnContinue);
    SetDefaultAndCancelButton(btnContinue);
    connect(btnContinue, &QPushButton::clicked, this, &frmDeflLim::ContinueClick);
    txtPARM6->installEventFilter(this);

    Load();
}

void frmDeflLim::Load()
{
    txtPARM6->setText(ToQString(FormatPattern(MaxDeflection, 1)));
    txtPARM6->setFocus();
}

bool frmDeflLim::eventFilter(QObject* watched, QEvent* event)
{
    // Every key released in the box, F1 and Shift included; the box still
    // gets the release.
    if (watched == txtPARM6 && event->type() == QEvent::KeyRelease) KeyRule();
    return Form::eventFilter(watched, event);
}

void frmDeflLim::KeyRule()
{
    const float v = TypedPercent(txtPARM6->text());
    if (Drawable(v)) Redraw();
    else RejectDeflection(v);
}

void frmDeflLim::ContinueClick()
{
    const float v = TypedPercent(txtPARM6->text());
    // A limit is positive only where it shows so with one decimal, as the
    // main screen and the next opening show it.
    if (v <= MaxEllipseDeflection && ShowsPositive(v, 1)) {
        MaxDeflection = v;
        CloseForm();
        return;
    }
    RejectDeflection(v);
}

void frmDeflLim::RejectDeflection(float v)
{
    MsgBox(this, QString::fromLatin1(v > MaxEllipseDeflection ? TooLarge : TooSmall), QString::fromLatin1(NoteTitle),
           MsgIcon::Error);
    txtPARM6->setText(ToQString(FormatPattern(MaxDeflection, 1)));
    // The box takes the focus back (from Continue, when that was clicked).
    txtPARM6->setFocus(Qt::OtherFocusReason);
    txtPARM6->selectAll();
    Redraw();
}

void frmDeflLim::Redraw() { update(); }

void frmDeflLim::paintEvent(QPaintEvent* event)
{
    Form::paintEvent(event);
    // The paint rule: the box's value, or the stored limit while the box holds
    // a value that cannot be drawn.
    const float typed = TypedPercent(txtPARM6->text());
    const float v = Drawable(typed) ? typed : MaxDeflection;
    QPainter painter(this);
    DrawDeflectedPipe(painter, Drawable(v) ? v : 0.0f);
}

void frmDeflLim::DrawDeflectedPipe(QPainter& painter, float v)
{
    const DeflectedPipe g = DeflectedPipeGeometry(v);
    drawn_ = v;

    // Twips of the client area; pens keep their widths in pixels.
    painter.scale(1.0 / TwipsPerPixel, 1.0 / TwipsPerPixel);
    const QRectF soil(QPointF(Xc - SoilHalfWidth, SoilTop), QPointF(Xc + SoilHalfWidth, SoilBottom));

    // The soil block, brown, then crossed by black diagonals within a black
    // border.
    painter.setPen(PixelPen(SoilBrown, 2));
    painter.setBrush(SoilBrown);
    painter.drawRect(soil);
    painter.setPen(PixelPen(Qt::black, 2));
    painter.setBrush(QBrush(Qt::black, Qt::DiagCrossPattern));
    painter.drawRect(soil);

    // The ground surface: the block's top border disappears.
    painter.setPen(PixelPen(palette().color(backgroundRole()), 2));
    painter.drawLine(soil.topLeft(), soil.topRight());

    // The pipe: green outline, grey fill.
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(PixelPen(PipeGreen, 3));
    painter.setBrush(PipeGrey);
    painter.drawEllipse(QPointF(g.centreX, g.centreY), double(g.radius), double(g.radius) * double(g.aspect));
}

float ChooseDeflLimit(float& MaxDeflection, Activatable* opener, QWidget* parent)
{
    frmDeflLim form(MaxDeflection, parent);
    ShowModal(&form, opener);
    return MaxDeflection;
}
