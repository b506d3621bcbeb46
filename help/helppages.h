// Every help page of the program, its pages 2 and the glossary's definition
// pages, by their form names.
//
// A page is data: a row (HelpPageForm, help/helppage.h) that gives its name,
// caption, outer size and the caption of its button, and the function that
// places its items. The rows stand beside those functions, by the screens the
// pages serve:
//
//  - help/iowapages.cpp: the main screen and its dialogs;
//  - help/loadpages.cpp: the External Load Menu and its dialogs, with their
//    pages 2 (two of which the glossary shows again under names of its own);
//  - help/definitionpages.cpp: the other definition pages of the glossary.
//
// The texts that several pages show are in help/helptexts.h.
#pragma once

#include <algorithm>
#include <cstddef>
#include <span>

#include "help/helppage.h"
#include "platform/dialog.h"  // HelpLauncher

// A form name as a template argument.
template <std::size_t N>
struct PageName {
    constexpr PageName(const char (&name)[N]) { std::copy_n(name, N, text); }
    char text[N];
};

// The row of a page by its form name; none for an unknown name.
const HelpPageForm* FindHelpPage(const char* name);
// The row of a page that exists.
const HelpPageForm& HelpPageNamed(const char* name);

// The page of a row, as a type of its own. It adds nothing to HelpPage, so it
// declares no Q_OBJECT: every page's meta-object is HelpPage's.
template <PageName Name>
class HelpPageOf : public HelpPage {
public:
    explicit HelpPageOf(QWidget* parent = nullptr) : HelpPage(HelpPageNamed(Name.text), parent) {}
};

// The pages that F1 opens, each on its screen.
using frmIowaMain_Help = HelpPageOf<"frmIowaMain_Help">;
using frmLagFact_Help = HelpPageOf<"frmLagFact_Help">;
using frmBedConst_Help = HelpPageOf<"frmBedConst_Help">;
using frmPipeStiff_Help = HelpPageOf<"frmPipeStiff_Help">;
using frmSoilMod_Help = HelpPageOf<"frmSoilMod_Help">;
using frmDefLim_Help = HelpPageOf<"frmDefLim_Help">;
using frmEarthLd_Help = HelpPageOf<"frmEarthLd_Help">;
using frmEarthLdParms_Help = HelpPageOf<"frmEarthLdParms_Help">;
using frmELoadInfo_Help = HelpPageOf<"frmELoadInfo_Help">;
using frmMu_Help = HelpPageOf<"frmMu_Help">;
using frmDepthX_Help = HelpPageOf<"frmDepthX_Help">;
using frmDIDH_Help = HelpPageOf<"frmDIDH_Help">;
using frmLiveMenu_Help = HelpPageOf<"frmLiveMenu_Help">;
using frmImpact_Help = HelpPageOf<"frmImpact_Help">;
using frmCustom1_Help = HelpPageOf<"frmCustom1_Help">;

// The pages 2, each reached by a button of the load condition or the live load
// menu's page.
using frmELoadInfo_Help2 = HelpPageOf<"frmELoadInfo_Help2">;
using frmELoadInfo_Help3 = HelpPageOf<"frmELoadInfo_Help3">;
using frmLiveMenu_Help2 = HelpPageOf<"frmLiveMenu_Help2">;
using frmLiveMenu_Help3 = HelpPageOf<"frmLiveMenu_Help3">;
using frmLiveMenu_Help4 = HelpPageOf<"frmLiveMenu_Help4">;

// The glossary's definition pages.
using frmDefLim_HelpG = HelpPageOf<"frmDefLim_HelpG">;
using frmELoadInfo_Help2G = HelpPageOf<"frmELoadInfo_Help2G">;
using frmELoadInfo_Help3G = HelpPageOf<"frmELoadInfo_Help3G">;
using frmImpact_HelpG = HelpPageOf<"frmImpact_HelpG">;
using frmIowaMain_HelpG = HelpPageOf<"frmIowaMain_HelpG">;
using frmLagFact_HelpG = HelpPageOf<"frmLagFact_HelpG">;
using frmLiveMenu_Help2G = HelpPageOf<"frmLiveMenu_Help2G">;
using frmLiveMenu_Help3G = HelpPageOf<"frmLiveMenu_Help3G">;
using frmMu_HelpG = HelpPageOf<"frmMu_HelpG">;
using frmPipeStiff_HelpG = HelpPageOf<"frmPipeStiff_HelpG">;
using frmSoilMod_HelpG = HelpPageOf<"frmSoilMod_HelpG">;

// F1 on a screen: its page, modal over parent; when the page has closed, the
// opener's Activate runs again (ShowHelpPage, help/helppage.h). Every F1
// launcher is this one function for its page (HelpLauncher).
inline constexpr HelpLauncher& ShowIowaMainHelp = ShowHelpPage<frmIowaMain_Help>;
inline constexpr HelpLauncher& ShowLagFactHelp = ShowHelpPage<frmLagFact_Help>;
inline constexpr HelpLauncher& ShowBedConstHelp = ShowHelpPage<frmBedConst_Help>;
inline constexpr HelpLauncher& ShowPipeStiffHelp = ShowHelpPage<frmPipeStiff_Help>;
inline constexpr HelpLauncher& ShowSoilModHelp = ShowHelpPage<frmSoilMod_Help>;
inline constexpr HelpLauncher& ShowDefLimHelp = ShowHelpPage<frmDefLim_Help>;
inline constexpr HelpLauncher& ShowEarthLdHelp = ShowHelpPage<frmEarthLd_Help>;
inline constexpr HelpLauncher& ShowEarthLdParmsHelp = ShowHelpPage<frmEarthLdParms_Help>;
inline constexpr HelpLauncher& ShowELoadInfoHelp = ShowHelpPage<frmELoadInfo_Help>;
inline constexpr HelpLauncher& ShowMuHelp = ShowHelpPage<frmMu_Help>;
inline constexpr HelpLauncher& ShowDepthXHelp = ShowHelpPage<frmDepthX_Help>;
inline constexpr HelpLauncher& ShowDIDHHelp = ShowHelpPage<frmDIDH_Help>;
inline constexpr HelpLauncher& ShowLiveMenuHelp = ShowHelpPage<frmLiveMenu_Help>;
inline constexpr HelpLauncher& ShowImpactFactorHelp = ShowHelpPage<frmImpact_Help>;
inline constexpr HelpLauncher& ShowCustom1Help = ShowHelpPage<frmCustom1_Help>;

// A button of a page 1: its page 2 over page1; when it has closed, page1
// closes too (ShowNextPage, help/helppage.h).
using PageTwoLauncher = void(HelpPage* page1);
inline constexpr PageTwoLauncher& ShowPrismHelp = ShowNextPage<frmELoadInfo_Help2>;
inline constexpr PageTwoLauncher& ShowTrenchHelp = ShowNextPage<frmELoadInfo_Help3>;
inline constexpr PageTwoLauncher& ShowLoadTypesHelp = ShowNextPage<frmLiveMenu_Help2>;
inline constexpr PageTwoLauncher& ShowWheelLoadHelp = ShowNextPage<frmLiveMenu_Help3>;
inline constexpr PageTwoLauncher& ShowImpactHelp = ShowNextPage<frmLiveMenu_Help4>;

// The rows of the pages, by the file that places their items.
std::span<const HelpPageForm> MainScreenHelpPages();
std::span<const HelpPageForm> LoadHelpPages();
std::span<const HelpPageForm> DefinitionPages();
