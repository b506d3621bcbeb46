// The rows of a menu screen: a grey client area, a few instruction lines at
// its top, and a table of rows, each a square button with the row's key as its
// caption, a description beside it and, where the row has one, a value label
// (right-aligned) and a unit label (left-aligned). Both menu screens build
// theirs here from a table of their own and their own column places.
#pragma once

#include <QString>
#include <functional>
#include <initializer_list>
#include <span>

class QKeyEvent;
class QLabel;
class QPushButton;
class QWidget;

// The grey client area of a menu screen, named "client"; the screen puts it
// where its rows go.
QWidget* MakeMenuClient(QWidget* parent);

// The column places of a menu screen, in twips.
struct MenuColumns {
    int textLeft;  // the instruction lines
    int textWidth;
    int lineHeight;     // an instruction line's height
    int buttonLeft;     // the row buttons, square
    int buttonSize;     // also the height of a row's labels
    int descLeft;       // description labels
    int descWidth;      // a row with a value
    int longDescWidth;  // a row without one
    int valueLeft;      // value labels
    int valueWidth;
    int unitLeft;  // unit labels
    int unitWidth;
};

// An instruction line at the top of the client area.
struct MenuLine {
    QLabel** label;
    const char* name;
    const char* text;
    int top;
};

// A row of the table; a row without a value or a unit leaves those null.
// A value label wider than the column's reaches further left, valueLeft
// twips from the left, to the column's right edge.
struct MenuRow {
    int row;
    QPushButton** button;
    const char* buttonName;
    const char* caption;
    QLabel** desc;
    const char* descName;
    const char* descText;
    QLabel** value;
    const char* valueName;
    QLabel** unit;
    const char* unitName;
    int valueLeft = 0;  // 0: the column's
};

// Makes the lines and the rows on client, each row at rowTop(row). A click
// on a row's button runs onClick(row). Enter and Space press the row button
// that has the focus; none is the default button.
void BuildMenuRows(QWidget* client, const MenuColumns& columns, std::span<const MenuLine> lines,
                   std::span<const MenuRow> rows, const std::function<int(int row)>& rowTop,
                   const std::function<void(int row)>& onClick);

// Makes value a row's value label, in the value column of columns, beside
// the row's description and unit label (null for none): ShowRowValue then
// shows a long text whole. BuildMenuRows does so for the rows it makes.
void KeepValueColumn(QLabel* value, QLabel* desc, QLabel* unit, const MenuColumns& columns);

// Shows text in a row's value label. A text that fits the label keeps the
// column's place. A longer one is shown whole: the label grows to the left,
// as far as the end of the row's description; then to the right, its unit
// label moving along, as far as the right edge of the instruction lines; a
// text still too long for that breaks at its blanks onto lines of their own,
// centred on the row. Set the unit label's text first.
void ShowRowValue(QLabel* value, const QString& text);

// Tab order along the buttons as given; the first one takes the focus.
void SetMenuTabOrder(std::initializer_list<QWidget*> order);

// The row a key stands for on a menu screen, by the character it types (the
// keypad's digits too): "1" to "7" give rows 1 to 7, "c" or "C" calcRow, "n"
// or "N" newRow (0 where the screen has no row N). 0 for any other key and for
// keys held with Ctrl, Alt or Meta (Ctrl+N is New Page For Each Table).
int MenuRowOfKey(const QKeyEvent* event, int calcRow, int newRow = 0);
