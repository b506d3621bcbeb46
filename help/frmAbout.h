// The About screen: the program's icon, title and version.
#pragma once

#include <QPixmap>

#include "platform/dialog.h"

class QLabel;
class QPushButton;

class frmAbout : public Dialog {
    Q_OBJECT
public:
    explicit frmAbout(QWidget* parent = nullptr);

    QLabel* Picture1;
    QLabel* Label1;
    QLabel* Label2;
    QPushButton* btnReturn;
};

// Help > About on a menu screen: a new About screen, modal over parent.
void ShowAbout(Activatable* opener, QWidget* parent);

// The program's icon, 32 x 32 (the main screen's window icon).
QPixmap ProgramIcon();
