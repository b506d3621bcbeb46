#include "platform/simplecombo.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <algorithm>

#include "platform/twips.h"

namespace {

// The list part: it tells which entry a click chose, once the list has moved
// its selection for the press and the release.
class ComboList : public QListWidget {
public:
    explicit ComboList(QWidget* parent) : QListWidget(parent) {}

    std::function<void(int)> chosen;

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        rowAtPress_ = currentRow();
        QListWidget::mousePressEvent(event);
    }
    void mouseDoubleClickEvent(QMouseEvent* event) override
    {
        rowAtPress_ = currentRow();
        QListWidget::mouseDoubleClickEvent(event);
    }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        QListWidget::mouseReleaseEvent(event);
        if (event->button() != Qt::LeftButton) return;
        const int row = currentRow();
        if (row < 0) return;
        // A release on the entry, or a press dragged onto another one.
        const bool onEntry = indexAt(event->position().toPoint()).row() == row;
        if ((onEntry || row != rowAtPress_) && chosen) chosen(row);
    }

private:
    int rowAtPress_ = -1;
};

// The height of the text field of a simple combo box, in twips.
constexpr int FieldHeightTwips = 315;

}  // namespace

SimpleComboBox::SimpleComboBox(QWidget* parent) : QWidget(parent)
{
    field_ = new QLineEdit(this);
    field_->setObjectName(QStringLiteral("field"));
    auto* list = new ComboList(this);
    list->setObjectName(QStringLiteral("list"));
    list_ = list;
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The field holds the focus for the whole control; a click on the list
    // lands there too.
    setFocusPolicy(Qt::StrongFocus);
    setFocusProxy(field_);
    list_->setFocusPolicy(Qt::ClickFocus);
    list_->setFocusProxy(field_);
    field_->installEventFilter(this);
    list->chosen = [this](int row) { Choose(row); };
}

void SimpleComboBox::AddItem(const QString& text) { list_->addItem(text); }

int SimpleComboBox::ListCount() const { return list_->count(); }

QString SimpleComboBox::List(int index) const
{
    const QListWidgetItem* item = list_->item(index);
    return item ? item->text() : QString();
}

int SimpleComboBox::ListIndex() const { return list_->currentRow(); }

void SimpleComboBox::SetListIndex(int index)
{
    if (index < 0 || index >= list_->count()) {
        list_->setCurrentRow(-1);
        return;
    }
    list_->setCurrentRow(index);
    field_->setText(List(index));
}

void SimpleComboBox::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const int fieldHeight = TwipsToPixels(FieldHeightTwips);
    field_->setGeometry(0, 0, width(), fieldHeight);
    list_->setGeometry(0, fieldHeight, width(), height() - fieldHeight);
}

bool SimpleComboBox::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != field_ || event->type() != QEvent::KeyPress) return QWidget::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    const int count = list_->count();
    const int row = list_->currentRow();
    // Page Up and Page Down move by one list height less one entry.
    const int rowHeight = std::max(1, list_->sizeHintForRow(0));
    const int page = std::max(1, list_->viewport()->height() / rowHeight - 1);
    int to = row;
    switch (key->key()) {
    case Qt::Key_Up:
        to = row < 0 ? 0 : row - 1;
        break;
    case Qt::Key_Down:
        to = row < 0 ? 0 : row + 1;
        break;
    case Qt::Key_PageUp:
        to = row < 0 ? 0 : row - page;
        break;
    case Qt::Key_PageDown:
        to = row < 0 ? 0 : row + page;
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (EnterPressed) EnterPressed();
        return true;
    default:
        return false;
    }
    if (count == 0) return true;
    to = std::clamp(to, 0, count - 1);
    if (to != row) Choose(to);
    return true;
}

void SimpleComboBox::Choose(int index)
{
    SetListIndex(index);
    field_->selectAll();
    if (Click) Click();
}
