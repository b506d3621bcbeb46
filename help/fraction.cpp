/*
 * Measures the runs of a formula's three parts and gives each run its own label, so that regular
 * and bold pieces join into one line. The constructor does the whole layout once: it measures the
 * lines, works out their rectangles, then makes the labels there and fixes the widget's size.
 * RunSize serves both the measuring and the placing, so the widths added up beforehand match the
 * labels made later. A later change of font does not lay the formula out again.
 */
#include "help/fraction.h"

#include <QFrame>
#include <QLabel>
#include <algorithm>

#include "platform/controls.h"

// A line whose runs all have empty texts counts as empty, just like a line with no runs.
bool FormulaLine::IsEmpty() const { return Text().isEmpty(); }

QString FormulaLine::Text() const
{
    QString text;
    for (const TextRun& run : runs) text += run.text;
    return text;
}

namespace {

QFont RunFont(const QWidget* parent, const TextRun& run)
{
    QFont font = parent->font();
    font.setBold(run.bold);
    return font;
}

// The room a run needs: its advance (trailing blanks count) or the box a
// label draws it in, whichever is larger.
QSize RunSize(const QWidget* parent, const TextRun& run)
{
    const QFontMetrics fm(RunFont(parent, run));
    // Only the size of this box is used; where it lies in the large rectangle does not matter.
    const QRect box = fm.boundingRect(QRect(0, 0, 100000, 100000), Qt::AlignLeft | Qt::AlignTop, run.text);
    return {std::max(fm.horizontalAdvance(run.text), box.width()), std::max(fm.height(), box.height())};
}

}  // namespace

Fraction::Fraction(QWidget* parent, const FormulaLine& lhs, const FormulaLine& numerator,
                   const FormulaLine& denominator)
    : QWidget(parent), lhsText_(lhs.Text()), numText_(numerator.Text()), denText_(denominator.Text())
{
    // Set before anything is measured, because LineWidth and LineHeight take the font from this
    // widget.
    setFont(parent->font());
    const int lhsWidth = LineWidth(lhs);
    const int lhsHeight = LineHeight(lhs);
    const int numWidth = LineWidth(numerator);
    const int numHeight = LineHeight(numerator);
    const int x = lhs.IsEmpty() ? 0 : lhsWidth + LeftGap;

    // Placed once the parts are measured.
    ruleLine_ = MakeRule(this, QStringLiteral("rule"), 0, 0, 0, 1);

    if (denominator.IsEmpty()) {
        // One line: the left-hand side and then the right-hand side.
        const int height = std::max(lhsHeight, numHeight);
        // The lower part is centred on the higher one: with heights 17 and 13 the left-hand side
        // starts at 0 and the numerator at 2. The rule and denominator rectangles stay empty.
        left_ = QRect(0, (height - lhsHeight) / 2, lhsWidth, lhsHeight);
        numerator_ = QRect(x, (height - numHeight) / 2, numWidth, numHeight);
        PlaceLine(lhs, QStringLiteral("lhs"), left_.x(), left_.y());
        PlaceLine(numerator, QStringLiteral("numerator"), numerator_.x(), numerator_.y());
        ruleLine_->hide();
        setFixedSize(x + numWidth, height);
        return;
    }

    const int denWidth = LineWidth(denominator);
    const int denHeight = LineHeight(denominator);
    const int ruleWidth = std::max(numWidth, denWidth);
    const int ruleTop = numHeight + RuleGap;
    rule_ = QRect(x, ruleTop, ruleWidth, 1);
    // The left-hand side centred on the rule; a tall one pushes the fraction
    // down instead of reaching above the widget.
    const int lhsTop = ruleTop - (lhsHeight - 1) / 2;
    // With a numerator 13 high the rule is at 15. A left-hand side 41 high would start at 15 - 20
    // = -5, so everything moves down by 5 and the rule ends up at 20, its middle row.
    const int shift = lhsTop < 0 ? -lhsTop : 0;
    rule_.translate(0, shift);
    left_ = QRect(0, lhsTop + shift, lhsWidth, lhsHeight);
    numerator_ = QRect(x + (ruleWidth - numWidth) / 2, shift, numWidth, numHeight);
    denominator_ = QRect(x + (ruleWidth - denWidth) / 2, rule_.bottom() + 1 + RuleGap, denWidth, denHeight);

    PlaceLine(lhs, QStringLiteral("lhs"), left_.x(), left_.y());
    PlaceLine(numerator, QStringLiteral("numerator"), numerator_.x(), numerator_.y());
    PlaceLine(denominator, QStringLiteral("denominator"), denominator_.x(), denominator_.y());
    ruleLine_->setGeometry(rule_);
    setFixedSize(std::max(x + ruleWidth, left_.right() + 1), std::max(denominator_.bottom(), left_.bottom()) + 1);
}

int Fraction::LineWidth(const FormulaLine& line) const
{
    int width = 0;
    for (const TextRun& run : line.runs) width += RunSize(this, run).width();
    return width;
}

int Fraction::LineHeight(const FormulaLine& line) const
{
    int height = 0;
    for (const TextRun& run : line.runs) height = std::max(height, RunSize(this, run).height());
    return height;
}

int Fraction::PlaceLine(const FormulaLine& line, const QString& name, int x, int y)
{
    const int start = x;
    int piece = 0;
    for (const TextRun& run : line.runs) {
        auto* label = new QLabel(run.text, this);
        // A single run keeps the plain name; several are numbered from 1, as in lhs1, lhs2.
        label->setObjectName(line.runs.size() == 1 ? name : name + QString::number(++piece));
        // Plain text keeps QLabel from taking a formula for rich text, which would merge double
        // blanks.
        label->setTextFormat(Qt::PlainText);
        label->setFont(RunFont(this, run));
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        const QSize size = RunSize(this, run);
        label->setGeometry(x, y, size.width(), size.height());
        x += size.width();
    }
    return x - start;
}
