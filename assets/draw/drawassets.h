// The program's own pictures (assets/*.png), drawn from their descriptions;
// see drawassets.cpp for what each one shows.
#pragma once

#include <QImage>
#include <QList>
#include <QString>
#include <utility>

// Every picture with its file name, in the order of assets/CMakeLists.txt.
// Needs a QGuiApplication (the pictures hold text).
QList<std::pair<QString, QImage>> DrawAssets();
