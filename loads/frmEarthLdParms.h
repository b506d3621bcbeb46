// frmEarthLdParms, "External Load Menu": the second menu screen.
//
// Row 7 of the main screen opens it through ShowExternalLoadMenu; it covers
// the main screen exactly and is modal over it. It keeps nothing of its own:
// every row shows the design data as it stands when the menu opens, and each
// parameter row opens the dialog that edits its value and shows the row again
// when that dialog has closed. The command rows: 7 back to the main screen,
// N new outside diameters, C calculate (ChooseDiameters and ShowResults).
//
// The texts of the rows come from free functions of the design data, which
// the dialogs that change the data use as well; the Show...Row methods put
// them on the screen, one method a group of rows.
#pragma once

#include <QString>
#include <functional>

#include "design/iowa.h"
#include "platform/form.h"

class QAction;
class QKeyEvent;
class QLabel;
class QMenu;
class QPushButton;

// A value label's text with the unit label's text beside it.
struct ValueAndUnit {
    QString value;
    QString unit;
};

// Row 1: LoadConditionName(OptLoadCondition), LoadUnitName(OptLoadUnits).
ValueAndUnit LoadConditionTexts(const IOWA& d);

// Row 2: the unit weight of the backfill in the unit shown, formed in single
// precision with the pattern "0", and UnitWtName(OptUnitWtUnits).
ValueAndUnit BackfillTexts(const IOWA& d);

// Row 3 and the live-load line under it.
struct LiveLoadTexts {
    QString yesNo;            // lblParam3: YesNoName(OptLiveLoad)
    QString description;      // lblDescOfParam3
    QString lineDescription;  // lblDescOfDLL
    QString lineValue;        // lblDLL
    QString lineUnit;         // lblUnitsOfDLL
};
// No live load: "Additional Live Load" and an empty line. A live load:
// "Additional Live Load (" + the type's name + ")", and a line reading
// "Static Live Load" or "Moving Live Load" by OptLoadMotion. The standard
// loadings (H20, E80, Airport) always move and show no value; Single Wheel,
// 2 Trucks Passing and Custom show wheel 1's load in the wheel unit, divided in
// double precision, pattern "0".
LiveLoadTexts LiveLoadRowTexts(const IOWA& d);

// Rows 4 and 5: DiamUnitName(OptDiamUnits), DepthUnitName(OptDepthUnits).
QString DiamUnitsText(const IOWA& d);
QString DepthUnitsText(const IOWA& d);

// Row 6: DepthDisp(1..3), each with the pattern "0.00", joined by " / ", and
// the depth unit.
ValueAndUnit DepthRangeTexts(const IOWA& d);

class frmEarthLdParms;

// The commands that belong to the screen that opens the menu; an empty one
// does nothing.
struct ExternalLoadMenuCommands {
    std::function<void(QWidget* owner)> savePreferences;  // File > Save Preferences
    std::function<void()> endProgram;                     // File > Exit
    std::function<void()> newPageChanged;                 // the New Page mark is to be shown again
    // Rows 4 and 5: the display options dialog over the menu; the menu then
    // rewrites its rows 4, 5 and 6.
    std::function<void(frmEarthLdParms& menu)> displayOptions;
};

class frmEarthLdParms : public Form {
    Q_OBJECT
public:
    // The rows of the screen, top to bottom.
    enum Row : int {
        RowLoadCondition = 1,
        RowBackfill = 2,
        RowLiveLoad = 3,
        RowDiamUnits = 4,
        RowDepthUnits = 5,
        RowDepthRange = 6,
        RowIowaParms = 7,
        RowNewDiameters = 8,  // " N"
        RowCalc = 9,          // "C"
    };

    // Creates the menu and fills it from d (its Load). It registers itself as
    // the External Load Menu that leaving the diameters dialog for the main
    // screen closes.
    frmEarthLdParms(IOWA& d, ExternalLoadMenuCommands commands, QWidget* parent = nullptr);

    // A click on a row's button, or the row's key. After rows 1 to 6 and 7
    // and N the focus is on btnCalcIowa; row C leaves it where it is.
    void RowAction(int row);

    // The rows as the design data stands now.
    void ShowLoadConditionRow();  // row 1
    void ShowBackfillRow();       // row 2
    void ShowLiveLoadRows();      // row 3 and the live-load line
    void ShowUnitRows();          // rows 4 and 5
    void ShowDepthRow();          // row 6, value and unit
    // The check mark of New Page For Each Table, from NewPagePerTable.
    void ShowNewPageMark();

    // The controls, by their names.
    QLabel* Label1;
    QLabel* Label3;
    QLabel* Label4;
    QPushButton* btnParam1;
    QPushButton* btnNParam2;
    QPushButton* btnParam3;
    QPushButton* btnParam4;
    QPushButton* btnParam5;
    QPushButton* btnXH;
    QPushButton* btnIowaParms;
    QPushButton* btnNewDiameters;
    QPushButton* btnCalcIowa;
    QLabel* lblDescOfParam1;
    QLabel* lblDescOfNParam2;
    QLabel* lblDescOfParam3;
    QLabel* lblDescOfDLL;
    QLabel* lblDescOfParam4;
    QLabel* lblDescOfParam5;
    QLabel* lblDescOfXH;
    QLabel* lblDescOfIowaParms;
    QLabel* lblDescOfNewDiameters;
    QLabel* lblDescOfCalcIowa;
    QLabel* lblParam1;
    QLabel* lblNParam2;
    QLabel* lblParam3;
    QLabel* lblDLL;
    QLabel* lblParam4;
    QLabel* lblParam5;
    QLabel* lblXH;
    QLabel* lblUnitsOfParam1;
    QLabel* lblUnitsOfNParam2;
    QLabel* lblUnitsOfDLL;
    QLabel* lblUnitsOfXH;

    QMenu* mnuFile;
    QAction* mnuFilSave;
    QAction* mnuFilHyp1;
    QAction* mnuFilPrint;
    QAction* mnuFilNew;
    QAction* mnuFilHyp2;
    QAction* mnuFilExit;
    QMenu* mnuHelp;
    QAction* mnuHelCont;
    QAction* mnuHelGloss;
    QAction* mnuHelHyp;
    QAction* mnuHelAbout;

protected:
    // Print Results is enabled exactly while a diameter exists.
    void Activate() override;
    bool KeyDown(QKeyEvent* event) override;
    // F1: the screen's help page.
    void ShowHelp() override;

private:
    void BuildRows(QWidget* client);
    void BuildMenus();
    void Load();
    void NewPageToggle();
    void FocusCalc();

    // Each opens its row's dialog and returns once it has closed.
    virtual void LoadConditionDialog();
    virtual void BackfillDialog();
    virtual void LiveLoadDialog();
    virtual void DisplayOptionsDialog();  // rows 4 and 5
    virtual void DepthRangeDialog();

    IOWA& d_;
    ExternalLoadMenuCommands commands_;
};

// Row 7 of the main screen: a new External Load Menu, filled from d, modal
// over parent; returns once it has closed (by its row 7, or by leaving the
// diameters dialog for the main screen). opener's Activate runs again then.
void ShowExternalLoadMenu(IOWA& d, const ExternalLoadMenuCommands& commands, Activatable* opener, QWidget* parent);
