/*
 * Builds a resizable help page with a heading part, two columns of command paragraphs and a return
 * button at the top right. The constructor places everything at the design size, and only then
 * does SmallestSize read the finished geometry to set the lower limit for resizing. After that
 * only the button moves when the page changes size; the texts stay where they were placed.
 */
#include "help/frmContents.h"

#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <algorithm>

#include "platform/twips.h"

namespace {
constexpr int kWidth = 9360;
constexpr int kHeight = 6210;
constexpr int kMargin = 240;
constexpr int kButtonWidth = 1935;
constexpr int kButtonHeight = 495;
constexpr int kTextLeft = 480;
constexpr int kColumnGap = 360;
// (9360 - 480 - 240 - 360) / 2 = 4140. The columns thus start at 480 and 4980, and the right one
// ends at 9120, a margin short of the page's edge.
constexpr int kColumnWidth = (kWidth - kTextLeft - kMargin - kColumnGap) / 2;
}  // namespace

// Builds the sentence in pieces so that optional parts leave no trace. With 'H', 'C' and no
// shortcut it ends "PRESSING Alt+H and then PRESSING C.", and the description follows after two
// blanks if there is one. The blanks after the heading come from the caller, who may pass none.
QString CommandParagraph(const QString& heading, const QString& blanks, QChar menu, QChar command,
                         const QString& shortcut, const QString& does)
{
    QString text = heading + blanks +
                   QStringLiteral("This command may be executed in the normal manner, or by PRESSING Alt+") + menu +
                   QStringLiteral(" and then PRESSING ") + command;
    if (!shortcut.isEmpty()) text += QStringLiteral(", or by PRESSING ") + shortcut;
    text += QLatin1Char('.');
    if (!does.isEmpty()) text += QStringLiteral("  ") + does;
    return text;
}

frmContents::frmContents(QWidget* parent)
    : HelpPage(QStringLiteral("frmContents"), QStringLiteral("Help - Contents"), kWidth, kHeight, parent)
{
    // A sizable border, still without a control box.
    setMinimumSize(0, 0);
    // Both limits have to be lifted before the resize, because Qt holds a widget's size between
    // its minimum and maximum.
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    resize(TwipsToPixels(kWidth), TwipsToPixels(kHeight));

    ReturnButton(QStringLiteral("Return To Program"), kWidth - kMargin - kButtonWidth, 120, kButtonWidth,
                 kButtonHeight);

    // Keeps the first texts clear of the button: 9360 - 240 - 1935 - 480 = 6705, so a heading from
    // 240 ends at 6945, while the button starts at 7185.
    const int headWidth = kWidth - kMargin - kButtonWidth - 2 * kMargin;
    QLabel* item = Heading(QStringLiteral("Availability of Help:"), kMargin, 240, headWidth);
    item = Body(QStringLiteral("If you would like help in any program (non-help) screen, simply PRESS F1."), kTextLeft,
                Below(item, 60), headWidth - kTextLeft + kMargin);
    item = Heading(QStringLiteral("Program Instructions for Pull-Down Menu Commands:"), kMargin, Below(item, 240),
                   kWidth - 2 * kMargin);

    const QString two = QStringLiteral("  ");
    // Remembered because both columns start at this height; top moves on while the left one is
    // filled.
    const int columnsTop = Below(item, 120);
    int top = columnsTop;
    for (const QString& paragraph :
         {CommandParagraph(QStringLiteral("File \\ Save Preferences:"), two, 'F', 'S', QStringLiteral("Ctrl+S"),
                           QStringLiteral("This command saves all of the option-button selections you have made, so "
                                          "that the next time the program is loaded the same selections are loaded.  "
                                          "It is useful for keeping your chosen unit preferences.")),
          CommandParagraph(QStringLiteral("File \\ Print Results:"), two, 'F', 'P', QStringLiteral("Ctrl+P"),
                           QStringLiteral("This command sends the External Load and/or Deflection calculations to "
                                          "the printer.")),
          CommandParagraph(QStringLiteral("File \\ New Page For Each Table:"), QString(), 'F', 'N',
                           QStringLiteral("Ctrl+N"),
                           QStringLiteral("With its check mark on, the Deflection and External Load calculations are "
                                          "printed on separate sheets.  Without the check mark, the External Load "
                                          "calculations begin a few lines below the end of the Deflection "
                                          "calculations."))}) {
        item = Body(paragraph, kTextLeft, top, kColumnWidth);
        top = Below(item, 180);
    }

    top = columnsTop;
    const int rightLeft = kTextLeft + kColumnWidth + kColumnGap;
    for (const QString& paragraph :
         {CommandParagraph(QStringLiteral("File \\ Exit:"), two, 'F', 'X', QStringLiteral("Ctrl+Q"),
                           QStringLiteral("This command leaves the program.")),
          CommandParagraph(QStringLiteral("Help \\ Contents:"), two, 'H', 'C', QString(),
                           QStringLiteral("This command brings up this help screen.")),
          CommandParagraph(QStringLiteral("Help \\ Glossary:"), two, 'H', 'G', QStringLiteral("Ctrl+G"),
                           QStringLiteral("This command brings up a glossary for more information on any of the "
                                          "listed terms.")),
          CommandParagraph(QStringLiteral("Help \\ About Sorvane:"), two, 'H', 'A', QString(), QString())}) {
        item = Body(paragraph, rightLeft, top, kColumnWidth);
        top = Below(item, 180);
    }

    // Has to come last, since SmallestSize measures the texts and the button as they now stand.
    setMinimumSize(SmallestSize());
}

// Works in pixels from the geometry of the page's direct children. QRect's right() and bottom()
// give the last pixel inside, hence the + 1 wherever an edge or a size is needed.
QSize frmContents::SmallestSize() const
{
    const int margin = TwipsToPixels(kMargin);
    const QRect button = btnReturn->geometry();
    QRect texts;
    int besideButton = 0;  // the right edge of the texts level with the button
    for (const QWidget* item : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // The button is left out because it moves with the page's width; counting its present
        // place would keep the page from getting narrower.
        if (item == btnReturn) continue;
        const QRect place = item->geometry();
        texts |= place;
        // True when the two share at least one row of pixels. Texts wholly below the button may
        // run underneath it, so they do not add to the width it needs.
        if (place.top() <= button.bottom() && place.bottom() >= button.top())
            besideButton = std::max(besideButton, place.right() + 1);
    }
    // The texts and the button may reach the right edge, so that the page's
    // outer size holds them inside any window frame; the button keeps its
    // margin from the texts beside it.
    const int width = std::max(texts.right() + 1, besideButton + margin + button.width());
    // The height counts the texts only, with one margin below the lowest.
    return {width, texts.bottom() + 1 + margin};
}

void frmContents::resizeEvent(QResizeEvent* event)
{
    HelpPage::resizeEvent(event);
    // Does nothing while there is no button yet. Only the horizontal place is worked out anew,
    // with the same right margin as in the constructor; the height on the page is kept.
    if (btnReturn) btnReturn->move(width() - TwipsToPixels(kMargin) - btnReturn->width(), btnReturn->y());
}

void ShowContents(Activatable* opener, QWidget* parent) { ShowHelpPage<frmContents>(opener, parent); }
