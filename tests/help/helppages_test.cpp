// The table of pages: every page type finds its own row, and no row hides
// another of the same name.
#include <QPushButton>
#include <QSet>
#include <QtTest>
#include <memory>

#include "help/helppages.h"
#include "testkit.h"

namespace {

// Every page type, with the form name it should have.
struct TypedPage {
    const char* name;
    std::unique_ptr<HelpPage> (*make)();
};

template <class Page>
std::unique_ptr<HelpPage> Make()
{
    return std::make_unique<Page>();
}

const TypedPage TypedPages[] = {
    {"frmIowaMain_Help", Make<frmIowaMain_Help>},
    {"frmLagFact_Help", Make<frmLagFact_Help>},
    {"frmBedConst_Help", Make<frmBedConst_Help>},
    {"frmPipeStiff_Help", Make<frmPipeStiff_Help>},
    {"frmSoilMod_Help", Make<frmSoilMod_Help>},
    {"frmDefLim_Help", Make<frmDefLim_Help>},
    {"frmEarthLd_Help", Make<frmEarthLd_Help>},
    {"frmEarthLdParms_Help", Make<frmEarthLdParms_Help>},
    {"frmELoadInfo_Help", Make<frmELoadInfo_Help>},
    {"frmMu_Help", Make<frmMu_Help>},
    {"frmDepthX_Help", Make<frmDepthX_Help>},
    {"frmDIDH_Help", Make<frmDIDH_Help>},
    {"frmLiveMenu_Help", Make<frmLiveMenu_Help>},
    {"frmImpact_Help", Make<frmImpact_Help>},
    {"frmCustom1_Help", Make<frmCustom1_Help>},
    {"frmELoadInfo_Help2", Make<frmELoadInfo_Help2>},
    {"frmELoadInfo_Help3", Make<frmELoadInfo_Help3>},
    {"frmLiveMenu_Help2", Make<frmLiveMenu_Help2>},
    {"frmLiveMenu_Help3", Make<frmLiveMenu_Help3>},
    {"frmLiveMenu_Help4", Make<frmLiveMenu_Help4>},
    {"frmDefLim_HelpG", Make<frmDefLim_HelpG>},
    {"frmELoadInfo_Help2G", Make<frmELoadInfo_Help2G>},
    {"frmELoadInfo_Help3G", Make<frmELoadInfo_Help3G>},
    {"frmImpact_HelpG", Make<frmImpact_HelpG>},
    {"frmIowaMain_HelpG", Make<frmIowaMain_HelpG>},
    {"frmLagFact_HelpG", Make<frmLagFact_HelpG>},
    {"frmLiveMenu_Help2G", Make<frmLiveMenu_Help2G>},
    {"frmLiveMenu_Help3G", Make<frmLiveMenu_Help3G>},
    {"frmMu_HelpG", Make<frmMu_HelpG>},
    {"frmPipeStiff_HelpG", Make<frmPipeStiff_HelpG>},
    {"frmSoilMod_HelpG", Make<frmSoilMod_HelpG>},
};

}  // namespace

class HelpPagesTableTest : public QObject {
    Q_OBJECT
private slots:
    void everyRowOnce();
    void everyTypeItsRow_data();
    void everyTypeItsRow();
};

// One row a page: a second row of a name would never be found.
void HelpPagesTableTest::everyRowOnce()
{
    QSet<QString> names;
    int rows = 0;
    for (const std::span<const HelpPageForm> part : {MainScreenHelpPages(), LoadHelpPages(), DefinitionPages()})
        for (const HelpPageForm& form : part) {
            ++rows;
            QVERIFY2(!names.contains(form.name), form.name);
            names.insert(form.name);
        }
    QCOMPARE(rows, int(std::size(TypedPages)));
    QCOMPARE(FindHelpPage("frmNone_Help"), nullptr);
}

void HelpPagesTableTest::everyTypeItsRow_data()
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < int(std::size(TypedPages)); ++i) QTest::newRow(TypedPages[i].name) << i;
}

// A page type is made from the row of its name: the name, caption, size and
// button caption of the row.
void HelpPagesTableTest::everyTypeItsRow()
{
    QFETCH(int, index);
    const TypedPage& typed = TypedPages[index];
    const HelpPageForm* form = FindHelpPage(typed.name);
    QVERIFY(form);
    const std::unique_ptr<HelpPage> page = typed.make();
    QCOMPARE(page->objectName(), QString(typed.name));
    QCOMPARE(page->windowTitle(), QString::fromUtf8(form->caption));
    QCOMPARE(page->size(), QSize(form->width / 15, form->height / 15));
    QVERIFY(page->btnReturn);
    QCOMPARE(page->btnReturn->text(), QString::fromUtf8(form->returnCaption));
}

QTEST_MAIN(HelpPagesTableTest)
#include "helppages_test.moc"
