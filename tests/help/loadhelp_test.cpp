#include <QLabel>
#include <QPushButton>
#include <QtTest>
#include <memory>

#include "help/frmCustom1_Help.h"
#include "help/frmDIDH_Help.h"
#include "help/frmDepthX_Help.h"
#include "help/frmELoadInfo_Help.h"
#include "help/frmELoadInfo_Help2.h"
#include "help/frmELoadInfo_Help3.h"
#include "help/frmEarthLdParms_Help.h"
#include "help/frmImpact_Help.h"
#include "help/frmLiveMenu_Help.h"
#include "help/frmLiveMenu_Help2.h"
#include "help/frmLiveMenu_Help3.h"
#include "help/frmLiveMenu_Help4.h"
#include "help/frmMu_Help.h"
#include "testkit.h"

namespace {
std::unique_ptr<HelpPage> MakePage(const QString& name)
{
    if (name == "frmEarthLdParms_Help") return std::make_unique<frmEarthLdParms_Help>();
    if (name == "frmELoadInfo_Help") return std::make_unique<frmELoadInfo_Help>();
    if (name == "frmELoadInfo_Help2") return std::make_unique<frmELoadInfo_Help2>();
    if (name == "frmELoadInfo_Help3") return std::make_unique<frmELoadInfo_Help3>();
    if (name == "frmMu_Help") return std::make_unique<frmMu_Help>();
    if (name == "frmDepthX_Help") return std::make_unique<frmDepthX_Help>();
    if (name == "frmDIDH_Help") return std::make_unique<frmDIDH_Help>();
    if (name == "frmLiveMenu_Help") return std::make_unique<frmLiveMenu_Help>();
    if (name == "frmLiveMenu_Help2") return std::make_unique<frmLiveMenu_Help2>();
    if (name == "frmLiveMenu_Help3") return std::make_unique<frmLiveMenu_Help3>();
    if (name == "frmLiveMenu_Help4") return std::make_unique<frmLiveMenu_Help4>();
    if (name == "frmImpact_Help") return std::make_unique<frmImpact_Help>();
    if (name == "frmCustom1_Help") return std::make_unique<frmCustom1_Help>();
    return nullptr;
}
}  // namespace

class LoadHelpTest : public QObject {
    Q_OBJECT
private slots:
    void shots_data();
    void shots();
};

void LoadHelpTest::shots_data()
{
    QTest::addColumn<QString>("name");
    for (const char* n : {"frmEarthLdParms_Help", "frmELoadInfo_Help", "frmELoadInfo_Help2", "frmELoadInfo_Help3",
                          "frmMu_Help", "frmDepthX_Help", "frmDIDH_Help", "frmLiveMenu_Help", "frmLiveMenu_Help2",
                          "frmLiveMenu_Help3", "frmLiveMenu_Help4", "frmImpact_Help", "frmCustom1_Help"})
        QTest::newRow(n) << QString(n);
}

void LoadHelpTest::shots()
{
    QFETCH(QString, name);
    auto page = MakePage(name);
    page->show();
    QVERIFY(QTest::qWaitForWindowExposed(page.get()));
    Shoot(page.get(), name + ".png");
    VerifyNoLabelClips(page.get());
}

QTEST_MAIN(LoadHelpTest)
#include "loadhelp_test.moc"
