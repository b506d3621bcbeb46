/*
 * Builds a fixed set of labels and one button, and runs the screen modally from ShowAbout. The
 * button closes the form and has the focus from the start.
 */
#include "help/frmAbout.h"

#include <QLabel>
#include <QPushButton>

#include "platform/controls.h"
#include "platform/twips.h"

QPixmap ProgramIcon() { return QPixmap(QStringLiteral(":/assets/sorvane_icon.png")); }

// F1 does nothing here.
frmAbout::frmAbout(QWidget* parent)
    : Dialog(QStringLiteral("frmAbout"), QStringLiteral("About Sorvane"), 7155, 4785, {}, parent)
{
    FillBackground(QColor(253, 255, 219));
    SetOuterSizeTwips(7155, 4785);

    constexpr Qt::Alignment topLeft = Qt::AlignLeft | Qt::AlignTop;
    // A label without text, which serves only to carry the icon's pixmap.
    Picture1 = MakeLabel(this, QStringLiteral("Picture1"), QString(), 480, 360, 495, 615, topLeft);
    Picture1->setPixmap(ProgramIcon());
    Label1 = MakeLabel(this, QStringLiteral("Label1"), QStringLiteral("Sorvane"), 1320, 360, 1935, 495, topLeft);
    Label2 = MakeLabel(this, QStringLiteral("Label2"), QString(), 3600, 360, 1695, 255, topLeft);
    btnReturn =
        MakeButton(this, QStringLiteral("btnReturn"), QStringLiteral("Return to Program"), 3000, 3960, 2295, 495);
    // One button answers both the default and the cancel key, as the screen has nothing to confirm
    // or discard.
    SetDefaultAndCancelButton(btnReturn);
    btnReturn->setFocus();
    connect(btnReturn, &QPushButton::clicked, this, [this] { CloseForm(); });

    // Load
    Label2->setText(QStringLiteral("Version - 1.2 (2004)"));
}

void ShowAbout(Activatable* opener, QWidget* parent)
{
    // The screen lives on the stack, so it is destroyed as soon as ShowModal returns.
    frmAbout about(parent);
    ShowModal(&about, opener);
}
