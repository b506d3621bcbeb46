#include "help/frmLogo.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include "platform/fonts.h"
#include "platform/twips.h"

namespace {

QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& caption, bool underline)
{
    auto* label = new QLabel(caption, parent);
    label->setObjectName(name);
    QFont font = MakeFont(QStringLiteral("MS Sans Serif"), 8.25, false);
    font.setUnderline(underline);
    label->setFont(font);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setWordWrap(true);
    label->setAutoFillBackground(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, Qt::white);
    label->setPalette(palette);
    return label;
}

QPushButton* MakeButton(QWidget* parent, const QString& name, const QString& caption)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setFont(MakeFont(QStringLiteral("MS Sans Serif"), 8.25, false));
    button->setAutoDefault(false);
    return button;
}

}  // namespace

frmLogo::frmLogo(QWidget* parent) : Form(parent), picture_(QStringLiteral(":/assets/splash.png"))
{
    setObjectName(QStringLiteral("frmLogo"));
    setWindowTitle(QStringLiteral("Velmora Sorvane"));
    setFont(MakeFont(QStringLiteral("MS Sans Serif"), 8.25, true));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
    setAutoFillBackground(true);
    SetClientSizeTwips(8475, 7125);

    Label1 = MakeLabel(this, QStringLiteral("Label1"), QStringLiteral("Disclaimer"), true);
    Label2 = MakeLabel(this, QStringLiteral("Label2"), QString(), false);
    Command1 = MakeButton(this, QStringLiteral("Command1"), QStringLiteral("Acknowledge"));
    Command2 = MakeButton(this, QStringLiteral("Command2"), QStringLiteral("Exit"));
    PlaceTwips(Label1, 3360, 5400, 1935, 375);
    PlaceTwips(Label2, 1560, 5760, 5295, 735);
    PlaceTwips(Command1, 1920, 6480, 1815, 375);
    PlaceTwips(Command2, 4560, 6480, 1815, 375);

    setTabOrder(Command1, Command2);
    Command1->setFocus();

    connect(Command1, &QPushButton::clicked, this, &frmLogo::UnloadLogo);
    connect(Command2, &QPushButton::clicked, this, [this] { CloseForm(ExitChosen); });
}

void frmLogo::UnloadLogo() { CloseForm(Acknowledged); }

bool frmLogo::KeyDown(QKeyEvent* event)
{
    // Keys that produce a character acknowledge, whichever control has the
    // focus; Tab still moves between the buttons, and F1 and the arrow keys
    // produce none. Delete produces none either, though X11 gives it the
    // text DEL.
    const QString text = event->text();
    const int key = event->key();
    if (text.isEmpty() || key == Qt::Key_Tab || key == Qt::Key_Backtab || key == Qt::Key_Delete) return false;
    UnloadLogo();
    return true;
}

void frmLogo::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, picture_);
}

bool ShowDisclaimer(QWidget* parent)
{
    frmLogo logo(parent);
    return ShowModal(&logo, nullptr) == frmLogo::Acknowledged;
}
