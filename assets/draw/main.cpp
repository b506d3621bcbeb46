// Writes the program's pictures into a folder, the assets folder by default:
//   QT_QPA_PLATFORM=offscreen build/assets/sorvane_draw_assets assets/
#include <QDir>
#include <QGuiApplication>
#include <QTextStream>

#include "drawassets.h"

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const QDir out(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));
    QTextStream err(stderr);
    for (const auto& [name, picture] : DrawAssets()) {
        const QString path = out.filePath(name);
        if (!picture.save(path, "PNG")) {
            err << "cannot write " << path << "\n";
            return 1;
        }
    }
    return 0;
}
