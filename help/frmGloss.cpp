#include "help/frmGloss.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <algorithm>
#include <utility>

#include "help/frmDefLim_HelpG.h"
#include "help/frmELoadInfo_Help2G.h"
#include "help/frmELoadInfo_Help3G.h"
#include "help/frmImpact_HelpG.h"
#include "help/frmIowaMain_HelpG.h"
#include "help/frmLagFact_HelpG.h"
#include "help/frmLiveMenu_Help2G.h"
#include "help/frmLiveMenu_Help3G.h"
#include "help/frmMu_HelpG.h"
#include "help/frmPipeStiff_HelpG.h"
#include "help/frmSoilMod_HelpG.h"
#include "help/helppage.h"
#include "platform/controls.h"
#include "platform/fonts.h"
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

const std::vector<GlossaryTerm>& GlossaryTerms()
{
    static const std::vector<GlossaryTerm> terms = {
        {QStringLiteral("2 Trucks Passing Live Load"), QStringLiteral("frmLiveMenu_Help2G")},
        {QStringLiteral("Airport Live Load"), QStringLiteral("frmLiveMenu_Help2G")},
        {QStringLiteral("Allowable Deflection"), QStringLiteral("frmDefLim_HelpG")},
        {QStringLiteral("Custom Live Load"), QStringLiteral("frmLiveMenu_Help2G")},
        {QStringLiteral("Deflection Lag Factor"), QStringLiteral("frmLagFact_HelpG")},
        {QStringLiteral("Deflection Limit"), QStringLiteral("frmDefLim_HelpG")},
        {QStringLiteral("E'"), QStringLiteral("frmSoilMod_HelpG")},
        {QStringLiteral("E80 Railway Loading"), QStringLiteral("frmLiveMenu_Help2G")},
        {QStringLiteral("Effective Length"), QStringLiteral("frmLiveMenu_Help3G")},
        {QStringLiteral("H20 Highway Loading"), QStringLiteral("frmLiveMenu_Help2G")},
        {QStringLiteral("Impact Factor"), QStringLiteral("frmImpact_HelpG")},
        {QStringLiteral("Iowa Formula"), QStringLiteral("frmIowaMain_HelpG")},
        {QStringLiteral("Kappa-Mu"), QStringLiteral("frmMu_HelpG")},
        {QStringLiteral("Lag Factor"), QStringLiteral("frmLagFact_HelpG")},
        {QStringLiteral("Marston's Load Formula"), QStringLiteral("frmELoadInfo_Help3G")},
        {QStringLiteral("Maximum Allowable Deflection"), QStringLiteral("frmDefLim_HelpG")},
        {QStringLiteral("Modified Iowa Formula"), QStringLiteral("frmIowaMain_HelpG")},
        {QStringLiteral("Modulus of Soil Reaction, E'"), QStringLiteral("frmSoilMod_HelpG")},
        {QStringLiteral("Pipe Stiffness"), QStringLiteral("frmPipeStiff_HelpG")},
        {QStringLiteral("Prism Load, Wp"), QStringLiteral("frmELoadInfo_Help2G")},
        {QStringLiteral("Single Wheel Live Load"), QStringLiteral("frmLiveMenu_Help2G")},
        {QStringLiteral("Soil Stiffness, E'"), QStringLiteral("frmSoilMod_HelpG")},
        {QStringLiteral("Trench Load, Wc"), QStringLiteral("frmELoadInfo_Help3G")},
        {QStringLiteral("Wc, Trench Load"), QStringLiteral("frmELoadInfo_Help3G")},
        {QStringLiteral("Wheel Loads"), QStringLiteral("frmLiveMenu_Help3G")},
        {QStringLiteral("Wp, Prism Load"), QStringLiteral("frmELoadInfo_Help2G")},
    };
    return terms;
}

namespace {

template <class Page>
std::unique_ptr<Form> New(QWidget* parent)
{
    return std::make_unique<Page>(parent);
}

}  // namespace

std::unique_ptr<Form> MakeDefinitionPage(const QString& page, QWidget* parent)
{
    using Maker = std::unique_ptr<Form> (*)(QWidget*);
    static const std::pair<QString, Maker> makers[] = {
        {QStringLiteral("frmDefLim_HelpG"), &New<frmDefLim_HelpG>},
        {QStringLiteral("frmELoadInfo_Help2G"), &New<frmELoadInfo_Help2G>},
        {QStringLiteral("frmELoadInfo_Help3G"), &New<frmELoadInfo_Help3G>},
        {QStringLiteral("frmImpact_HelpG"), &New<frmImpact_HelpG>},
        {QStringLiteral("frmIowaMain_HelpG"), &New<frmIowaMain_HelpG>},
        {QStringLiteral("frmLagFact_HelpG"), &New<frmLagFact_HelpG>},
        {QStringLiteral("frmLiveMenu_Help2G"), &New<frmLiveMenu_Help2G>},
        {QStringLiteral("frmLiveMenu_Help3G"), &New<frmLiveMenu_Help3G>},
        {QStringLiteral("frmMu_HelpG"), &New<frmMu_HelpG>},
        {QStringLiteral("frmPipeStiff_HelpG"), &New<frmPipeStiff_HelpG>},
        {QStringLiteral("frmSoilMod_HelpG"), &New<frmSoilMod_HelpG>},
    };
    for (const auto& [name, make] : makers)
        if (name == page) return make(parent);
    return nullptr;
}

frmGloss::frmGloss(QWidget* parent) : Form(parent)
{
    setObjectName(QStringLiteral("frmGloss"));
    setWindowTitle(QStringLiteral("Glossary"));
    setFont(MakeFont(QStringLiteral("MS Sans Serif"), 8.25, true));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(255, 255, 128));
    setPalette(palette);
    setAutoFillBackground(true);
    SetOuterSizeTwips(3855, 5895);
    // At 165, 1065 twips from the top left corner of the screen.
    const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    const QPoint corner = screen ? screen->geometry().topLeft() : QPoint();
    move(corner + QPoint(TwipsToPixels(165), TwipsToPixels(1065)));

    LabelStyle plain;
    plain.align = Qt::AlignLeft | Qt::AlignTop;
    plain.wordWrap = true;
    plain.font = MakeFont(QStringLiteral("MS Sans Serif"), 8.25, false);
    Label1 = MakeLabel(this, QStringLiteral("Label1"),
                       QStringLiteral("CLICK ON the term you would like more information about.  When finished with "
                                      "the Glossary, CLICK on 'Return To Program.'"),
                       240, 240, 3255, 615, plain);

    ButtonStyle pressedByEnter;
    pressedByEnter.autoDefault = true;  // Enter presses it while it has the focus
    btnReturn = MakeButton(this, QStringLiteral("btnReturn"), QStringLiteral("Return To Program"), 960, 5040, 1935, 615,
                           pressedByEnter);
    SetCancelButton(btnReturn);
    connect(btnReturn, &QPushButton::clicked, this, [this] { CloseForm(); });

    lstGlossary = new SimpleComboBox(this);
    lstGlossary->setObjectName(QStringLiteral("lstGlossary"));
    PlaceTwips(lstGlossary, 240, 1200, 3255, 3495);
    lstGlossary->Click = [this] { ShowSelectedTerm(); };
    lstGlossary->EnterPressed = [this] { ShowSelectedTerm(); };

    setTabOrder(btnReturn, lstGlossary);
    btnReturn->setFocus();

    // Load
    for (const GlossaryTerm& entry : GlossaryTerms()) lstGlossary->AddItem(entry.term);
}

void frmGloss::ShowSelectedTerm()
{
    const int index = lstGlossary->ListIndex();
    const auto& terms = GlossaryTerms();
    if (index < 0 || index >= int(terms.size())) return;
    const std::unique_ptr<Form> page = MakeDefinitionPage(terms[size_t(index)].page, this);
    if (!page) return;
    ShowModal(page.get(), this);
    ReturnFocusTo(this);
}

void ShowGlossary(Activatable* opener, QWidget* parent)
{
    {
        frmGloss glossary(parent);
        ShowModal(&glossary, opener);
    }
    ReturnFocusTo(parent);
}
