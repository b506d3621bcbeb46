// frmIowaMain, "Modified Iowa Formula": the main screen and the start-up form.
//
// Start() runs the start-up (Load): the window is placed, the options come
// from "Prefs.Dat" or their defaults, the design data gets its start values,
// the rows show them, and the disclaimer is shown before the screen ever is.
// From then on the screen stays until the program ends; every other screen
// opens modally over it with this screen as its opener, so RunActivate runs
// again whenever one of them closes.
//
// Rows 1 to 7 and C each run one row function; a click on the row's button
// and the row's key ("1".."7", "c", "C") both go through RowAction.
#pragma once

#include <QMainWindow>

#include "design/iowa.h"
#include "platform/form.h"

class QAction;
class QLabel;
class QMenu;
class QPushButton;

class frmIowaMain : public QMainWindow, public Activatable {
    Q_OBJECT
public:
    // The rows of the screen, by their number; RowCalc is row C.
    enum Row : int {
        RowLagFactor = 1,
        RowBeddingK = 2,
        RowPipeStiffness = 3,
        RowSoilModulus = 4,
        RowDisplayOptions = 5,
        RowDeflLimit = 6,
        RowExternalLoads = 7,
        RowCalc = 8,
    };

    explicit frmIowaMain(IOWA& d, QWidget* parent = nullptr);
    ~frmIowaMain() override;

    // The start-up: Load, then the screen is shown and activated. False when
    // the user left the program at the disclaimer; the screen was never shown.
    bool Start();

    // The load event: everything of the start-up before the screen is shown,
    // the disclaimer last. False when the user chose Exit on the disclaimer.
    bool Load();

    // Activate: Print Results is enabled exactly while a diameter exists.
    void RunActivate() override;

    // A click on a row's button, or the row's key. After rows 1 to 7 the
    // focus goes to btnCalcIowa; row C leaves it where it is.
    void RowAction(int row);

    // The value texts of the rows, as the row dialogs rewrite them.
    void ShowLagFactor(int decimals);  // "0.00" at start-up, "0.000" after row 1
    void ShowBeddingK();
    void ShowPipeStiffness();  // value and unit
    void ShowSoilModulus();    // value and unit
    void ShowLoadsChoice();
    void ShowMaxDeflection();
    // The check mark of New Page For Each Table, from NewPagePerTable.
    void ShowNewPageMark();

    // The controls, by their names.
    QLabel* lblIowaMainTitle1;
    QLabel* lblIowaMainFooter1;
    QLabel* lblIowaMainFooter2;
    QPushButton* btnPARM1;
    QPushButton* btnPARM2;
    QPushButton* btnPARM3;
    QPushButton* btnPARM4;
    QPushButton* btnPARM5;
    QPushButton* btnPARM6;
    QPushButton* btnEarthLdParms;
    QPushButton* btnCalcIowa;
    QLabel* lblDescOfPARM1;
    QLabel* lblDescOfPARM2;
    QLabel* lblDescOfPARM3;
    QLabel* lblDescOfPARM4;
    QLabel* lblDescOfPARM5;
    QLabel* lblDescOfPARM6;
    QLabel* lblDescOfEarthLdParms;
    QLabel* lblDescOfCalcIowa;
    QLabel* lblPARM1;
    QLabel* lblPARM2;
    QLabel* lblPARM3;
    QLabel* lblPARM4;
    QLabel* lblPARM5;
    QLabel* lblPARM6;
    QLabel* lblUnitsOfPARM3;
    QLabel* lblUnitsOfPARM4;
    QLabel* lblUnitsOfPARM6;

    QMenu* mnuFilE;
    QAction* mnuFilSave;
    QAction* mnuHyp1;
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
    // The row functions, one a row; each opens its row's dialog and shows
    // what it changed.
    virtual void LagFactorRow();
    virtual void BeddingKRow();
    virtual void PipeStiffnessRow();
    virtual void SoilModulusRow();
    virtual void DisplayOptionsRow();
    virtual void DeflLimitRow();
    virtual void ExternalLoadsRow();
    virtual void CalculateRow();

    // F1, on key release: the screen's help page.
    virtual void ShowHelp();
    // File > Exit and the close box: the program ends at once, nothing saved.
    virtual void EndProgram();

    void closeEvent(QCloseEvent* event) override;

private:
    void BuildRows();
    void BuildMenus();
    bool KeyDown(QKeyEvent* event);
    void NewPageToggle();

    IOWA& d_;
};
