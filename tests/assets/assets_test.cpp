// The pictures of the tree (assets/*.png, embedded as the resource) are the
// ones that assets/draw draws, pixel for pixel: a change to the drawing or to
// the custom live load screen's layout that it reads must come with the
// pictures drawn again (sorvane_draw_assets).
#include <QDir>
#include <QFile>
#include <QtTest>

#include "drawassets.h"

class AssetsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { drawn_ = DrawAssets(); }

    void PictureIsTheDrawnOne_data()
    {
        QTest::addColumn<int>("index");
        for (int i = 0; i < drawn_.size(); ++i) QTest::newRow(qPrintable(drawn_[i].first)) << i;
    }

    void PictureIsTheDrawnOne()
    {
        QFETCH(int, index);
        const auto& [name, picture] = drawn_[index];
        for (const QString& path : {QDir(SORVANE_ASSETS_DIR).filePath(name), QStringLiteral(":/assets/") + name}) {
            const QImage stored(path);
            QVERIFY2(!stored.isNull(), qPrintable(path + QStringLiteral(" is missing")));
            QCOMPARE(stored.size(), picture.size());
            const QImage a = stored.convertToFormat(QImage::Format_ARGB32);
            const QImage b = picture.convertToFormat(QImage::Format_ARGB32);
            int differ = 0;
            QPoint first;
            for (int y = 0; y < a.height(); ++y) {
                for (int x = 0; x < a.width(); ++x) {
                    if (a.pixel(x, y) == b.pixel(x, y)) continue;
                    if (differ++ == 0) first = QPoint(x, y);
                }
            }
            QVERIFY2(differ == 0,
                     qPrintable(QStringLiteral("%1: %2 pixels differ from the drawing, the first at %3, %4")
                                    .arg(path)
                                    .arg(differ)
                                    .arg(first.x())
                                    .arg(first.y())));
        }
    }

    // No picture in the tree that nothing draws.
    void EveryPictureIsDrawn()
    {
        QStringList names;
        for (const auto& picture : drawn_) names << picture.first;
        names.sort();
        const QStringList stored =
            QDir(SORVANE_ASSETS_DIR).entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Name);
        QCOMPARE(stored, names);
    }

private:
    QList<std::pair<QString, QImage>> drawn_;
};

QTEST_MAIN(AssetsTest)
#include "assets_test.moc"
