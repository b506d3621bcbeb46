/*
 * Lays out a glossary definition page entirely in the constructor, placing each text from the
 * bottom of the one before, so a longer text moves all that follows except the button at the foot.
 */
#include "help/loaddefinitionpage.h"

#include <QLabel>

LoadDefinitionPage::LoadDefinitionPage(const QString& name, int widthTwips, int heightTwips,
                                       const LoadDefinitionTexts& texts, QWidget* parent)
    : HelpPage(name, QStringLiteral("Glossary"), widthTwips, heightTwips, parent)
{
    constexpr int left = 240;
    const int width = widthTwips - 2 * left;
    constexpr int terms = 240;  // the indent of the formula and the "Where:" lines
    QLabel* item = Heading(QString::fromUtf8(texts.title), left, 240, width);
    item = Body(QString::fromUtf8(texts.intro), left, Below(item, 120), width);
    item = Body(QString::fromUtf8(texts.formula), left + terms, Below(item, 180), width - terms);
    // The "Where:" lines one under another.
    item = Body(QString::fromUtf8(texts.where), left, Below(item, 180), width);
    // The lines follow without a gap. Afterwards item is the last of them, or still the "Where:"
    // label if there are no terms, so the closing text has something to measure from either way.
    for (const char* term : texts.terms) item = Body(QString::fromUtf8(term), left + terms, Below(item), width - terms);
    Body(QString::fromUtf8(texts.last), left, Below(item, 180), width);
    FootReturnButton(QStringLiteral("Return To Glossary"), 1935, 375);
}
