// The help page form: a static page of text over a pale cream background,
// opened by F1 from the screen it belongs to.
//
// A page is a row of data, a HelpPageForm (help/helppages.h lists every page
// and the files its row stands in): its name, caption, outer size, the
// caption of its button, and the function that places its items, each at its
// left and top in twips. Texts are plain (double blanks stay) and word-wrapped to the width
// given, and each item is as tall as its text needs:
//
//     void PlaceFooHelp(HelpPage& page, const HelpPageForm& form)
//     {
//         QLabel* h = page.Heading(QStringLiteral("Program Instructions:"), 240, 240, 6800);
//         QLabel* b = page.Body(QStringLiteral("PRESS Escape to return ..."), 480, page.Below(h), 6500);
//         Fraction* f = page.AddFraction("% Deflection =", "(...)", "(...)", 480, page.Below(b, 120));
//         page.Rule(0, page.Below(f, 120), form.width, 3);
//         page.ReturnButton(QString::fromUtf8(form.returnCaption), 5400, 4560, 1695, 375);
//     }
//     const HelpPageForm FooHelp{"frmFoo_Help", "Foo - HELP", 7365, 5340, "Return to Program", PlaceFooHelp};
//
//  - Heading: bold; Body: regular. Below(item, gap) is the top, in twips, of
//    an item that follows item after gap twips.
//  - AddFraction: a formula as on paper (help/fraction.h).
//  - Rule: a black horizontal rule of 2 or 3 pixels.
//  - ReturnButton: `btnReturn`, Default and Cancel (Enter and Esc press it);
//    its Click closes the page.
//  - PageButton: a button leading to a page 2, neither Default nor Cancel.
//    Its Click runs ShowNextPage<Page2>(page): page 2 is shown modally over
//    this page and, when it has closed, this page closes too, so that leaving
//    page 2 returns straight to the screen beneath.
//
// The page is sized to its outer size in twips (as the About screen is): the
// window with its frame has that size, and a rule across the whole page
// spans the client area. It is centred on the screen, fixed border, no
// control box; MS Sans Serif 8.25,
// black text. F1 on a help page does nothing. Items are named Label1,
// Label2, ..., Fraction1, ..., Line1, ... in the order they are made.
//
// ShowHelpPage<Page>(opener, parent) opens a page modally over a screen; when
// it closes, the opener's Activate runs again and the screen is the active
// window again.
#pragma once

#include <QString>
#include <vector>

#include "help/fraction.h"
#include "platform/form.h"

class QFrame;
class QLabel;
class QPushButton;
class HelpPage;

// A page as data: its objectName, caption, outer size in twips, the caption
// of its btnReturn, and the function that places its items.
struct HelpPageForm {
    const char* name;
    const char* caption;
    int width;
    int height;
    const char* returnCaption;
    void (*place)(HelpPage& page, const HelpPageForm& form);
};

class HelpPage : public Form {
    Q_OBJECT
public:
    // The page's objectName, caption and outer size in twips.
    HelpPage(const QString& name, const QString& caption, int widthTwips, int heightTwips, QWidget* parent = nullptr);
    // The page of a row: its form, then its items.
    explicit HelpPage(const HelpPageForm& form, QWidget* parent = nullptr);

    QPushButton* btnReturn = nullptr;

    // The page's background.
    static QColor Cream() { return QColor(253, 255, 219); }

    // The page's items, placed by its constructor or its row's function.
    QLabel* Heading(const QString& text, int left, int top, int width);
    QLabel* Body(const QString& text, int left, int top, int width);
    Fraction* AddFraction(const FormulaLine& lhs, const FormulaLine& numerator, const FormulaLine& denominator,
                          int left, int top);
    QFrame* Rule(int left, int top, int width, int pixels);
    QPushButton* ReturnButton(const QString& caption, int left, int top, int width, int height);
    // btnReturn centred on the page, 240 twips above the bottom edge of the
    // client area.
    QPushButton* FootReturnButton(const QString& caption, int width, int height);
    QPushButton* PageButton(const QString& name, const QString& caption, int left, int top, int width, int height);

    void resizeEvent(QResizeEvent* event) override;

    // The top in twips of what follows item, gap twips below it.
    static int Below(const QWidget* item, int gap = 0);
    // The right edge of item in twips.
    static int RightOf(const QWidget* item, int gap = 0);

private:
    QLabel* Text(const QString& text, bool bold, int left, int top, int width);
    int labels_ = 0;
    int fractions_ = 0;
    int rules_ = 0;
    int widthTwips_;
    int heightTwips_;
    std::vector<QFrame*> fullRules_;
};

// A reference to the maker's technical report: the words that lead to it,
// then the report's title in double quotation marks and a full stop.
QString ReportReference(const QString& words);

// Makes the window of parent, if it is showing, the active window again.
void ReturnFocusTo(QWidget* parent);

// Opens a help page modally over a screen; when it has closed, the opener's
// Activate runs again.
template <class Page>
void ShowHelpPage(Activatable* opener, QWidget* parent)
{
    {
        Page page(parent);
        ShowModal(&page, opener);
    }
    ReturnFocusTo(parent);
}

// A page-2 launcher, run by the Click of a page-1 button: shows page 2
// modally over page 1 and then closes page 1. Page 1 lives on the stack of
// its own opener, so nothing is deleted inside its handler.
template <class Page2>
void ShowNextPage(HelpPage* page1)
{
    {
        Page2 page2(page1);
        ShowModal(&page2, page1);
    }
    page1->CloseForm();
}
