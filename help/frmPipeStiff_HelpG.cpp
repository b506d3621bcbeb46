#include "help/frmPipeStiff_HelpG.h"

#include <QLabel>

#include "help/helptexts.h"

frmPipeStiff_HelpG::frmPipeStiff_HelpG(QWidget* parent)
    : HelpPage(QStringLiteral("frmPipeStiff_HelpG"), QStringLiteral("Glossary"), 4155, 3585, parent)
{
    using namespace PipeStiffnessText;
    constexpr int left = 240;
    constexpr int width = 4155 - 2 * left;
    QLabel* item = Heading(QString::fromUtf8(Title), left, 240, width);
    item = Body(QString::fromUtf8(Definition), left, Below(item, 120), width);
    Body(ReportReference(QString::fromUtf8(ReferenceWords)), left, Below(item, 120), width);
    FootReturnButton(QStringLiteral("Return to Glossary"), 1935, 375);
}
