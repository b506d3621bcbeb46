// The start-up disclaimer: shown once, modally, before the main screen.
// "Acknowledge" or any key that produces a character lets the start-up go on;
// "Exit" leaves the program before the main screen is ever shown.
#pragma once

#include <QPixmap>

#include "platform/form.h"

class QLabel;
class QPushButton;

class frmLogo : public Form {
    Q_OBJECT
public:
    enum Result { Acknowledged = 1, ExitChosen = 2 };

    explicit frmLogo(QWidget* parent = nullptr);

    QLabel* Label1;
    QLabel* Label2;
    QPushButton* Command1;
    QPushButton* Command2;

protected:
    bool KeyDown(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void UnloadLogo();

    QPixmap picture_;
};

// Shows the disclaimer modally and returns once it has closed: true when it
// was acknowledged, false when the user chose to leave the program.
bool ShowDisclaimer(QWidget* parent = nullptr);
