#include "platform/menus.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>

#include "platform/fonts.h"

namespace {

QAction* AddItem(QMenu* menu, const QString& caption, const QString& name, QKeySequence shortcut,
                 const std::function<void()>& handler)
{
    QAction* item = menu->addAction(caption);
    item->setObjectName(name);
    // An empty key sequence leaves the item without a shortcut, as for Contents and About.
    if (!shortcut.isEmpty()) item->setShortcut(shortcut);
    // The lambda holds its own copy of the handler, so the MenuHandlers need not outlive the
    // builder. The menu as context ends the connection when it is destroyed.
    if (handler) QObject::connect(item, &QAction::triggered, menu, [handler] { handler(); });
    return item;
}

QAction* AddSeparator(QMenu* menu, const QString& name)
{
    QAction* separator = menu->addSeparator();
    separator->setObjectName(name);
    return separator;
}

}  // namespace

FileHelpMenus BuildFileHelpMenus(QMenuBar* bar, QWidget* window, const MenuNames& names, const MenuHandlers& handlers)
{
    bar->setObjectName(QStringLiteral("menuBar"));
    // Menus in the plain face, as the system draws them.
    bar->setFont(FormFont(false));

    FileHelpMenus m;
    m.file = bar->addMenu(QStringLiteral("&File"));
    m.file->setObjectName(names.file);
    m.save = AddItem(m.file, QStringLiteral("&Save Preferences"), names.save, QKeySequence(Qt::CTRL | Qt::Key_S),
                     handlers.save);
    m.fileSeparator1 = AddSeparator(m.file, names.fileSeparator1);
    m.print = AddItem(m.file, QStringLiteral("&Print Results"), names.print, QKeySequence(Qt::CTRL | Qt::Key_P),
                      handlers.print);
    m.newPage = AddItem(m.file, QStringLiteral("&New Page For Each Table"), names.newPage,
                        QKeySequence(Qt::CTRL | Qt::Key_N), handlers.newPage);
    m.newPage->setCheckable(true);
    m.fileSeparator2 = AddSeparator(m.file, names.fileSeparator2);
    m.exit = AddItem(m.file, QStringLiteral("E&xit"), names.exit, QKeySequence(Qt::CTRL | Qt::Key_Q), handlers.exit);

    m.help = bar->addMenu(QStringLiteral("&Help"));
    m.help->setObjectName(names.help);
    m.contents = AddItem(m.help, QStringLiteral("&Contents..."), names.contents, QKeySequence(), handlers.contents);
    m.glossary = AddItem(m.help, QStringLiteral("&Glossary..."), names.glossary, QKeySequence(Qt::CTRL | Qt::Key_G),
                         handlers.glossary);
    m.helpSeparator = AddSeparator(m.help, names.helpSeparator);
    m.about = AddItem(m.help, QStringLiteral("&About Sorvane..."), names.about, QKeySequence(), handlers.about);

    // The shortcuts work while the menus are closed, as long as the item is
    // enabled: Ctrl+P does nothing while Print Results is disabled.
    for (QAction* item : {m.save, m.print, m.newPage, m.exit, m.glossary}) window->addAction(item);
    return m;
}
