// Sorvane: structural design of buried flexible pipe.
#include <QApplication>

#include "design/iowa.h"
#include "iowa/frmIowaMain.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    frmIowaMain screen(ProgramIowa());
    // Exit on the disclaimer ends the program before the main screen is shown.
    if (!screen.Start()) return 0;
    return app.exec();
}
