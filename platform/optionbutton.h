// An option button whose Click is raised whenever it becomes the selected one,
// by the user or from code (Select). A click on the option already in force
// raises nothing.
//
// Tab enters a group of options (the option buttons of one parent) at its
// selected option, or at its first while none is selected: the other options
// of the group are no Tab stops, though a click or an arrow key still reaches
// them as the form sets them to.
#pragma once

#include <QRadioButton>

class OptionButton : public QRadioButton {
    Q_OBJECT
public:
    explicit OptionButton(const QString& caption, QWidget* parent = nullptr);

    // Selects the option from code; its Click runs as a user's click would.
    void Select();

signals:
    void Click();

private:
    // Makes the selected option of this button's group its one Tab stop.
    void UpdateGroupTabStops();
    void SetTabStop(bool on);

    Qt::FocusPolicy ownPolicy_ = Qt::StrongFocus;  // the policy the form gave
    bool tabStopRemoved_ = false;
};
