// Text output at columns, one interface for the result screens, the printer
// and the tests.
//
// Items are printed one after another at the print position, without
// separators. Tab(n) puts the print position n - 1 average character widths
// of the current font right of the left edge, or at column n of the next line
// when the print position already lies right of it. EndLine moves to the left
// edge of the next line, one line height of the current font lower. Drawing a
// line leaves the print position at the line's end point. Coordinates are
// pixels of the output device, measured from the top left of its drawing area.
//
// A backend with pages (the printer) starts a new page when a text would run
// below the printable area, and when a line end leaves no room for the next
// line: the print position goes to the top of the new page and the page
// number rises by one. The sheet itself changes only once something is drawn
// there.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QWidget>
#include <functional>
#include <limits>
#include <vector>

#include "platform/fonts.h"

class TextOut {
public:
    virtual ~TextOut() = default;

    double CurrentX() const { return x_; }
    double CurrentY() const { return y_; }
    void SetCurrentX(double x) { x_ = x; }
    // Moves the print position up or down; the line it stands on follows
    // (back on a line it has stood on before, when it returns there).
    void SetCurrentY(double y);

    // Prints text at the print position, which moves to the end of the text.
    void Print(const QString& text);
    // Prints a column bar of a table at the print position: the mark "|",
    // whose stroke fills the whole height of its line on a backend that can
    // draw it so, so that the bars of lines below one another join into one
    // rule. The print position moves on as after the text "|".
    void ColumnBar();
    // Moves the print position to character column n (counted from 1).
    void Tab(int column);
    // Ends the current line.
    void EndLine();

    void SetFontName(const QString& face);
    QString FontName() const { return face_; }
    void SetFontSize(double points);
    double FontSize() const { return points_; }
    void SetFontBold(bool bold);
    bool FontBold() const { return bold_; }
    void SetForeColor(const QColor& color) { color_ = color; }
    QColor ForeColor() const { return color_; }

    void SetDrawWidth(int pixels) { drawWidth_ = pixels; }
    int DrawWidth() const { return drawWidth_; }
    // Draws a line from (x1, y1) to (x2, y2); the print position ends at (x2, y2).
    void Line(double x1, double y1, double x2, double y2);

    // Page number of the current document (1 on its first page).
    int Page() const { return page_; }
    // Ends the document: it is handed on, and the next output begins a new one
    // whose page number starts at 1.
    virtual bool EndDoc();

    // Width of the drawing area (the printable width on paper).
    virtual double ScaleWidth() const = 0;
    // Height of one page's drawing area; unbounded on a screen.
    virtual double PageHeight() const { return std::numeric_limits<double>::infinity(); }

    // Clears the drawing; the print position returns to the top left corner.
    virtual void Cls();

    // Average character width and line height of the current font.
    virtual double AverageCharWidth() const = 0;
    virtual double LineHeight() const = 0;
    virtual double TextWidth(const QString& text) const = 0;

protected:
    // Draw the text with its top left corner at (x, y), in the current font
    // and colour, and return its width (TextWidth). For the "Symbol" face the
    // text is already translated.
    virtual double DrawText(double x, double y, const QString& text) = 0;
    virtual void DrawLine(double x1, double y1, double x2, double y2) = 0;
    // Draw a column bar whose mark is bar (the text "|" as shown in the
    // current face) with the top left corner of its line at (x, y), and
    // return the mark's width.
    virtual double DrawColumnBar(double x, double y, const QString& bar) = 0;
    // A new page begins (the printer ejects the current one).
    virtual void BeginNewPage() {}
    // The face, size or boldness has changed: a backend resolves the font
    // and its measures here, once, for the output that follows.
    virtual void FontChanged() {}

    void ResetPageNumber() { page_ = 1; }

    // Line of the current page on which the print position stands (0 first).
    // It follows the print position: EndLine goes one line on, and a move of
    // CurrentY (or a drawn line) lands on the line whose top lies at or above
    // the new position, plus the whole line heights between.
    int line_ = 0;

private:
    // Prints at the print position through draw, moving past what it drew.
    template <typename Draw>
    void PrintItem(Draw draw);
    void StartPage();
    void NextPage();
    void EjectIfPending();
    void NoteRow();
    int LineAt(double y) const;

    // Tops of the lines of the current page that the print position has
    // stood on, with their numbers, in the order of their y.
    struct Row {
        double y;
        int line;
    };
    std::vector<Row> rows_{Row{0, 0}};

    double x_ = 0;
    double y_ = 0;
    QString face_ = QStringLiteral("MS Sans Serif");
    bool symbol_ = false;  // the "Symbol" face
    double points_ = 8.25;
    bool bold_ = false;
    QColor color_ = Qt::black;
    int drawWidth_ = 1;
    int page_ = 1;
    bool ejectPending_ = false;
};

// Keeps every item with its page, line, column, font and colour, for tests.
// Its font metrics are fixed: every character is 0.75 x the point size wide
// and a line is 1.5 x the point size high, so columns are exact.
class RecordingTextOut : public TextOut {
public:
    struct Item {
        int page = 1;
        int line = 0;    // line of its page, counted from 0
        int column = 1;  // character column where the item begins
        double x = 0, y = 0;
        QString text;  // as drawn (the "Symbol" face already translated)
        QString face;
        double points = 0;
        bool bold = false;
        QColor color;
        bool bar = false;  // a column bar (its text is the bar's mark)
    };
    struct LineItem {
        int page = 1;
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        int width = 1;
    };

    // A page height makes the recorder page like a printer.
    explicit RecordingTextOut(double scaleWidth = 640, double pageHeight = std::numeric_limits<double>::infinity());

    std::vector<Item> items;
    std::vector<LineItem> lines;
    int documentsEnded = 0;
    int clears = 0;
    int sheetsStarted = 0;  // new pages begun on the device (after the first)

    double ScaleWidth() const override { return scaleWidth_; }
    double PageHeight() const override { return pageHeight_; }
    double AverageCharWidth() const override;
    double LineHeight() const override;
    double TextWidth(const QString& text) const override;
    bool EndDoc() override;
    void Cls() override;

    // The texts of one line of a page joined as they stand, for reading.
    QString LineText(int page, int line) const;
    // The item whose text equals text (the first), or nullptr.
    const Item* Find(const QString& text) const;

protected:
    double DrawText(double x, double y, const QString& text) override;
    void DrawLine(double x1, double y1, double x2, double y2) override;
    double DrawColumnBar(double x, double y, const QString& bar) override;
    void BeginNewPage() override;

private:
    double scaleWidth_;
    double pageHeight_;
};

// Draws into an image that a TextSurface widget paints: what is drawn stays
// until the surface is cleared.
class ScreenTextOut : public TextOut {
public:
    ScreenTextOut(int width, int height, const QColor& background);

    // The drawing so far.
    const QImage& Image() const;
    QColor Background() const { return background_; }

    // Called after every change of the drawing (the surface repaints).
    std::function<void()> Changed;

    // The characters whose average advance is the width of a character
    // column; empty (the default) takes the average character width of the
    // current font.
    void SetColumnSample(const QString& sample);

    double ScaleWidth() const override { return image_.width(); }
    double AverageCharWidth() const override { return columnWidth_; }
    double LineHeight() const override { return lineHeight_; }
    double TextWidth(const QString& text) const override { return font_->Width(text); }
    void Cls() override;

protected:
    double DrawText(double x, double y, const QString& text) override;
    void DrawLine(double x1, double y1, double x2, double y2) override;
    double DrawColumnBar(double x, double y, const QString& bar) override;
    void FontChanged() override;

private:
    QPainter& Painter();
    void Drawn();

    QImage image_;
    QColor background_;
    QString columnSample_;
    DeviceFonts fonts_{&image_};
    DeviceFont* font_ = nullptr;  // the current font
    double columnWidth_ = 0;
    double lineHeight_ = 0;
    // Open while drawing goes on; it ends whenever the image is looked at.
    mutable QPainter painter_;
};

// A widget that shows a ScreenTextOut's drawing and repaints it as needed.
class TextSurface : public QWidget {
public:
    TextSurface(QWidget* parent, int width, int height, const QColor& background);
    ScreenTextOut& Out() { return out_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ScreenTextOut out_;
};
