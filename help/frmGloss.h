// "Glossary": 26 terms of buried-pipe design, each leading to a definition
// page that repeats the help text on it. Several terms share a page (the
// synonyms "Trench Load, Wc" and "Wc, Trench Load" among them).
//
// Choosing a term opens its page modally over the glossary: a click on an
// entry, an arrow key that moves the selection onto an entry, or Enter for
// the entry selected. Typing in the term field only edits its text. The page
// closes back onto the glossary, whose selection is kept; Esc or "Return To
// Program" closes the glossary itself.
#pragma once

#include <QString>
#include <memory>
#include <vector>

#include "platform/dialog.h"
#include "platform/simplecombo.h"

class QLabel;
class QPushButton;

class frmGloss : public Dialog {
    Q_OBJECT
public:
    explicit frmGloss(QWidget* parent = nullptr);

    QLabel* Label1;
    SimpleComboBox* lstGlossary;
    QPushButton* btnReturn;

private:
    // Shows the definition page of the selected term, if one is selected.
    void ShowSelectedTerm();
};

// One entry of the glossary: the term as listed and the object name of its
// definition page.
struct GlossaryTerm {
    QString term;
    QString page;
};

// The terms in list order.
const std::vector<GlossaryTerm>& GlossaryTerms();

// A new definition page by its object name; none for an unknown name.
std::unique_ptr<Form> MakeDefinitionPage(const QString& page, QWidget* parent);

// Help > Glossary... on a menu screen: a new glossary, modal over parent.
void ShowGlossary(Activatable* opener, QWidget* parent);
