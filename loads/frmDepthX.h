// "Depth of Burial": the range of burial depths every result table runs
// over (start, end, increment), typed in the burial depth unit.
//
// The dialog keeps nothing of its own. Continue (also Enter and Esc, the
// only way out) refuses a value no float can hold, in box order, then stores
// DepthDisp and DepthIn for all three boxes and checks, on the inches:
// start at least 12 in, end not below the start, an increment above 0, and
// one large enough to move the last depth. The first failing check keeps the dialog open with
// the focus in its box; a refused range stays stored meanwhile.
#pragma once

#include <array>

#include "design/iowa.h"
#include "platform/dialog.h"

class QLabel;
class QPushButton;
class TextBox;
struct NumberBox;

class frmDepthX : public Dialog {
    Q_OBJECT
public:
    // Creates the dialog and fills it from d (the dialog's Load).
    explicit frmDepthX(IOWA& d, QWidget* parent = nullptr);

private:
    void Load();
    float Factor() const;
    NumberBox Depth(int k) const;  // box k = 1..3
    void ContinueClick();

    IOWA& d_;
    QLabel* lblDepthXTitle = nullptr;
    std::array<TextBox*, 4> txtXH{};  // 1..3
    QPushButton* btnContinue = nullptr;
};

// Shows the depth dialog modally over opener and returns when it has closed;
// the caller rewrites its own row.
void ChooseDepthRange(IOWA& d, Form* opener);
