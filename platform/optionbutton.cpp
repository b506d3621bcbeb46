#include "platform/optionbutton.h"

#include <QApplication>
#include <QButtonGroup>
#include <QEvent>
#include <QKeyEvent>
#include <QPointer>

namespace {

// The object name of the group that a parent widget holds for its options.
const QString GroupName = QStringLiteral("OptionGroup");

// The place of a widget on the screen.
QRect ScreenRect(const QWidget* w) { return w->rect().translated(w->mapToGlobal(QPoint(0, 0))); }

}  // namespace

OptionButton::OptionButton(const QString& caption, QWidget* parent)
    : QRadioButton(caption, parent), ownPolicy_(focusPolicy()), setPolicy_(focusPolicy())
{
    connect(this, &QRadioButton::toggled, this, [this](bool on) {
        UpdateGroupTabStops();
        if (on) emit Click();
    });
    JoinParentGroup();
}

void OptionButton::Select() { setChecked(true); }

void OptionButton::Clear()
{
    // The option in force of an exclusive group cannot be unchecked as it is:
    // the group is lifted for a moment.
    QButtonGroup* options = group();
    if (options) options->setExclusive(false);
    setChecked(false);
    if (options) options->setExclusive(true);
}

bool OptionButton::event(QEvent* event)
{
    if (event->type() == QEvent::ParentChange) JoinParentGroup();
    // A policy the form set since the last selection counts from the showing on.
    if (event->type() == QEvent::Show) UpdateGroupTabStops();
    return QRadioButton::event(event);
}

void OptionButton::focusInEvent(QFocusEvent* event)
{
    // QAbstractButton would make the focused option its group's Tab stop here,
    // by a group of its own that reaches into frames; the stop is the selected
    // option's, as UpdateGroupTabStops sets it.
    QWidget::focusInEvent(event);
}

void OptionButton::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if (key != Qt::Key_Up && key != Qt::Key_Down && key != Qt::Key_Left && key != Qt::Key_Right) {
        QRadioButton::keyPressEvent(event);
        return;
    }
    QPointer<OptionButton> reached = ReachedBy(key);
    if (!reached) {
        event->ignore();
        return;
    }
    const bool selects = isChecked();
    reached->setFocus(key == Qt::Key_Up || key == Qt::Key_Left ? Qt::BacktabFocusReason : Qt::TabFocusReason);
    if (selects && reached) reached->click();
}

void OptionButton::JoinParentGroup()
{
    QWidget* parent = parentWidget();
    QButtonGroup* options = parent ? parent->findChild<QButtonGroup*>(GroupName, Qt::FindDirectChildrenOnly) : nullptr;
    if (options && options == group()) return;
    if (group()) group()->removeButton(this);
    if (!parent) return;
    if (!options) {
        options = new QButtonGroup(parent);
        options->setObjectName(GroupName);
    }
    options->addButton(this);
    UpdateGroupTabStops();
}

QList<OptionButton*> OptionButton::GroupOptions() const
{
    QList<OptionButton*> options;
    if (group())
        for (QAbstractButton* button : group()->buttons())
            if (auto* option = qobject_cast<OptionButton*>(button)) options << option;
    return options;
}

// The option nearest in the key's direction: first those level with this one
// across that direction, nearest along it; then the others, by distance. Of
// options that score alike the last in the group wins.
OptionButton* OptionButton::ReachedBy(int key) const
{
    const QRect from = ScreenRect(this);
    const QPoint goal = from.center();
    const bool vertical = key == Qt::Key_Up || key == Qt::Key_Down;
    OptionButton* best = nullptr;
    qint64 bestScore = 0;
    for (OptionButton* option : GroupOptions()) {
        if (option == this || option->window() != window() || !option->isEnabled() || option->isHidden()) continue;
        const QRect rect = ScreenRect(option);
        const QPoint p = rect.center();
        const bool overlapsAcross = vertical ? rect.x() < from.right() && from.x() < rect.right()
                                             : rect.y() < from.bottom() && from.y() < rect.bottom();
        qint64 score;
        if (overlapsAcross) {
            const qint64 along = vertical ? qAbs(p.y() - goal.y()) : qAbs(p.x() - goal.x());
            const qint64 across = vertical ? qAbs(p.x() - goal.x()) : qAbs(p.y() - goal.y());
            score = (along << 16) + across;
        } else {
            const qint64 dx = p.x() - goal.x();
            const qint64 dy = p.y() - goal.y();
            score = (qint64(1) << 30) + dx * dx + dy * dy;
        }
        if (best && score > bestScore) continue;
        const bool ahead = key == Qt::Key_Up     ? p.y() < goal.y()
                           : key == Qt::Key_Down ? p.y() > goal.y()
                           : key == Qt::Key_Left ? p.x() < goal.x()
                                                 : p.x() > goal.x();
        if (ahead) {
            best = option;
            bestScore = score;
        }
    }
    return best;
}

void OptionButton::SetTabStop(bool on)
{
    // A policy other than the one set here last is the form's own.
    if (focusPolicy() != setPolicy_) ownPolicy_ = focusPolicy();
    setPolicy_ = on ? ownPolicy_ : static_cast<Qt::FocusPolicy>(ownPolicy_ & ~Qt::TabFocus);
    setFocusPolicy(setPolicy_);
}

void OptionButton::UpdateGroupTabStops()
{
    const QList<OptionButton*> options = GroupOptions();
    if (options.isEmpty()) return;
    OptionButton* stop = options.first();
    for (OptionButton* option : options)
        if (option->isChecked()) stop = option;
    for (OptionButton* option : options) option->SetTabStop(option == stop);
}
