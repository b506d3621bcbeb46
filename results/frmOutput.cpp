#include "results/frmOutput.h"

#include <QApplication>
#include <QLabel>
#include <QPalette>
#include <QPushButton>

#include "platform/controls.h"
#include "platform/textout.h"
#include "platform/twips.h"
#include "results/report.h"

namespace {

const QString kDesignedReturnCaption = QStringLiteral("&Return To Program");

// The caption set for the next opening, empty for the designed one.
QString& NextReturnCaption()
{
    static QString caption;
    return caption;
}

// The system colours by name: the window colour and the window-text colour.
QColor WindowColor() { return QApplication::palette().color(QPalette::Base); }
QColor WindowTextColor() { return QApplication::palette().color(QPalette::Text); }

constexpr int kButtonTop = 6240;
constexpr int kButtonHeight = 495;

// The buttons stand in one line at the foot; Enter presses the one that has
// the focus, as on any dialog.
QPushButton* MakeFootButton(QWidget* parent, const char* name, const QString& caption, int left, int width)
{
    ButtonStyle style;
    style.autoDefault = true;
    return MakeButton(parent, QString::fromLatin1(name), caption, left, kButtonTop, width, kButtonHeight, style);
}

}  // namespace

// Placed at the top left corner, 640 x 480, whatever it was before. F1 does
// nothing here.
ResultScreen::ResultScreen(IOWA& d, QWidget* parent, const QString& name, const QString& caption, ResultTable table)
    : Dialog(name, caption, 9600, 7200, nullptr, parent), d_(d), table_(table)
{
    FillBackground(WindowColor());
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, WindowTextColor());
    setPalette(colours);
    move(0, 0);

    // The surface first, so that the buttons stand on top of it.
    surface_ = new TextSurface(this, TwipsToPixels(9600), TwipsToPixels(7200), WindowColor());
    surface_->move(0, 0);
    ScreenTextOut& out = surface_->Out();
    // A column is as wide as a figure of the screen's face. The numbers of a
    // column then end at the same pixel whatever their count of digits, and
    // six diameter columns fit the 640 pixels, which they would not at the
    // face's average character width (wider letters than the face the
    // columns were laid out for).
    out.SetColumnSample(QStringLiteral("0123456789."));
    out.SetFontName(QStringLiteral("MS Sans Serif"));
    out.SetFontSize(8.25);
    out.SetFontBold(true);
    out.SetForeColor(WindowTextColor());

    btnPrint = MakeFootButton(this, "btnPrint", QStringLiteral("&Print Output"), 100, 1335);
    btnReturn = MakeFootButton(this, "btnReturn", kDesignedReturnCaption, 1560, 2055);
    btnShow = MakeFootButton(this, "btnShow", QStringLiteral("Show &Next Page"), 3740, 1575);
    btnShow->hide();
    SetDefaultButton(btnShow);
    SetCancelButton(btnReturn);

    connect(btnShow, &QPushButton::clicked, this, [this] { DrawPage(); });
    connect(btnPrint, &QPushButton::clicked, this, &ResultScreen::PrintClicked);
    connect(btnReturn, &QPushButton::clicked, this, &ResultScreen::ReturnClicked);
}

TextOut& ResultScreen::Out() { return surface_->Out(); }

void ResultScreen::DrawPage() { ShowResultPage(d_, Out(), *this, table_); }

void ResultScreen::MoreRowsFollow()
{
    btnShow->show();
    btnShow->setFocus();
}

void ResultScreen::TableEnds() { btnShow->hide(); }

void ResultScreen::PrintClicked()
{
    PrintResults(d_, this);
    btnReturn->setFocus();
}

void ResultScreen::ReturnClicked()
{
    TextOut& out = Out();
    out.SetCurrentX(0);
    out.SetCurrentY(0);
    d_.PageFlag = 0;
    ResetPaging();
    btnShow->hide();
    out.Cls();
    CloseForm();
}

// ---------------------------------------------------------------------------

frmOutput::frmOutput(IOWA& d, QWidget* parent)
    : ResultScreen(d, parent, QStringLiteral("frmOutput"), QStringLiteral("Calculated Deflections"),
                   ResultTable::Deflections)
{
    QString& next = NextReturnCaption();
    btnReturn->setText(next.isEmpty() ? kDesignedReturnCaption : next);
    next.clear();

    LabelStyle red;
    red.align = Qt::AlignLeft | Qt::AlignTop;
    red.wordWrap = true;
    red.color = QColor(255, 0, 0);
    red.fill = WindowColor();
    lblOverDeflect =
        MakeLabel(this, QStringLiteral("lblOverDeflect"),
                  QStringLiteral("Values in RED show that the Calculated Deflection exceeds the Allowable Deflection"),
                  5500, 6280, 3855, 375, red);
    lblOverDeflect->hide();
}

void frmOutput::ResetPaging()
{
    d_.DeflPageDepth = d_.DepthIn[1];
    lblOverDeflect->hide();
}

void frmOutput::DeflectionAtLimit() { lblOverDeflect->show(); }

void ShowDeflections(IOWA& d, Activatable* opener, QWidget* parent)
{
    frmOutput form(d, parent);
    ShowModal(&form, opener);
}

void SetOutputReturnCaption(const QString& caption) { NextReturnCaption() = caption; }
