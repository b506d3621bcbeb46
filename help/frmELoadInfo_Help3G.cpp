/*
 * Fills a LoadDefinitionTexts from TrenchLoadText, with Reference as its last text, and leaves the
 * page itself to LoadDefinitionPage.
 */
#include "help/frmELoadInfo_Help3G.h"

#include "help/frmELoadInfo_Help3.h"

namespace {

LoadDefinitionTexts Texts()
{
    using namespace TrenchLoadText;
    return {Title, Intro, Formula, Where, Terms, Reference};
}

}  // namespace

frmELoadInfo_Help3G::frmELoadInfo_Help3G(QWidget* parent)
    : LoadDefinitionPage(QStringLiteral("frmELoadInfo_Help3G"), 4695, 5760, Texts(), parent)
{
}
