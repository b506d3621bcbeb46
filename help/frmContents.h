// The contents page: how to reach help, and what each menu command does and
// which keys run it. Opened by Help > Contents on both menu screens.
#pragma once

#include "help/helppage.h"

class frmContents : public HelpPage {
public:
    explicit frmContents(QWidget* parent = nullptr);

protected:
    // The page can be resized; its button keeps to the top right corner.
    void resizeEvent(QResizeEvent* event) override;

private:
    // The smallest size at which every text stands whole on the page and the
    // button, which keeps to the top right corner, stands clear of the texts
    // beside it.
    QSize SmallestSize() const;
};

// One paragraph of the menu commands: the heading, the blanks after it, the
// keys that run the command (menu letter, command letter, and the shortcut
// where there is one), then what the command does (none for a command that
// says nothing more).
QString CommandParagraph(const QString& heading, const QString& blanks, QChar menu, QChar command,
                         const QString& shortcut, const QString& does);

// Shows the contents page modally over a screen; the screen's Activate runs
// again when it closes.
void ShowContents(Activatable* opener, QWidget* parent);
