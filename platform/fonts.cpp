#include "platform/fonts.h"

#include <QTextLayout>
#include <QTextOption>

QString InstalledFamily(const QString&) { return QStringLiteral("Liberation Sans"); }

QFont MakeFont(const QString& face, double points, bool bold)
{
    QFont font(InstalledFamily(face));
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

bool IsSymbolFace(const QString& face) { return face.compare(QStringLiteral("Symbol"), Qt::CaseInsensitive) == 0; }

QString SymbolText(const QString& text)
{
    // Letters a..z of the Symbol face, in order.
    static const QString lower = QStringLiteral("αβχδεφγηιϕκλμνοπθρστυϖωξψζ");
    static const QString upper = QStringLiteral("ΑΒΧΔΕΦΓΗΙϑΚΛΜΝΟΠΘΡΣΤΥςΩΞΨΖ");
    QString out = text;
    for (QChar& ch : out) {
        const char16_t u = ch.unicode();
        if (u >= 'a' && u <= 'z') ch = lower[u - 'a'];
        else if (u >= 'A' && u <= 'Z') ch = upper[u - 'A'];
    }
    return out;
}

// ---------------------------------------------------------------------------

namespace {

// Texts kept per font; a long report of ever new numbers starts the store
// afresh rather than growing it without end.
constexpr qsizetype kShapedTexts = 4096;
// Fonts kept per device; beyond them the one resolved first goes.
constexpr std::size_t kDeviceFonts = 16;

}  // namespace

DeviceFont::DeviceFont(const QString& face, double points, bool bold, QPaintDevice* device)
    : face_(face),
      points_(points),
      bold_(bold),
      device_(device),
      font_(MakeFont(face, points, bold), device),
      metrics_(font_, device),
      averageCharWidth_(metrics_.averageCharWidth()),
      height_(metrics_.height()),
      ascent_(metrics_.ascent())
{
}

bool DeviceFont::Is(const QString& face, double points, bool bold) const
{
    return points == points_ && bold == bold_ && face == face_;
}

const ShapedText& DeviceFont::Shaped(const QString& text)
{
    if (const auto it = shaped_.constFind(text); it != shaped_.constEnd()) return *it;
    if (shaped_.size() >= kShapedTexts) shaped_.clear();

    // Laid out as a painter lays out a text it draws at a point: left to
    // right on one line that never wraps.
    QTextLayout layout(text, font_, device_);
    QTextOption option;
    option.setTextDirection(Qt::LeftToRight);
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    ShapedText shaped;
    if (line.isValid()) {
        shaped.runs = line.glyphRuns();
        shaped.width = line.horizontalAdvance();
    }
    return *shaped_.insert(text, shaped);
}

QRectF DeviceFont::TightInk(const QString& text)
{
    if (const auto it = ink_.constFind(text); it != ink_.constEnd()) return *it;
    if (ink_.size() >= kShapedTexts) ink_.clear();
    return *ink_.insert(text, metrics_.tightBoundingRect(text));
}

DeviceFont& DeviceFonts::Get(const QString& face, double points, bool bold)
{
    for (const auto& font : fonts_)
        if (font->Is(face, points, bold)) return *font;
    if (fonts_.size() >= kDeviceFonts) fonts_.erase(fonts_.begin());
    fonts_.push_back(std::make_unique<DeviceFont>(face, points, bold, device_));
    return *fonts_.back();
}
