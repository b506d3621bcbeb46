// "Maximum Allowable Deflection, %": the dialog that sets MaxDeflection, with
// a live drawing of the pipe in its soil, deflected by the typed percentage.
//
//   opening          the box shows the stored limit with "0.0", selected
//   key release      (any key, in the box) the typed value is drawn when it
//                    lies in 0..99.9, otherwise refused
//   Continue         (also Enter and Esc) stores a value v <= 99.9 that shows
//                    above 0 with "0.0" and closes; anything else is refused
//   a refusal        the message, the stored limit back in the box, selected,
//                    and its drawing
//   paint            draws the box's value, or the stored limit while the box
//                    holds something out of range (pasted text)
//
// Nothing is stored before Continue: typing only changes the drawing.
#pragma once

#include <QString>

#include "platform/dialog.h"

class QLabel;
class QPaintEvent;
class QPainter;
class QPushButton;
class TextBox;

// The drawing's place for a deflection v (percent, 0..99.9), in twips of the
// client area. The pipe is the ellipse of equal perimeter (engine/ellipse.h)
// of the circle of radius R = 585 centred at (5875, 2115), resting on that
// circle's lowest point (y = 2700, give or take the half-twip step d).
struct DeflectedPipe {
    double a = 0;  // horizontal semi-axis
    double b = 0;  // vertical semi-axis
    double d = 0;  // 0.5 when the shift's fraction is at most 0.5, else 0
    // As the ellipse is drawn: centre, radius (the horizontal semi-axis) and
    // aspect b / a, each rounded to single precision.
    float centreX = 0;
    float centreY = 0;
    float radius = 0;
    float aspect = 1;
};
DeflectedPipe DeflectedPipeGeometry(float v);

// The value of a percentage box: the leading number of its text rounded to a
// float. A number beyond the range of a float ("1e39", "1e999") counts as an
// infinite one of its sign, so that it is refused as too large (or, negative,
// as too small) and never cast.
float TypedPercent(const QString& text);

class frmDeflLim : public Dialog {
    Q_OBJECT
public:
    // Opens on the stored limit (maxDeflection), which Continue writes.
    explicit frmDeflLim(float& maxDeflection, QWidget* parent = nullptr);

    // The deflection that the last paint drew; NaN before the first paint.
    float DrawnDeflection() const { return drawn_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Load();
    // The key rule: on every key released in the box.
    void KeyRule();
    void ContinueClick();
    // The message: above 99.9 it cannot be greater, else it must be greater than 0.
    void RejectDeflection(float v);
    // Asks for the drawing of the box's value (the paint rule draws it).
    void Redraw();
    void DrawDeflectedPipe(QPainter& painter, float v);

    float& MaxDeflection;
    float drawn_;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    TextBox* txtPARM6 = nullptr;
    QPushButton* btnContinue = nullptr;
};

// Row 6 of the main screen: shows the dialog modally over parent and returns
// the limit, which the caller stores. opener's Activate runs again after.
float ChooseDeflLimit(float& MaxDeflection, Activatable* opener, QWidget* parent);
