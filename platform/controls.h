// Control factories: every control of a form is made here, named by its
// objectName and placed by its twips. Controls take the font of the form they
// sit on, so a form sets its font once, before it makes its controls; a label
// or button that differs from its form says so in its style.
#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <Qt>
#include <optional>

class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QWidget;
class OptionButton;
class TextBox;

// How a label differs from a plain one-line caption in the form's font.
struct LabelStyle {
    Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter;
    bool wordWrap = false;
    bool underline = false;
    // A face of its own in place of the form's.
    std::optional<QFont> font;
    // A background of its own; none leaves the form's showing through.
    std::optional<QColor> fill;
    // Text colour (window text) of its own.
    std::optional<QColor> color;
};

// A label with its caption, left-aligned and centred vertically unless its
// style says otherwise. The caption is plain text.
QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& caption, int left, int top, int width,
                  int height, const LabelStyle& style);
QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& caption, int left, int top, int width,
                  int height, Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter);

// How a command button differs from a plain one.
struct ButtonStyle {
    // Enter presses the button while it has the focus (a dialog's buttons
    // do so unless told otherwise; a plain button leaves Enter to the
    // default button).
    bool autoDefault = false;
    std::optional<QFont> font;
};

// A command button; an "&" in the caption marks its access key.
QPushButton* MakeButton(QWidget* parent, const QString& name, const QString& caption, int left, int top, int width,
                        int height, const ButtonStyle& style = {});

// A text box that selects its text on getting the focus.
TextBox* MakeTextBox(QWidget* parent, const QString& name, int left, int top, int width, int height,
                     Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter);

// An option button. Option buttons with the same parent form one group.
OptionButton* MakeOption(QWidget* parent, const QString& name, const QString& caption, int left, int top, int width,
                         int height);

// A frame with its caption (none for an empty one); its controls are made
// with the frame as their parent, placed in twips from its top left corner.
QGroupBox* MakeFrame(QWidget* parent, const QString& name, const QString& caption, int left, int top, int width,
                     int height);

// A black horizontal rule, pixels thick, at left and top, width long in twips.
QFrame* MakeRule(QWidget* parent, const QString& name, int left, int top, int width, int pixels);
