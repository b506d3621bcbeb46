#include "help/frmLiveMenu_Help3G.h"

#include <QLabel>

#include "help/helptexts.h"

frmLiveMenu_Help3G::frmLiveMenu_Help3G(QWidget* parent)
    : HelpPage(QStringLiteral("frmLiveMenu_Help3G"), QStringLiteral("Glossary"), 8445, 6405, parent)
{
    using namespace HelpText;
    constexpr int left = 240;
    constexpr int width = 8445 - 2 * left;
    QLabel* last = Heading(WheelLoad::Heading, left, 240, width);
    last = Heading(WheelLoad::WheelHeading, left, Below(last, 120), width);
    last = Body(WheelLoad::Wheel, left, Below(last, 60), width);
    last = Body(WheelLoad::WheelReference, left, Below(last, 90), width);
    last = Heading(WheelLoad::LengthHeading, left, Below(last, 180), width);
    last = Body(WheelLoad::Length, left, Below(last, 60), width);
    last = Body(WheelLoad::DefinitionIntro, left, Below(last, 90), width);
    // The definition itself, indented.
    last = Body(WheelLoad::Definition, left + 480, Below(last, 60), width - 960);
    Body(WheelLoad::Recommendation, left, Below(last, 90), width);
    ReturnButton(QStringLiteral("Return To Glossary"), 3255, 6405 - 615, 1935, 375);
}
