#include "help/frmLogo.h"

#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include "platform/controls.h"
#include "platform/fonts.h"
#include "platform/twips.h"

namespace {

// The disclaimer's texts and buttons are in the plain face, on white.
QFont PlainFace() { return MakeFont(QStringLiteral("MS Sans Serif"), 8.25, false); }

// Shared look of the two labels: centred, wrapped, plain face on white. Only the underline, text
// and geometry differ.
QLabel* MakeTextLabel(QWidget* parent, const QString& name, const QString& caption, bool underline, int left, int top,
                      int width, int height)
{
    LabelStyle style;
    style.align = Qt::AlignHCenter | Qt::AlignTop;
    style.wordWrap = true;
    style.underline = underline;
    style.font = PlainFace();
    style.fill = QColor(Qt::white);
    return MakeLabel(parent, name, caption, left, top, width, height, style);
}

}  // namespace

// The splash is made from its image, not loaded into a pixmap by name, which
// would keep it (1 MB) in the pixmap cache for as long as the program runs.
frmLogo::frmLogo(QWidget* parent)
    : Form(parent), picture_(QPixmap::fromImage(QImage(QStringLiteral(":/assets/splash.png"))))
{
    setObjectName(QStringLiteral("frmLogo"));
    setWindowTitle(QStringLiteral("Velmora Sorvane"));
    setFont(MakeFont(QStringLiteral("MS Sans Serif"), 8.25, true));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
    setAutoFillBackground(true);
    SetOuterSizeTwips(8475, 7125);
    SetCentre(Centre::OnScreen);

    Label1 = MakeTextLabel(this, QStringLiteral("Label1"), QStringLiteral("Disclaimer"), true, 3360, 5400, 1935, 375);
    Label2 = MakeTextLabel(this, QStringLiteral("Label2"), QString(), false, 1560, 5760, 5295, 735);
    ButtonStyle plain;
    plain.font = PlainFace();
    Command1 =
        MakeButton(this, QStringLiteral("Command1"), QStringLiteral("Acknowledge"), 1920, 6480, 1815, 375, plain);
    Command2 = MakeButton(this, QStringLiteral("Command2"), QStringLiteral("Exit"), 4560, 6480, 1815, 375, plain);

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
    // Tab can carry a character of its own, so an empty-text test would not spare it. Returning
    // false leaves the key unhandled here.
    if (text.isEmpty() || key == Qt::Key_Tab || key == Qt::Key_Backtab || key == Qt::Key_Delete) return false;
    UnloadLogo();
    return true;
}

void frmLogo::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Drawn unscaled from the top left corner; a picture that failed to load draws nothing.
    painter.drawPixmap(0, 0, picture_);
}

bool ShowDisclaimer(QWidget* parent)
{
    frmLogo logo(parent);
    // Anything other than Acknowledged counts as leaving. The form lives on the stack, so it is
    // destroyed on return.
    return ShowModal(&logo, nullptr) == frmLogo::Acknowledged;
}
