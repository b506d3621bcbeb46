// The page on wheel loads and the effective length, a page 2 of the live load
// menu's help. The glossary shows the same page under a name and caption of
// its own.
#pragma once

#include "help/helppage.h"

class frmLiveMenu_Help3 : public HelpPage {
    Q_OBJECT
public:
    explicit frmLiveMenu_Help3(QWidget* parent = nullptr);

protected:
    // The same page under another name, caption and return caption.
    frmLiveMenu_Help3(const QString& name, const QString& caption, const QString& returnCaption, QWidget* parent);
};

// "Wheel Load / Effective Length": the page over page1; when it has closed,
// page1 closes too.
void ShowWheelLoadHelp(HelpPage* page1);
