#include "platform/fonts.h"

#include <QTextLayout>
#include <QTextOption>
#include <algorithm>
#include <iterator>

QString InstalledFamily(const QString&) { return QStringLiteral("Liberation Sans"); }

QFont MakeFont(const QString& face, double points, bool bold)
{
    QFont font(InstalledFamily(face));
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

QFont FormFont(bool bold) { return MakeFont(QStringLiteral("MS Sans Serif"), 8.25, bold); }

bool IsSymbolFace(const QString& face) { return face.compare(QStringLiteral("Symbol"), Qt::CaseInsensitive) == 0; }

QString SymbolText(const QString& text)
{
    // Letters a..z of the Symbol face, in order.
    static const QString lower = QStringLiteral("αβχδεφγηιϕκλμνοπθρστυϖωξψζ");
    static const QString upper = QStringLiteral("ΑΒΧΔΕΦΓΗΙϑΚΛΜΝΟΠΘΡΣΤΥςΩΞΨΖ");
    QString out = text;
    for (QChar& ch : out) {
        const char16_t u = ch.unicode();
        // 'm' is 12 letters after 'a', so it takes lower[12], μ; the range checks keep the index
        // within the 26 entries.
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
      height_(metrics_.height())
{
}

bool DeviceFont::Is(const QString& face, double points, bool bold) const
{
    return points == points_ && bold == bold_ && face == face_;
}

namespace {

// Laid out as a painter lays out a text it draws at a point: left to right on
// one line that never wraps.
ShapedText ShapeText(const QString& text, const QFont& font, QPaintDevice* device)
{
    QTextLayout layout(text, font, device);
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
    return shaped;
}

}  // namespace

const ShapedText& DeviceFont::Shaped(const QString& text)
{
    if (const auto it = shaped_.constFind(text); it != shaped_.constEnd()) return *it;
    if (shaped_.size() >= kShapedTexts) shaped_.clear();
    ShapedText shaped;
    if (!Compose(text, &shaped)) shaped = ShapeText(text, font_, device_);
    return *shaped_.insert(text, shaped);
}

// A number of the tables is nearly always a text never shown before. Its
// characters are few, and where the font shapes each of them alone and each
// pair of them as the two apart (no kerning, no ligature), the shaper would
// put the same glyphs at the same places as the characters' own shapes set
// side by side: the number is composed so, without shaping it. A character
// or a pair that the font shapes otherwise sends the text to the shaper.
bool DeviceFont::Compose(const QString& text, ShapedText* shaped)
{
    std::array<int, kMostComposed> at{};
    if (text.size() > kMostComposed) return false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const auto piece = std::find(std::begin(kComposable), std::end(kComposable) - 1, text[i].unicode());
        at[i] = static_cast<int>(piece - std::begin(kComposable));
        if (at[i] == kPieces || !PieceUsable(at[i])) return false;
        if (i > 0 && !PairUsable(at[i - 1], at[i])) return false;
    }
    QList<quint32> glyphs;
    QList<QPointF> positions;
    glyphs.reserve(text.size());
    positions.reserve(text.size());
    double x = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const Piece& piece = pieces_[at[i]];
        glyphs.push_back(piece.glyph);
        positions.push_back(QPointF(x, piece.baseline));
        x += piece.advance;
    }
    QGlyphRun run;
    run.setRawFont(pieceFont_);
    run.setGlyphIndexes(glyphs);
    run.setPositions(positions);
    shaped->runs = {run};
    shaped->width = x;
    return true;
}

bool DeviceFont::PieceUsable(int i)
{
    Piece& piece = pieces_[i];
    if (piece.state == Unknown) {
        // One glyph at the start of its line, from the font of the others.
        const ShapedText alone = ShapeText(QString(QChar(kComposable[i])), font_, device_);
        const QGlyphRun run = alone.runs.size() == 1 ? alone.runs[0] : QGlyphRun();
        const bool usable = run.glyphIndexes().size() == 1 && run.positions()[0].x() == 0 &&
                            (!pieceFont_.isValid() || run.rawFont() == pieceFont_);
        piece.state = usable ? Yes : No;
        if (usable) {
            pieceFont_ = run.rawFont();
            piece.glyph = run.glyphIndexes()[0];
            piece.baseline = run.positions()[0].y();
            piece.advance = alone.width;
        }
    }
    return piece.state == Yes;
}

bool DeviceFont::PairUsable(int first, int second)
{
    Usable& pair = pairs_[first * kPieces + second];
    if (pair == Unknown) {
        const Piece& a = pieces_[first];
        const Piece& b = pieces_[second];
        const QChar chars[] = {QChar(kComposable[first]), QChar(kComposable[second])};
        const ShapedText both = ShapeText(QString(chars, 2), font_, device_);
        bool same = both.runs.size() == 1 && both.runs[0].rawFont() == pieceFont_ &&
                    both.runs[0].glyphIndexes() == QList<quint32>{a.glyph, b.glyph} &&
                    both.width == a.advance + b.advance;
        if (same) {
            // Exactly, not within a rounding error.
            const QList<QPointF> places = both.runs[0].positions();
            same = places[0].x() == 0 && places[0].y() == a.baseline && places[1].x() == a.advance &&
                   places[1].y() == b.baseline;
        }
        pair = same ? Yes : No;
    }
    return pair == Yes;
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
