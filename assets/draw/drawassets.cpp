// Draws the program's own pictures (assets/*.png):
//
//   sorvane_icon.png  32 x 32, 16 colours: a pipe in cross-section (a white
//                     circle in a grey square) bedded in hatched soil.
//   splash.png        564 x 445: the start-up picture behind the disclaimer.
//   hand_left.png     30 x 20: a small white hand with its index finger
//                     pointing left, at the boxes beside it.
//   hand_right.png    30 x 20: a small hand pointing right, at the entry box
//                     of the bedding constant's own value.
//   plan_ns.png,      576 x 720, 16 colours on the screens' grey: the plans of
//   plan_ew.png       the custom live load, pipe N-S and pipe E-W; only the
//                     top part holds a drawing.
//   plan_ns_print.png the same two plans on white, for the printed copy.
//   plan_ew_print.png
//   arrow_ns.png,     32 x 32 icons: black double-headed arrows, vertical and
//   arrow_ew.png      horizontal (the direction options).
//   arrow_ns_print.png  12 x 31 and 34 x 13, black on white: the arrows of
//   arrow_ew_print.png  the printed copy.
//
// The program sorvane_draw_assets (main.cpp) writes them; a test checks that
// the pictures in the tree are the ones drawn here. The drawing is
// deterministic: the same build draws the same pixels.
#include "drawassets.h"

#include <QFontMetrics>
#include <QList>
#include <QFont>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRandomGenerator>
#include <algorithm>
#include <array>

#include "loads/customlayout.h"
#include "platform/twips.h"

namespace {

// The sixteen colours of a classic icon palette.
const QList<QRgb>& IconPalette()
{
    static const QList<QRgb> palette{
        qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
        qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
        qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
        qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255),
    };
    return palette;
}

// The picture in the sixteen colours: a transparent pixel stays transparent
// (a seventeenth entry), every other one takes the nearest palette colour.
QImage ToPalette(const QImage& image)
{
    QImage indexed(image.size(), QImage::Format_Indexed8);
    QList<QRgb> table = IconPalette();
    table.append(qRgba(0, 0, 0, 0));
    indexed.setColorTable(table);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb px = image.pixel(x, y);
            if (qAlpha(px) < 128) {
                indexed.setPixel(x, y, 16);
                continue;
            }
            int best = 0;
            int bestDist = 1 << 30;
            for (int i = 0; i < 16; ++i) {
                const QRgb c = table[i];
                const int dr = qRed(c) - qRed(px), dg = qGreen(c) - qGreen(px), db = qBlue(c) - qBlue(px);
                const int dist = dr * dr + dg * dg + db * db;
                if (dist < bestDist) {
                    bestDist = dist;
                    best = i;
                }
            }
            indexed.setPixel(x, y, best);
        }
    }
    return indexed;
}

QImage DrawIcon()
{
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, false);

    // Soil: the lower part, olive with black diagonal hatching, outlined.
    const QRect soil(0, 15, 32, 17);
    p.fillRect(soil, QColor(128, 128, 0));
    p.setPen(QPen(Qt::black, 1));
    for (int x = -16; x < 32; x += 4) p.drawLine(x, 31, x + 16, 15);
    p.drawRect(soil.adjusted(0, 0, -1, -1));

    // The pipe in cross-section: a grey square holding a white circle, its
    // lower half bedded in the soil.
    const QRect square(6, 3, 20, 20);
    p.fillRect(square, QColor(192, 192, 192));
    p.drawRect(square.adjusted(0, 0, -1, -1));
    p.setBrush(Qt::white);
    p.drawEllipse(QRect(9, 6, 14, 14));
    p.end();

    return ToPalette(image);
}

const QColor kDarkBlue(16, 38, 110);

// The banner across the top: pipe laid in a bed of stones, and the end of a
// large pipe, in blue and grey.
void DrawBanner(QPainter& p, QRandomGenerator& rng)
{
    const QRect banner(0, 0, 564, 95);
    QLinearGradient sky(0, 0, 0, 95);
    sky.setColorAt(0, QColor(150, 172, 196));
    sky.setColorAt(1, QColor(92, 110, 132));
    p.setClipRect(banner);
    p.fillRect(banner, sky);

    // Bedding stones along the bottom of the banner.
    const auto stones = [&](int count, int top, int bottom) {
        for (int i = 0; i < count; ++i) {
            const int x = rng.bounded(180, 564);
            const int y = rng.bounded(top, bottom);
            const int w = rng.bounded(5, 13);
            const int h = rng.bounded(4, 9);
            const int grey = rng.bounded(95, 175);
            p.setPen(QPen(QColor(grey - 40, grey - 38, grey - 30), 1));
            p.setBrush(QColor(grey, grey + 2, grey + 10));
            p.drawEllipse(QRect(x - w / 2, y - h / 2, w, h));
        }
    };
    stones(420, 58, 98);

    // Pipe laid along the bed, shaded as a cylinder.
    const QRectF pipe(170, 34, 300, 34);
    QLinearGradient shade(0, pipe.top(), 0, pipe.bottom());
    shade.setColorAt(0.0, QColor(58, 92, 150));
    shade.setColorAt(0.3, QColor(170, 196, 230));
    shade.setColorAt(1.0, QColor(28, 48, 92));
    p.setPen(QPen(QColor(20, 32, 60), 1));
    p.setBrush(shade);
    p.drawRect(pipe);
    // Its joints.
    for (int x = 250; x < 470; x += 80) {
        p.setPen(QPen(QColor(24, 40, 78), 2));
        p.drawLine(QPointF(x, pipe.top() + 1), QPointF(x, pipe.bottom() - 1));
    }
    // The bedding comes up round the lower part of the pipe.
    stones(160, 62, 74);

    // The end of a large pipe at the right.
    const QPointF centre(505, 48);
    QRadialGradient wall(centre, 44);
    wall.setColorAt(0.0, QColor(120, 150, 190));
    wall.setColorAt(1.0, QColor(40, 64, 110));
    p.setPen(QPen(QColor(18, 28, 56), 2));
    p.setBrush(wall);
    p.drawEllipse(centre, 44, 44);
    QRadialGradient bore(centre + QPointF(6, 6), 36);
    bore.setColorAt(0.0, QColor(10, 16, 30));
    bore.setColorAt(1.0, QColor(60, 78, 104));
    p.setBrush(bore);
    p.setPen(QPen(QColor(200, 214, 232), 1));
    p.drawEllipse(centre, 34, 34);
    p.setClipping(false);

    // A fine grain over all of it, as a photograph has.
    QImage* image = static_cast<QImage*>(p.device());
    for (int y = banner.top(); y <= banner.bottom(); ++y) {
        for (int x = banner.left(); x <= banner.right(); ++x) {
            const QColor c = image->pixelColor(x, y);
            const int n = rng.bounded(-9, 10);
            image->setPixelColor(
                x, y, QColor(qBound(0, c.red() + n, 255), qBound(0, c.green() + n, 255), qBound(0, c.blue() + n, 255)));
        }
    }
}

// The white field at the left of the banner, edged by a dark-blue curve, with
// the maker's oval seal in it.
void DrawSeal(QPainter& p)
{
    QPainterPath field;
    field.moveTo(0, 0);
    field.lineTo(250, 0);
    field.cubicTo(215, 40, 190, 96, 110, 112);
    field.cubicTo(70, 120, 30, 118, 0, 114);
    field.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPath(field);

    QPainterPath edge;
    edge.moveTo(250, 0);
    edge.cubicTo(215, 40, 190, 96, 110, 112);
    edge.cubicTo(70, 120, 30, 118, 0, 114);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kDarkBlue, 5, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(edge);

    // The seal: two oval rings, a pipe end between two words.
    const QRectF oval(22, 14, 150, 78);
    p.setPen(QPen(kDarkBlue, 3));
    p.drawEllipse(oval);
    p.setPen(QPen(kDarkBlue, 1.5));
    p.drawEllipse(oval.adjusted(6, 6, -6, -6));
    QFont font(QStringLiteral("Liberation Serif"));
    font.setPixelSize(17);
    font.setBold(true);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 1.5);
    p.setFont(font);
    p.setPen(kDarkBlue);
    p.drawText(QRectF(oval.left(), oval.top() + 16, oval.width(), 22), Qt::AlignCenter, QStringLiteral("VELMORA"));
    QFont small(QStringLiteral("Liberation Sans"));
    small.setPixelSize(9);
    small.setBold(true);
    small.setLetterSpacing(QFont::AbsoluteSpacing, 2);
    p.setFont(small);
    p.drawText(QRectF(oval.left(), oval.top() + 52, oval.width(), 12), Qt::AlignCenter,
               QStringLiteral("PIPE  SYSTEMS"));
    p.setPen(QPen(kDarkBlue, 1.5));
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(oval.center().x(), oval.top() + 45), 5, 5);
    p.drawLine(QPointF(oval.left() + 30, oval.top() + 45), QPointF(oval.center().x() - 9, oval.top() + 45));
    p.drawLine(QPointF(oval.center().x() + 9, oval.top() + 45), QPointF(oval.right() - 30, oval.top() + 45));
}

QImage DrawSplash()
{
    QImage image(564, 445, QImage::Format_RGB32);
    image.fill(Qt::white);
    QRandomGenerator rng(20040312);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing, true);
        DrawBanner(p, rng);
    }
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    DrawSeal(p);

    // The title: three centred lines of large bold dark-blue type.
    QFont title(QStringLiteral("Liberation Sans"));
    title.setBold(true);
    title.setPixelSize(24);
    p.setFont(title);
    p.setPen(kDarkBlue);
    const QStringList lines{QStringLiteral("SORVANE"), QStringLiteral("Buried Flexible Pipe Design"),
                            QStringLiteral("Modified Iowa Formula")};
    int top = 168;
    for (const QString& line : lines) {
        p.drawText(QRect(0, top, 564, 28), Qt::AlignHCenter | Qt::AlignVCenter, line);
        top += 27;
    }
    p.end();
    return image.convertToFormat(QImage::Format_RGB888);
}

// A small hand pointing left: a white glove outline in black, the index
// finger stretched out to the left, three folded fingers below it, the
// thumb over them and a cuff at the right.
QImage DrawHandLeft()
{
    QImage image(30, 20, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    const QPen outline(Qt::black, 1.0);
    p.setPen(outline);
    p.setBrush(Qt::white);

    // The back of the hand, the cuff at its right.
    p.drawRoundedRect(QRectF(13.5, 3.5, 11, 13), 3, 3);
    p.setBrush(QColor(192, 192, 192));
    p.drawRect(QRectF(24.5, 4.5, 4, 11));
    p.setBrush(Qt::white);
    // The index finger, pointing left.
    p.drawRoundedRect(QRectF(1.5, 4.5, 15, 4), 2, 2);
    // Three folded fingers, stacked under it.
    for (int i = 0; i < 3; ++i) p.drawRoundedRect(QRectF(9.5, 8.5 + 2.8 * i, 7, 3.2), 1.6, 1.6);
    // The thumb, lying over the fingers.
    p.drawRoundedRect(QRectF(11.5, 8.5, 8, 3), 1.5, 1.5);
    p.end();
    return image;
}

// A hand with its index finger pointing right: a shirt cuff at the left, the
// back of the hand with the folded fingers, the thumb over them, and the
// index finger stretched out. Black outlines on a transparent ground.
QImage DrawHandRight()
{
    QImage image(30, 20, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    // Crisp pixels: the picture is shown at its natural size.
    p.setRenderHint(QPainter::Antialiasing, false);
    const QPen outline(QColor(0, 0, 0), 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    const QColor skin(255, 226, 190);

    // The cuff.
    p.setPen(outline);
    p.setBrush(QColor(255, 255, 255));
    p.drawRect(QRectF(0.5, 4.5, 5, 12));

    // The index finger, pointing right.
    QPainterPath finger;
    finger.moveTo(12.5, 5.5);
    finger.lineTo(26.5, 5.5);
    finger.arcTo(QRectF(24.5, 5.5, 4, 4), 90, -180);
    finger.lineTo(14.5, 9.5);
    p.setBrush(skin);
    p.drawPath(finger);

    // The back of the hand with the three folded fingers.
    QPainterPath hand;
    hand.moveTo(5.5, 5.5);
    hand.lineTo(13.5, 4.5);
    hand.lineTo(16.5, 8.5);
    hand.lineTo(17.5, 16.0);
    hand.quadTo(17.5, 17.5, 15.5, 17.5);
    hand.lineTo(5.5, 16.5);
    hand.closeSubpath();
    p.drawPath(hand);
    p.setBrush(Qt::NoBrush);
    for (const qreal y : {11.5, 14.0}) p.drawLine(QPointF(10.5, y), QPointF(17.0, y));

    // The thumb, folded over the fingers.
    QPainterPath thumb;
    thumb.moveTo(7.5, 9.0);
    thumb.quadTo(11.0, 9.5, 14.5, 9.5);
    p.drawPath(thumb);
    p.end();
    return image;
}

// ---------------------------------------------------------------------------
// The plans of the custom live load screen.
//
// The screen shows a plan at CustomPlanLeft, CustomPlanTop of its client
// area and lays its entry boxes over it (loads/customlayout.h), so the plan is
// drawn in the screen's own pixels: every place below is a place on the
// screen, and the drawing is moved up and left by the picture's place. The
// wheels, leaders and dimension lines are drawn to meet the boxes.

constexpr int kPlanWidth = 576;
constexpr int kPlanHeight = 720;
constexpr int kPlanLeft = TwipsToPixels(CustomPlanLeft);
constexpr int kPlanTop = TwipsToPixels(CustomPlanTop);

// A box of the screen at place, by its twips.
QRect TwipsBox(QPoint place, int width, int height)
{
    return QRect(TwipsToPixels(place.x()), TwipsToPixels(place.y()), TwipsToPixels(width), TwipsToPixels(height));
}

// The wheels of the plan from left to right.
constexpr std::array<int, 4> kWheelsLeftToRight{2, 1, 3, 4};

// What a plan holds for one pipe direction besides the screen's boxes.
struct PlanLayout {
    const CustomLoadPlaces& boxes;  // the screen's boxes over this plan
    bool pipeAlongRow;              // E-W: the pipe runs under all four wheels
    std::array<int, 4> wheelX;      // the centres of the wheels, left to right
    int wheelY;                     // the centres of the wheel row
    QRect band;                     // the pipe
    QRect affected;                 // the hatched area of the pipe under wheel 1
};

PlanLayout NorthSouthPlan()
{
    return {CustomLoadNorthSouth, false, {78, 210, 325, 436}, 112, QRect(176, 54, 69, 126), QRect(176, 90, 69, 45)};
}

PlanLayout EastWestPlan()
{
    return {CustomLoadEastWest, true, {108, 238, 348, 455}, 124, QRect(60, 114, 520, 53), QRect(206, 114, 65, 53)};
}

// The load box of the i-th wheel from the left.
QRect LoadBox(const PlanLayout& plan, int i)
{
    return TwipsBox(plan.boxes.load[kWheelsLeftToRight[i]], CustomLoadBoxWidth, CustomLoadBoxHeight);
}

// The height of the dimension lines between the wheels: 6 pixels below the
// lowest spacing box.
int DimensionY(const PlanLayout& plan)
{
    int below = 0;
    for (int k = 2; k <= 4; ++k)
        below = std::max(below, TwipsBox(plan.boxes.spacing[k], CustomSpacingWidth(k), CustomLoadBoxHeight).bottom());
    return below + 1 + 6;
}

QFont PlanFont()
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(11);
    font.setBold(true);
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

// A filled arrowhead at tip, pointing along (dx, dy) (a unit step).
void ArrowHead(QPainter& p, QPointF tip, QPointF along, double length = 6, double half = 2.5)
{
    const QPointF back = tip - along * length;
    const QPointF side(-along.y() * half, along.x() * half);
    const QPointF head[] = {tip, back + side, back - side};
    p.setBrush(Qt::black);
    p.setPen(Qt::NoPen);
    p.drawPolygon(head, 3);
}

// A dimension line from a to b (horizontal or vertical) with an arrowhead at
// each end pointing outwards.
void DimensionLine(QPainter& p, QPoint a, QPoint b)
{
    p.setPen(QPen(Qt::black, 1));
    p.drawLine(a, b);
    const QPointF along = a.x() == b.x() ? QPointF(0, b.y() > a.y() ? 1 : -1) : QPointF(b.x() > a.x() ? 1 : -1, 0);
    ArrowHead(p, b, along);
    ArrowHead(p, a, -along);
}

// Diagonal hatching inside a rectangle: the affected area of the pipe.
void Hatch(QPainter& p, const QRect& area)
{
    p.save();
    p.setClipRect(area);
    p.setPen(QPen(QColor(128, 128, 128), 1));
    for (int x = area.left() - area.height(); x < area.right() + 1; x += 5)
        p.drawLine(x, area.bottom(), x + area.height(), area.top());
    p.restore();
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(area.adjusted(0, 0, -1, -1));
}

// The symbol of an applied wheel load: a black disc.
void WheelSymbol(QPainter& p, QPoint centre)
{
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::black);
    p.drawEllipse(centre, 5, 5);
}

QImage DrawPlan(const PlanLayout& plan, const QColor& background)
{
    QImage image(kPlanWidth, kPlanHeight, QImage::Format_RGB32);
    image.fill(background);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.translate(-kPlanLeft, -kPlanTop);
    p.setFont(PlanFont());
    const QFontMetrics metrics(PlanFont());

    // The pipe: a white band with black edges along its length.
    const QRect& band = plan.band;
    p.fillRect(band, Qt::white);
    p.setPen(QPen(Qt::black, 1));
    if (plan.pipeAlongRow) {
        p.drawLine(band.topLeft(), band.topRight());
        p.drawLine(band.bottomLeft(), band.bottomRight());
        p.drawLine(band.topLeft(), band.bottomLeft());
    } else {
        p.drawLine(band.topLeft(), band.bottomLeft());
        p.drawLine(band.topRight(), band.bottomRight());
        p.drawLine(band.topLeft(), band.topRight());
        p.drawLine(band.bottomLeft(), band.bottomRight());
    }
    Hatch(p, plan.affected);

    // Its diameter and the effective length of the affected area.
    const QString diam = QStringLiteral("Diam.");
    const QString effective = QStringLiteral("Effective Length");
    if (plan.pipeAlongRow) {
        // Diam. at the left end, across the band; Effective Length below it.
        const int x = band.left() - 6;
        p.setPen(QPen(Qt::black, 1));
        p.drawLine(band.left() - 9, band.top(), band.left() - 1, band.top());
        p.drawLine(band.left() - 9, band.bottom(), band.left() - 1, band.bottom());
        DimensionLine(p, QPoint(x, band.top() + 1), QPoint(x, band.bottom() - 1));
        const int w = metrics.horizontalAdvance(diam);
        p.setPen(Qt::black);
        p.drawText(QPoint(x - 4 - w, band.center().y() + metrics.ascent() / 2), diam);

        const QRect& a = plan.affected;
        const int y = band.bottom() + 6;
        p.drawLine(a.left(), band.bottom() + 1, a.left(), y + 3);
        p.drawLine(a.right(), band.bottom() + 1, a.right(), y + 3);
        DimensionLine(p, QPoint(a.left() + 1, y), QPoint(a.right() - 1, y));
        const int ew = metrics.horizontalAdvance(effective);
        p.setPen(Qt::black);
        p.drawText(QPoint(a.center().x() - ew / 2, y + 4 + metrics.ascent()), effective);
    } else {
        // Diam. across the top of the band; Effective Length along its left
        // side, the length of the affected area, named below it.
        const int y = band.top() + 5;
        DimensionLine(p, QPoint(band.left() + 1, y), QPoint(band.right() - 1, y));
        const int w = metrics.horizontalAdvance(diam);
        p.setPen(Qt::black);
        p.drawText(QPoint(band.center().x() - w / 2, y + 3 + metrics.ascent()), diam);

        const QRect& a = plan.affected;
        const int x = band.left() + 4;
        DimensionLine(p, QPoint(x, a.top() + 1), QPoint(x, a.bottom() - 1));
        const QStringList words{QStringLiteral("Effective"), QStringLiteral("Length")};
        int top = DimensionY(plan) + 4;
        p.setPen(Qt::black);
        for (const QString& word : words) {
            p.drawText(QPoint(band.center().x() - metrics.horizontalAdvance(word) / 2, top + metrics.ascent()), word);
            top += metrics.height();
        }
    }

    // The dimension lines between neighbouring wheels, with their extension
    // lines down from the wheels.
    const int dimensionY = DimensionY(plan);
    p.setPen(QPen(Qt::black, 1));
    for (int i = 0; i < 4; ++i) p.drawLine(plan.wheelX[i], plan.wheelY + 6, plan.wheelX[i], dimensionY + 4);
    for (int i = 0; i < 3; ++i)
        DimensionLine(p, QPoint(plan.wheelX[i] + 1, dimensionY), QPoint(plan.wheelX[i + 1] - 1, dimensionY));

    // The leaders, rising to the right to the lower edge of each load box:
    // 7 pixels in from its left end, or 10 pixels right of a wheel that the
    // box stands over.
    for (int i = 0; i < 4; ++i) {
        const QRect box = LoadBox(plan, i);
        p.setPen(QPen(Qt::black, 1));
        p.drawLine(QPoint(plan.wheelX[i], plan.wheelY),
                   QPoint(std::max(box.left() + 7, plan.wheelX[i] + 10), box.bottom()));
    }
    for (int i = 0; i < 4; ++i) WheelSymbol(p, QPoint(plan.wheelX[i], plan.wheelY));

    // The legend, below the left part.
    const int legendLeft = 16;
    const int legendTop = 196;
    WheelSymbol(p, QPoint(legendLeft + 7, legendTop + 6));
    p.setPen(Qt::black);
    p.drawText(QPoint(legendLeft + 22, legendTop + 6 + metrics.ascent() / 2), QStringLiteral("Applied Wheel Load"));
    const QRect square(legendLeft + 1, legendTop + 20, 13, 13);
    p.fillRect(square, Qt::white);
    Hatch(p, square);
    p.setPen(Qt::black);
    p.drawText(QPoint(legendLeft + 22, square.center().y() + metrics.ascent() / 2),
               QStringLiteral("Affected Area of the Pipe"));
    p.end();
    return ToPalette(image);
}

// A black double-headed arrow across a 32 x 32 icon, vertical or horizontal.
QImage DrawArrowIcon(bool vertical)
{
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, false);
    if (vertical) {
        p.fillRect(QRect(15, 7, 2, 18), Qt::black);
        const QPoint up[] = {{16, 1}, {10, 8}, {22, 8}};
        const QPoint down[] = {{16, 30}, {10, 23}, {22, 23}};
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        p.drawPolygon(up, 3);
        p.drawPolygon(down, 3);
    } else {
        p.fillRect(QRect(7, 15, 18, 2), Qt::black);
        const QPoint left[] = {{1, 16}, {8, 10}, {8, 22}};
        const QPoint right[] = {{30, 16}, {23, 10}, {23, 22}};
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        p.drawPolygon(left, 3);
        p.drawPolygon(right, 3);
    }
    p.end();
    return ToPalette(image);
}

// The arrows of the printed plan: two colours, black on white, an
// arrowhead at both ends; the vertical one 12 x 31, the horizontal 34 x 13.
QImage DrawPrintArrow(bool vertical)
{
    const QSize size = vertical ? QSize(12, 31) : QSize(34, 13);
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    if (vertical) {
        p.fillRect(QRect(5, 6, 2, 19), Qt::black);
        const QPoint up[] = {{5, 0}, {6, 0}, {11, 7}, {0, 7}};
        const QPoint down[] = {{5, 30}, {6, 30}, {11, 23}, {0, 23}};
        p.drawPolygon(up, 4);
        p.drawPolygon(down, 4);
    } else {
        p.fillRect(QRect(6, 5, 22, 3), Qt::black);
        const QPoint left[] = {{0, 6}, {7, 0}, {7, 12}};
        const QPoint right[] = {{33, 6}, {26, 0}, {26, 12}};
        p.drawPolygon(left, 3);
        p.drawPolygon(right, 3);
    }
    p.end();
    QImage mono = image.convertToFormat(QImage::Format_Mono, Qt::ThresholdDither);
    return mono;
}

}  // namespace

QList<std::pair<QString, QImage>> DrawAssets()
{
    const QColor grey(192, 192, 192);
    return {
        {QStringLiteral("sorvane_icon.png"), DrawIcon()},
        {QStringLiteral("splash.png"), DrawSplash()},
        {QStringLiteral("hand_left.png"), DrawHandLeft()},
        {QStringLiteral("hand_right.png"), DrawHandRight()},
        {QStringLiteral("plan_ns.png"), DrawPlan(NorthSouthPlan(), grey)},
        {QStringLiteral("plan_ew.png"), DrawPlan(EastWestPlan(), grey)},
        {QStringLiteral("plan_ns_print.png"), DrawPlan(NorthSouthPlan(), Qt::white)},
        {QStringLiteral("plan_ew_print.png"), DrawPlan(EastWestPlan(), Qt::white)},
        {QStringLiteral("arrow_ns.png"), DrawArrowIcon(true)},
        {QStringLiteral("arrow_ew.png"), DrawArrowIcon(false)},
        {QStringLiteral("arrow_ns_print.png"), DrawPrintArrow(true)},
        {QStringLiteral("arrow_ew_print.png"), DrawPrintArrow(false)},
    };
}
