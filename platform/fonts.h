// The faces the screens and the report name, mapped to installed ones.
//
// "MS Sans Serif" and "Arial" become Liberation Sans, a face with Arial's
// metrics. "Symbol" is the face in which the letters k and m show as the Greek
// kappa and mu: we draw the Greek letters themselves from the same Unicode face.
#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QHash>
#include <QList>
#include <QRawFont>
#include <QRectF>
#include <QString>
#include <array>
#include <iterator>
#include <memory>
#include <vector>

class QPaintDevice;

// The installed family that stands in for a named face.
QString InstalledFamily(const QString& face);

// A font for a named face, size in points and boldness.
QFont MakeFont(const QString& face, double points, bool bold);

// The font of the forms: "MS Sans Serif" 8.25, bold unless told otherwise
// (the help pages and the menu bars have it regular).
QFont FormFont(bool bold = true);

// True for the "Symbol" face.
bool IsSymbolFace(const QString& face);

// The text as it shows in the "Symbol" face: Latin letters become the Greek
// letters of that face ("km" gives "κμ"); everything else is left alone.
QString SymbolText(const QString& text);

// A text shaped in a font: its glyphs, placed from the top left corner of
// its line (the baseline lies one ascent lower), and its width, the advance
// to where the next text begins.
struct ShapedText {
    QList<QGlyphRun> runs;
    double width = 0;
};

// A named face, size and boldness resolved once for one paint device, with
// the measures that text output asks for again and again. A text is shaped
// once, the first time it is measured or drawn, and kept: the same text is
// then measured and drawn without shaping it again.
class DeviceFont {
public:
    DeviceFont(const QString& face, double points, bool bold, QPaintDevice* device);

    bool Is(const QString& face, double points, bool bold) const;

    double AverageCharWidth() const { return averageCharWidth_; }
    double Height() const { return height_; }

    const ShapedText& Shaped(const QString& text);
    double Width(const QString& text) { return Shaped(text).width; }
    // The ink of a text, from its left edge and its baseline.
    QRectF TightInk(const QString& text);

private:
    // Texts of the characters below, up to kMostComposed of them, are
    // composed from the shapes of their characters where that gives what
    // the shaper would (Compose).
    static constexpr char16_t kComposable[] = u"0123456789.- %";
    static constexpr int kPieces = static_cast<int>(std::size(kComposable)) - 1;
    static constexpr int kMostComposed = 32;
    enum Usable : signed char { Unknown, Yes, No };
    struct Piece {
        Usable state = Unknown;
        quint32 glyph = 0;
        double advance = 0;
        double baseline = 0;
    };
    bool Compose(const QString& text, ShapedText* shaped);
    bool PieceUsable(int i);
    bool PairUsable(int first, int second);

    QString face_;
    double points_;
    bool bold_;
    QPaintDevice* device_;
    QFont font_;
    QFontMetricsF metrics_;
    double averageCharWidth_;
    double height_;
    QHash<QString, ShapedText> shaped_;
    QHash<QString, QRectF> ink_;
    QRawFont pieceFont_;
    std::array<Piece, kPieces> pieces_;
    std::array<Usable, kPieces * kPieces> pairs_{};
};

// The fonts drawn with on one paint device, each resolved on its first use.
class DeviceFonts {
public:
    explicit DeviceFonts(QPaintDevice* device) : device_(device) {}

    DeviceFont& Get(const QString& face, double points, bool bold);

private:
    QPaintDevice* device_;
    std::vector<std::unique_ptr<DeviceFont>> fonts_;
};
