/*
 * Passes three strings to the inherited protected constructor, which builds the entire layout.
 */
#include "help/frmLiveMenu_Help2G.h"

frmLiveMenu_Help2G::frmLiveMenu_Help2G(QWidget* parent)
    : frmLiveMenu_Help2(QStringLiteral("frmLiveMenu_Help2G"), QStringLiteral("Glossary"),
                        QStringLiteral("Return To Glossary"), parent)
{
}
