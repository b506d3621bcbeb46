// The glossary's definition pages of the prism and the trench load: a title,
// an introduction, the formula, the "Where:" lines one under another, a last
// paragraph and "Return To Glossary" at the foot, one column with 240-twip
// margins. The two pages differ only in their texts and sizes.
#pragma once

#include <span>

#include "help/helppage.h"

struct LoadDefinitionTexts {
    const char* title;
    const char* intro;
    const char* formula;
    const char* where;
    std::span<const char* const> terms;
    const char* last;  // the closing paragraph or the reference
};

class LoadDefinitionPage : public HelpPage {
    Q_OBJECT
protected:
    LoadDefinitionPage(const QString& name, int widthTwips, int heightTwips, const LoadDefinitionTexts& texts,
                       QWidget* parent);
};
