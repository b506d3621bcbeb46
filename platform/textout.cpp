/*
 * Lays out text at a moving position, in lines, columns and pages, and leaves the drawing to
 * derived classes: one records what was drawn, the other paints into an image that a widget shows.
 * Print and ColumnBar go through PrintItem, which settles the page, notes the row and then moves
 * the position right by the width the drawing call returned. A new page stays pending until
 * something is drawn on it. The rows noted on the current page let a bare y be turned back into a
 * line number.
 */
#include "platform/textout.h"

#include <QGlyphRun>
#include <QPainter>
#include <algorithm>
#include <cmath>

// The page break comes first, so that the sheet is changed and the row noted for the new y_. The
// y_ > 0 test lets an item taller than the page print at the top instead of leaving another page
// each time. x_ survives the break, so the item keeps its column.
template <typename Draw>
void TextOut::PrintItem(Draw draw)
{
    // An item whose line would run below the drawing area goes to a new page.
    if (y_ > 0 && y_ + LineHeight() > PageHeight()) NextPage();
    EjectIfPending();
    NoteRow();
    x_ += draw(x_, y_);
}

void TextOut::Print(const QString& text)
{
    if (text.isEmpty()) return;
    const QString shown = symbol_ ? SymbolText(text) : text;
    PrintItem([&](double x, double y) { return DrawText(x, y, shown); });
}

void TextOut::ColumnBar()
{
    static const QString bar = QStringLiteral("|");
    const QString shown = symbol_ ? SymbolText(bar) : bar;
    PrintItem([&](double x, double y) { return DrawColumnBar(x, y, shown); });
}

void TextOut::Tab(int column)
{
    // Columns count from 1. With an average width of 6, column 11 starts at 60: from x_ 48 the
    // position moves along the same line, from 72 it goes to 60 on the next one. The margin keeps
    // rounding in summed widths from ending a line.
    const double target = (column - 1) * AverageCharWidth();
    if (x_ > target + 1e-9) EndLine();
    x_ = target;
}

void TextOut::EndLine()
{
    x_ = 0;
    y_ += LineHeight();
    ++line_;
    // A line end whose next line would run below the drawing area moves on to
    // the top of a new page.
    if (y_ + LineHeight() > PageHeight()) NextPage();
    NoteRow();
}

void TextOut::NextPage()
{
    ++page_;
    // Must precede StartPage, which takes y_ as the page's first row.
    y_ = 0;
    StartPage();
    ejectPending_ = true;
}

void TextOut::EjectIfPending()
{
    // The sheet is changed only when something is drawn on the new page, so a
    // document that ends with a line end leaves no empty sheet behind.
    if (!ejectPending_) return;
    ejectPending_ = false;
    BeginNewPage();
}

void TextOut::SetCurrentY(double y)
{
    y_ = y;
    line_ = LineAt(y);
}

void TextOut::StartPage()
{
    line_ = 0;
    rows_.assign(1, Row{y_, 0});
}

namespace {
constexpr double kSameRow = 1e-6;  // pixels
}

void TextOut::NoteRow()
{
    // rows_ stays sorted by y with no two rows within the tolerance, and LineAt's search needs
    // that order. A row met again keeps its first number.
    const auto at =
        std::lower_bound(rows_.begin(), rows_.end(), y_ - kSameRow, [](const Row& row, double y) { return row.y < y; });
    if (at != rows_.end() && std::fabs(at->y - y_) <= kSameRow) return;
    rows_.insert(at, Row{y_, line_});
}

int TextOut::LineAt(double y) const
{
    const auto above =
        std::upper_bound(rows_.begin(), rows_.end(), y + kSameRow, [](double v, const Row& row) { return v < row.y; });
    if (above == rows_.begin()) return 0;
    const Row& row = *(above - 1);
    const double height = LineHeight();
    double between = height > 0 ? std::floor((y - row.y) / height + kSameRow) : 0;
    if (!(between > 0)) between = 0;  // also for a position that is not a number
    // The cap keeps the cast within int for a very distant y.
    return row.line + static_cast<int>(std::min(between, 1e6));
}

void TextOut::SetFontName(const QString& face)
{
    face_ = face;
    symbol_ = IsSymbolFace(face);
    FontChanged();
}

void TextOut::SetFontSize(double points)
{
    points_ = points;
    FontChanged();
}

void TextOut::SetFontBold(bool bold)
{
    bold_ = bold;
    FontChanged();
}

void TextOut::Line(double x1, double y1, double x2, double y2)
{
    // A line carries out a pending sheet change but never breaks the page itself.
    EjectIfPending();
    DrawLine(x1, y1, x2, y2);
    x_ = x2;
    SetCurrentY(y2);
}

bool TextOut::EndDoc()
{
    ejectPending_ = false;
    page_ = 1;
    x_ = 0;
    y_ = 0;
    StartPage();
    return true;
}

void TextOut::Cls()
{
    // Unlike EndDoc, this leaves the page number as it is.
    ejectPending_ = false;
    x_ = 0;
    y_ = 0;
    StartPage();
}

// ---------------------------------------------------------------------------

RecordingTextOut::RecordingTextOut(double scaleWidth, double pageHeight)
    : scaleWidth_(scaleWidth), pageHeight_(pageHeight)
{
}

double RecordingTextOut::AverageCharWidth() const { return FontSize() * 0.75; }
double RecordingTextOut::LineHeight() const { return FontSize() * 1.5; }
double RecordingTextOut::TextWidth(const QString& text) const { return text.size() * AverageCharWidth(); }

double RecordingTextOut::DrawText(double x, double y, const QString& text)
{
    Item item;
    item.page = Page();
    item.line = line_;
    // Inverse of Tab: at 10 points a character is 7.5 wide, so x 30 gives column 5.
    item.column = static_cast<int>(std::lround(x / AverageCharWidth())) + 1;
    item.x = x;
    item.y = y;
    item.text = text;
    item.face = FontName();
    item.points = FontSize();
    item.bold = FontBold();
    item.color = ForeColor();
    items.push_back(item);
    return TextWidth(text);
}

double RecordingTextOut::DrawColumnBar(double x, double y, const QString& bar)
{
    const double width = DrawText(x, y, bar);
    items.back().bar = true;
    return width;
}

void RecordingTextOut::DrawLine(double x1, double y1, double x2, double y2)
{
    lines.push_back(LineItem{Page(), x1, y1, x2, y2, DrawWidth()});
}

void RecordingTextOut::BeginNewPage() { ++sheetsStarted; }

bool RecordingTextOut::EndDoc()
{
    ++documentsEnded;
    return TextOut::EndDoc();
}

void RecordingTextOut::Cls()
{
    ++clears;
    items.clear();
    lines.clear();
    TextOut::Cls();
}

QString RecordingTextOut::LineText(int page, int line) const
{
    QString out;
    // Joins the pieces in drawing order, not by x; gaps left by Tab do not show.
    for (const Item& item : items)
        if (item.page == page && item.line == line) out += item.text;
    return out;
}

const RecordingTextOut::Item* RecordingTextOut::Find(const QString& text) const
{
    // The first exact match wins. The pointer leads into items, so it must not be kept past Cls.
    for (const Item& item : items)
        if (item.text == text) return &item;
    return nullptr;
}

// ---------------------------------------------------------------------------

ScreenTextOut::ScreenTextOut(int width, int height, const QColor& background)
    : image_(width, height, QImage::Format_ARGB32_Premultiplied), background_(background)
{
    image_.fill(background_);
    FontChanged();
}

const QImage& ScreenTextOut::Image() const
{
    // Painting ends before the image is read; the next drawing call begins it again through
    // Painter(). Since that resets the painter's state, each drawing method sets its own pen.
    if (painter_.isActive()) painter_.end();
    return image_;
}

void ScreenTextOut::SetColumnSample(const QString& sample)
{
    columnSample_ = sample;
    FontChanged();
}

void ScreenTextOut::FontChanged()
{
    font_ = &fonts_.Get(FontName(), FontSize(), FontBold());
    // A sample 62 pixels wide with 10 characters gives columns of 6.2; an empty one would divide
    // by zero.
    columnWidth_ =
        columnSample_.isEmpty() ? font_->AverageCharWidth() : font_->Width(columnSample_) / columnSample_.size();
    // Whole pixels, so that the rows of a table stand evenly apart.
    lineHeight_ = std::ceil(font_->Height());
}

QPainter& ScreenTextOut::Painter()
{
    if (!painter_.isActive()) painter_.begin(&image_);
    return painter_;
}

void ScreenTextOut::Drawn()
{
    if (Changed) Changed();
}

void ScreenTextOut::Cls()
{
    if (painter_.isActive()) painter_.end();
    image_.fill(background_);
    TextOut::Cls();
    Drawn();
}

double ScreenTextOut::DrawText(double x, double y, const QString& text)
{
    const ShapedText& shaped = font_->Shaped(text);
    QPainter& painter = Painter();
    painter.setPen(ForeColor());
    for (const QGlyphRun& run : shaped.runs) painter.drawGlyphRun(QPointF(x, y), run);
    Drawn();
    return shaped.width;
}

double ScreenTextOut::DrawColumnBar(double x, double y, const QString& bar)
{
    // The stroke of the mark, drawn the whole height of the line, and the
    // mark itself over it.
    const QRectF ink = font_->TightInk(bar);
    // Filling the full line height makes the bars of successive lines meet as one rule.
    Painter().fillRect(QRectF(x + ink.left(), y, ink.width(), LineHeight()), ForeColor());
    return DrawText(x, y, bar);
}

void ScreenTextOut::DrawLine(double x1, double y1, double x2, double y2)
{
    QPainter& painter = Painter();
    painter.setPen(QPen(ForeColor(), DrawWidth()));
    painter.drawLine(QPointF(x1, y1), QPointF(x2, y2));
    Drawn();
}

TextSurface::TextSurface(QWidget* parent, int width, int height, const QColor& background)
    : QWidget(parent), out_(width, height, background)
{
    setObjectName(QStringLiteral("TextSurface"));
    setFixedSize(width, height);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // update() only schedules a repaint, so many drawing calls in a row can share one.
    out_.Changed = [this] { update(); };
}

void TextSurface::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(0, 0, out_.Image());
}
