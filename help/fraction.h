// A formula laid out as on paper: the left-hand side, then the numerator over
// a thin rule over the denominator, the left-hand side at the height of the
// rule.
//
//     Fraction* f = new Fraction(page, "% Deflection =", "(DLF * K * P  +  K * W') (100)",
//                                "0.149 * PS  +  0.061 * E'");
//
// Each of the three parts is a FormulaLine: a plain string, or a list of runs
// of which some are bold ({Plain("(DLF * K * "), Bold("P"), ...}). The texts
// are plain text, so double blanks stay. With an empty denominator the
// numerator stands on one line after the left-hand side, with no rule
// ("Wsc = " "Cl * P * F'").
//
// The widget sizes itself to its texts in the font of its parent; place it by
// its top left corner.
#pragma once

#include <QString>
#include <QWidget>
#include <initializer_list>
#include <vector>

class QFrame;
class QLabel;

// A piece of a formula line, regular or bold.
struct TextRun {
    QString text;
    bool bold = false;
};

inline TextRun Plain(const QString& text) { return {text, false}; }
inline TextRun Bold(const QString& text) { return {text, true}; }

// One line of a formula: runs shown one after another.
struct FormulaLine {
    FormulaLine() = default;
    FormulaLine(const char* text) : runs{Plain(QString::fromUtf8(text))} {}
    FormulaLine(const QString& text) : runs{Plain(text)} {}
    FormulaLine(std::initializer_list<TextRun> pieces) : runs(pieces) {}

    bool IsEmpty() const;
    QString Text() const;  // the runs' texts run together

    std::vector<TextRun> runs;
};

class Fraction : public QWidget {
    Q_OBJECT
public:
    Fraction(QWidget* parent, const FormulaLine& lhs, const FormulaLine& numerator, const FormulaLine& denominator);

    // Where the parts stand, in the widget's own coordinates.
    QRect LeftRect() const { return left_; }
    QRect NumeratorRect() const { return numerator_; }
    QRect RuleRect() const { return rule_; }  // empty without a denominator
    QRect DenominatorRect() const { return denominator_; }

    // The text of each part, runs run together.
    QString LeftText() const { return lhsText_; }
    QString NumeratorText() const { return numText_; }
    QString DenominatorText() const { return denText_; }

    // Pixels between the left-hand side and the fraction, and between the
    // rule and the lines above and below it.
    static constexpr int LeftGap = 5;
    static constexpr int RuleGap = 2;

private:
    // Makes the labels of a line, left to right from x, top at y; returns
    // the line's width.
    int PlaceLine(const FormulaLine& line, const QString& name, int x, int y);
    int LineWidth(const FormulaLine& line) const;
    int LineHeight(const FormulaLine& line) const;

    QRect left_, numerator_, rule_, denominator_;
    QString lhsText_, numText_, denText_;
    QFrame* ruleLine_ = nullptr;
};
