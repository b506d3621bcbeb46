// The deflection result screen "Calculated Deflections", and the layout and
// paging that it shares with the external-load screen (frmOutput2).
//
//   Activate / "Show &Next Page" --> clear, heading block, one page of rows
//   "&Print Output"              --> PrintResults, focus to the return button
//   "&Return To Program" / Esc   --> PageFlag 0, page depth back to the first
//                                    depth, clear, close
//
// A page draws every cell anew through the engine; nothing is kept between
// pages.
#pragma once

#include <QString>

#include "design/iowa.h"
#include "platform/dialog.h"
#include "results/resulttables.h"

class QLabel;
class QPushButton;
class TextOut;
class TextSurface;

// A result screen: a 640 x 480 drawing surface at the top left of the screen
// with its three buttons standing on it.
class ResultScreen : public Dialog, protected ResultPageEvents {
    Q_OBJECT
public:
    QPushButton* btnPrint = nullptr;
    QPushButton* btnReturn = nullptr;
    QPushButton* btnShow = nullptr;

    // What the screen draws on.
    TextOut& Out();
    TextSurface* Surface() const { return surface_; }

protected:
    ResultScreen(IOWA& d, QWidget* parent, const QString& name, const QString& caption, ResultTable table);

    // Draws the first page when the screen is shown.
    void Activate() override { DrawPage(); }

    // Back to the first depth, for the next opening.
    virtual void ResetPaging() = 0;

    void MoreRowsFollow() override;
    void TableEnds() override;

    IOWA& d_;

private:
    // Clears the drawing and draws the heading block and a page of rows.
    void DrawPage();
    void PrintClicked();
    void ReturnClicked();

    TextSurface* surface_ = nullptr;
    ResultTable table_;
};

class frmOutput : public ResultScreen {
    Q_OBJECT
public:
    frmOutput(IOWA& d, QWidget* parent);

    QLabel* lblOverDeflect = nullptr;

protected:
    void ResetPaging() override;
    void DeflectionAtLimit() override;
};

// Shows frmOutput modally over parent and returns when it has closed; opener's
// Activate runs again then.
void ShowDeflections(IOWA& d, Activatable* opener, QWidget* parent);

// The caption that btnReturn of the next frmOutput to open shows; an empty
// text gives the designed caption "&Return To Program". It is used by one
// opening only.
void SetOutputReturnCaption(const QString& caption);
