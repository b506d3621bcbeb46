#include "help/frmPipeStiff_HelpG.h"

#include <QLabel>

#include "help/helptexts.h"

frmPipeStiff_HelpG::frmPipeStiff_HelpG(QWidget* parent)
    : HelpPage(QStringLiteral("frmPipeStiff_HelpG"), QStringLiteral("Glossary"), 4155, 3585, parent)
{
    using namespace HelpText;
    constexpr int left = 240;
    constexpr int width = 4155 - 2 * left;
    QLabel* heading = Heading(PipeStiff::Heading, left, 240, width);
    QLabel* body = Body(PipeStiff::Body, left, Below(heading, 120), width);
    Body(PipeStiff::Reference, left, Below(body, 120), width);
    ReturnButton(QStringLiteral("Return to Glossary"), 1110, 3585 - 615, 1935, 375);
}
