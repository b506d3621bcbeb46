/*
 * Builds the page on wheel loads and effective length, in one layout that serves two uses. The
 * public constructor supplies the name and captions for the live load menu's help, while the
 * protected one does all the layout and lets a derived page supply its own. Items are stacked from
 * the top, and the return button follows the last paragraph.
 */
#include "help/frmLiveMenu_Help3.h"

#include <QLabel>

#include "help/frmLiveMenu_Help2.h"

// Only delegates, so a change to the layout below reaches the derived glossary page as well.
frmLiveMenu_Help3::frmLiveMenu_Help3(QWidget* parent)
    : frmLiveMenu_Help3(QStringLiteral("frmLiveMenu_Help3"), QStringLiteral("Live Load Menu - HELP (page 2)"),
                        QStringLiteral("Return To Program"), parent)
{
}

// Size and text are fixed here; a derived page can vary only the object name, the window caption
// and the return button's caption.
frmLiveMenu_Help3::frmLiveMenu_Help3(const QString& name, const QString& caption, const QString& returnCaption,
                                     QWidget* parent)
    : HelpPage(name, caption, 8445, 6405, parent)
{
    constexpr int width = 8445;
    constexpr int margin = 240;
    constexpr int indent = 480;
    constexpr int text = width - 2 * margin;
    // Body text is 7965 - 480 + 240 = 7725 wide, from 480 to 8205, which leaves the 240 margin on
    // the right. The quoted definition further down starts at 960 and is 960 narrower, so it ends
    // at 7725, set in by 480 on each side.
    constexpr int body = text - indent + margin;

    // The blank before the colon is the program's own: keep it.
    QLabel* item = Heading(QStringLiteral("Information on Wheel Load / Effective Length :"), margin, 180, text);

    item = Heading(QStringLiteral("Wheel Loads:"), margin, Below(item, 180), text);
    // The figures depend on one another: 80% of 40,000 is 32,000, halved to 16,000 per wheel, and
    // the remaining 8,000 is halved to 4,000. Change one and the others must follow.
    item = Body(QStringLiteral("The standard H20 live load simulates a 20 ton truck.  Of the truck's 40,000 pound "
                               "load, 80% goes to the rear axle and 20% to the front axle, and the two axles are 14 "
                               "feet apart.  The 32,000 pound rear axle load is divided evenly into two 16,000 pound "
                               "wheel loads 6 feet apart; the 8,000 pound front axle load is divided into two 4,000 "
                               "pound wheel loads 6 feet apart."),
                indent, Below(item, 60), body);
    item = Body(QStringLiteral("For more information, please see Section 3.7 of AASHTO's Standard Specifications for "
                               "Highway Bridges."),
                indent, Below(item, 120), body);

    item = Heading(QStringLiteral("Effective Length:"), margin, Below(item, 240), text);
    // The double blank is the program's own: keep it.
    item = Body(QStringLiteral("The Single Wheel  and 2 Trucks Passing loads assume an Effective Length of 3 feet."),
                indent, Below(item, 60), body);
    // Manual brings its own quotation marks and ends without a blank, so the blanks around it come
    // from the strings on either side.
    item = Body(QStringLiteral("On page 189 of ") + QString::fromUtf8(LiveLoadText::Manual) +
                    QStringLiteral(" the Effective Length is defined as:"),
                indent, Below(item, 120), body);
    // The manual's definition, set in from both sides.
    item = Body(QStringLiteral("The length over which the average load from surface traffic wheels produces nearly "
                               "the same stress in the sewer pipe wall as does the actual wheel load, whose intensity "
                               "varies from point to point."),
                indent + 480, Below(item, 120), body - 960);
    item = Body(QStringLiteral("The manual recommends an Effective Length of 3 feet for sewer pipe longer than 3 feet, "
                               "and the actual length of the pipe for pipe shorter than 3 feet.  For more "
                               "information, please refer to the ASCE / WPCF Manual."),
                indent, Below(item, 120), body);

    // Centred at (8445 - 1815) / 2 = 3315 and placed 300 below the text, not at a fixed height.
    // Longer text pushes the button down while the page stays 6405 high, so check that it still
    // fits after adding wording.
    ReturnButton(returnCaption, (width - 1815) / 2, Below(item, 300), 1815, 375);
}

// Uses the public constructor's version of the page, with the menu help's captions.
void ShowWheelLoadHelp(HelpPage* page1) { ShowNextPage<frmLiveMenu_Help3>(page1); }
