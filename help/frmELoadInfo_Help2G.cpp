/*
 * Passes the PrismLoadText wording, gathered by Texts, and a window size to LoadDefinitionPage;
 * nothing is laid out here.
 */
#include "help/frmELoadInfo_Help2G.h"

#include "help/frmELoadInfo_Help2.h"

namespace {

LoadDefinitionTexts Texts()
{
    using namespace PrismLoadText;
    return {Title, Intro, Formula, Where, Terms, Closing};
}

}  // namespace

frmELoadInfo_Help2G::frmELoadInfo_Help2G(QWidget* parent)
    : LoadDefinitionPage(QStringLiteral("frmELoadInfo_Help2G"), 5370, 5595, Texts(), parent)
{
}
