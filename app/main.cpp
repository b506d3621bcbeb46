// Sorvane: structural design of buried flexible pipe.
#include <QApplication>
#include <QLabel>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QLabel window(QStringLiteral("Sorvane - deflection of buried flexible pipe by the Modified Iowa Formula.\n"
                                 "The screens are not built yet."));
    window.setMargin(20);
    window.setWindowTitle(QStringLiteral("Sorvane"));
    window.show();
    return app.exec();
}
