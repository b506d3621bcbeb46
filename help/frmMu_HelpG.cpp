#include "help/frmMu_HelpG.h"

#include <QLabel>

#include "help/helptexts.h"

frmMu_HelpG::frmMu_HelpG(QWidget* parent)
    : HelpPage(QStringLiteral("frmMu_HelpG"), QStringLiteral("Glossary"), 4185, 4110, parent)
{
    using namespace HelpText;
    constexpr int left = 240;
    constexpr int width = 4185 - 2 * left;
    QLabel* heading = Heading(Mu::Heading, left, 240, width);
    Body(Mu::Body, left, Below(heading, 120), width);
    ReturnButton(QStringLiteral("Return To Glossary"), 1125, 4110 - 615, 1935, 375);
}
