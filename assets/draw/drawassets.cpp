// Draws the program's own pictures into the assets folder:
//
//   sorvane_icon.png  32 x 32, 16 colours: a pipe in cross-section (a white
//                     circle in a grey square) bedded in hatched soil.
//   splash.png        564 x 445: the start-up picture behind the disclaimer.
//   hand_left.png     30 x 20: a small white hand with its index finger
//                     pointing left, at the boxes beside it.
//   hand_right.png    30 x 20: a small hand pointing right, at the entry box
//                     of the bedding constant's own value.
//
// Build the target sorvane_draw_assets and run it offscreen:
//   QT_QPA_PLATFORM=offscreen build/assets/sorvane_draw_assets assets/
// The drawing is deterministic; the same build draws the same bytes.
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRandomGenerator>
#include <QTextStream>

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

    // Transparent stays transparent; every other pixel takes its palette colour.
    QImage indexed(32, 32, QImage::Format_Indexed8);
    QList<QRgb> table = IconPalette();
    table.append(qRgba(0, 0, 0, 0));
    indexed.setColorTable(table);
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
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

}  // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const QDir out(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));
    QTextStream err(stderr);
    const QString icon = out.filePath(QStringLiteral("sorvane_icon.png"));
    const QString splash = out.filePath(QStringLiteral("splash.png"));
    if (!DrawIcon().save(icon, "PNG")) {
        err << "cannot write " << icon << "\n";
        return 1;
    }
    if (!DrawSplash().save(splash, "PNG")) {
        err << "cannot write " << splash << "\n";
        return 1;
    }
    const QString hand = out.filePath(QStringLiteral("hand_left.png"));
    if (!DrawHandLeft().save(hand, "PNG")) {
        err << "cannot write " << hand << "\n";
        return 1;
    }
    const QString handRight = out.filePath(QStringLiteral("hand_right.png"));
    if (!DrawHandRight().save(handRight, "PNG")) {
        err << "cannot write " << handRight << "\n";
        return 1;
    }
    return 0;
}
