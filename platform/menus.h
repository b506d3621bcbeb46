// The File and Help menus of the two menu screens, built in one place.
//
// Both screens carry the same items with the same captions and shortcuts; only
// two object names differ (the File menu and its first separator), so the
// builder takes every name, with the External Load Menu's as the defaults.
// What an item does is the screen's business: the builder takes one handler an
// item, and an item without a handler does nothing when chosen.
#pragma once

#include <QString>
#include <functional>

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

// The object names of the items.
struct MenuNames {
    QString file = QStringLiteral("mnuFile");
    QString save = QStringLiteral("mnuFilSave");
    QString fileSeparator1 = QStringLiteral("mnuFilHyp1");
    QString print = QStringLiteral("mnuFilPrint");
    QString newPage = QStringLiteral("mnuFilNew");
    QString fileSeparator2 = QStringLiteral("mnuFilHyp2");
    QString exit = QStringLiteral("mnuFilExit");
    QString help = QStringLiteral("mnuHelp");
    QString contents = QStringLiteral("mnuHelCont");
    QString glossary = QStringLiteral("mnuHelGloss");
    QString helpSeparator = QStringLiteral("mnuHelHyp");
    QString about = QStringLiteral("mnuHelAbout");
};

// What the items do.
struct MenuHandlers {
    std::function<void()> save;      // File > Save Preferences
    std::function<void()> print;     // File > Print Results
    std::function<void()> newPage;   // File > New Page For Each Table (the item is checkable)
    std::function<void()> exit;      // File > Exit
    std::function<void()> contents;  // Help > Contents...
    std::function<void()> glossary;  // Help > Glossary...
    std::function<void()> about;     // Help > About...
};

// The items, by their names.
struct FileHelpMenus {
    QMenu* file = nullptr;
    QAction* save = nullptr;
    QAction* fileSeparator1 = nullptr;
    QAction* print = nullptr;
    QAction* newPage = nullptr;
    QAction* fileSeparator2 = nullptr;
    QAction* exit = nullptr;
    QMenu* help = nullptr;
    QAction* contents = nullptr;
    QAction* glossary = nullptr;
    QAction* helpSeparator = nullptr;
    QAction* about = nullptr;
};

// Fills bar with the File and Help menus. The shortcuts (Ctrl+S, Ctrl+P,
// Ctrl+N, Ctrl+Q, Ctrl+G) are also given to window, so that they work while
// the menus are closed; a disabled item's shortcut does nothing.
FileHelpMenus BuildFileHelpMenus(QMenuBar* bar, QWidget* window, const MenuNames& names, const MenuHandlers& handlers);
