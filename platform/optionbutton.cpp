/*
 * Turns a radio button's toggled signal into Click and keeps its group to one Tab stop. Each
 * toggle, on or off, recomputes the stops of the auto-exclusive siblings before Click is emitted.
 */
#include "platform/optionbutton.h"

#include <QList>
#include <algorithm>

OptionButton::OptionButton(const QString& caption, QWidget* parent) : QRadioButton(caption, parent)
{
    connect(this, &QRadioButton::toggled, this, [this](bool on) {
        UpdateGroupTabStops();
        if (on) emit Click();
    });
}

void OptionButton::Select() { setChecked(true); }

void OptionButton::SetTabStop(bool on)
{
    // A repeated request returns here; otherwise a second removal would save the already reduced
    // policy as the form's own.
    if (on == !tabStopRemoved_) return;
    if (on) {
        setFocusPolicy(ownPolicy_);
        tabStopRemoved_ = false;
    } else {
        // The policy the form set last is the one to give back.
        ownPolicy_ = focusPolicy();
        // StrongFocus is 11 and TabFocus is 1, so 10 remains, which still includes ClickFocus.
        setFocusPolicy(static_cast<Qt::FocusPolicy>(ownPolicy_ & ~Qt::TabFocus));
        tabStopRemoved_ = true;
    }
}

void OptionButton::UpdateGroupTabStops()
{
    QWidget* parent = parentWidget();
    if (!parent || !autoExclusive()) return;
    QList<OptionButton*> group;
    for (QObject* child : parent->children()) {
        auto* option = qobject_cast<OptionButton*>(child);
        if (option && option->autoExclusive()) group << option;
    }
    const bool anySelected = std::any_of(group.begin(), group.end(), [](OptionButton* o) { return o->isChecked(); });
    for (OptionButton* option : group) option->SetTabStop(anySelected ? option->isChecked() : option == group.first());
}
