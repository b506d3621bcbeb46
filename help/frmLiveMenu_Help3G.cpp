/*
 * Supplies glossary strings only; text and positions come from the inherited protected
 * constructor.
 */
#include "help/frmLiveMenu_Help3G.h"

frmLiveMenu_Help3G::frmLiveMenu_Help3G(QWidget* parent)
    : frmLiveMenu_Help3(QStringLiteral("frmLiveMenu_Help3G"), QStringLiteral("Glossary"),
                        QStringLiteral("Return To Glossary"), parent)
{
}
