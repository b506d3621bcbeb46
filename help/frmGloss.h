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

#include <QListWidget>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

#include "platform/form.h"

class QLabel;
class QLineEdit;
class QPushButton;

// A combo box of the simple kind: a text field above a list that is always
// open. The field keeps the focus for the whole control; a click on the
// list, or Up, Down, Page Up and Page Down in the field, selects an entry,
// puts its text into the field and raises Click. Typing edits the field only:
// it neither moves the selection nor adds an entry, and Enter raises
// EnterPressed.
class SimpleComboBox : public QWidget {
    Q_OBJECT
public:
    explicit SimpleComboBox(QWidget* parent = nullptr);

    void AddItem(const QString& text);
    int ListCount() const;
    QString List(int index) const;
    // The selected entry, -1 for none.
    int ListIndex() const;
    // Selects an entry (-1 for none) without raising Click.
    void SetListIndex(int index);

    QLineEdit* Field() const { return field_; }
    QListWidget* ListBox() const { return list_; }

    // Raised when an entry is chosen by the mouse or an arrow key.
    std::function<void()> Click;
    // Raised by Enter in the field.
    std::function<void()> EnterPressed;

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Choose(int index);

    QLineEdit* field_;
    QListWidget* list_;
};

class frmGloss : public Form {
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
