#include "help/frmIowaMain_Help.h"

#include <QLabel>
#include <QPushButton>

#include "help/helptexts.h"

namespace {
constexpr int kWidth = 7365;
constexpr int kHeight = 6600;
constexpr int kHeadLeft = 240;
constexpr int kTextLeft = 480;
constexpr int kTextWidth = kWidth - kTextLeft - 240;
}  // namespace

frmIowaMain_Help::frmIowaMain_Help(QWidget* parent)
    : HelpPage(QStringLiteral("frmIowaMain_Help"), QStringLiteral("MODIFIED IOWA FORMULA - HELP"), kWidth, kHeight,
               parent)
{
    QLabel* item = Heading(QStringLiteral("Program Instructions:"), kHeadLeft, 240, kWidth - 480);
    for (const QString& line : {QStringLiteral("To change a parameter, CLICK ON or TYPE the number of that parameter."),
                                QStringLiteral("To begin calculating, CLICK ON or TYPE the letter C."),
                                QStringLiteral("The pull-down menu offers other program operations.")})
        item = Body(line, kTextLeft, Below(item, 60), kTextWidth);

    item = Heading(QString::fromUtf8(IowaFormulaText::Title), kHeadLeft, Below(item, 240), kWidth - 480);
    item = Body(QString::fromUtf8(IowaFormulaText::Intro), kTextLeft, Below(item, 60), kTextWidth);

    Fraction* formula = AddFraction(IowaFormulaText::Lhs, IowaFormulaText::Numerator, IowaFormulaText::Denominator,
                                    kTextLeft, Below(item, 180));
    formula->move((width() - formula->width()) / 2, formula->y());

    item = Body(QStringLiteral("Where:"), kTextLeft, Below(formula, 180), 1200);
    const int listLeft = 960;
    QLabel* firstOfLower = nullptr;
    int row = 0;
    for (const char* term : IowaFormulaText::Terms) {
        const QString line = QString::fromUtf8(term);
        item = Body(line, listLeft, Below(item, row == 0 ? 60 : 30), 3600);
        if (++row == 4) firstOfLower = item;
    }
    // The button at the right, beside the lower part of the list.
    ReturnButton(QStringLiteral("Return to Program"), kWidth - 240 - 1935, firstOfLower->y() * 15, 1935, 495);

    Body(ReportReference(QString::fromUtf8(IowaFormulaText::ReferenceWords)), kTextLeft, Below(item, 240), kTextWidth);
}

void ShowIowaMainHelp(Activatable* opener, QWidget* parent) { ShowHelpPage<frmIowaMain_Help>(opener, parent); }
