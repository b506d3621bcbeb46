// An option button whose Click is raised whenever it becomes the selected one,
// by the user or from code (Select). A click on the option already in force
// raises nothing.
//
// The option buttons of one parent widget are a group: the options a form
// holds itself are one group, those inside each of its frames another. One
// option of a group is selected at a time, and a selection in one group never
// touches another.
//
// Tab enters a group at its selected option, or at its first while none is
// selected: the other options of the group are no Tab stops, whatever the user
// did before, though a click or an arrow key still reaches them as the form
// sets them to.
//
// The arrow keys move among the options of the group only. An arrow key that
// leaves a selected option selects the option it reaches just as a click on
// that option does: the focus lands on the option, then its Click runs, so a
// Click that moves the focus on has the last word.
#pragma once

#include <QList>
#include <QRadioButton>

class OptionButton : public QRadioButton {
    Q_OBJECT
public:
    explicit OptionButton(const QString& caption, QWidget* parent = nullptr);

    // Selects the option from code; its Click runs as a user's click would.
    void Select();

    // Clears the option, so that no option of its group is selected.
    void Clear();

signals:
    void Click();

protected:
    bool event(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Joins the group of the parent widget (made with the first option of it).
    void JoinParentGroup();
    QList<OptionButton*> GroupOptions() const;
    // The option of the group that an arrow key reaches from this one, or
    // nullptr.
    OptionButton* ReachedBy(int key) const;
    // Makes the selected option of this button's group its one Tab stop.
    void UpdateGroupTabStops();
    void SetTabStop(bool on);

    Qt::FocusPolicy ownPolicy_;  // the policy the form gave
    Qt::FocusPolicy setPolicy_;  // the policy set here last
};
