#include "help/frmMu_HelpG.h"

#include <QLabel>

#include "help/frmMu_Help.h"

frmMu_HelpG::frmMu_HelpG(QWidget* parent)
    : HelpPage(QStringLiteral("frmMu_HelpG"), QStringLiteral("Glossary"), 4185, 4110, parent)
{
    using namespace KappaMuText;
    constexpr int left = 240;
    constexpr int width = 4185 - 2 * left;
    QLabel* item = Heading(QString::fromUtf8(Title), left, 240, width);
    Body(QString::fromUtf8(Paragraph), left, Below(item, 120), width);
    FootReturnButton(QStringLiteral("Return To Glossary"), 1935, 375);
}
