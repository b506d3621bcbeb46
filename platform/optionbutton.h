// An option button whose Click is raised whenever it becomes the selected one,
// by the user or from code (Select). A click on the option already in force
// raises nothing.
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
};
