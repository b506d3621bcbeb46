#include "platform/controls.h"

#include <QLabel>
#include <QPushButton>

#include "platform/optionbutton.h"
#include "platform/textbox.h"
#include "platform/twips.h"

QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& caption, int left, int top, int width,
                  int height, Qt::Alignment align)
{
    auto* label = new QLabel(caption, parent);
    label->setObjectName(name);
    label->setAlignment(align);
    label->setTextFormat(Qt::PlainText);
    PlaceTwips(label, left, top, width, height);
    return label;
}

QPushButton* MakeButton(QWidget* parent, const QString& name, const QString& caption, int left, int top, int width,
                        int height)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    PlaceTwips(button, left, top, width, height);
    return button;
}

TextBox* MakeTextBox(QWidget* parent, const QString& name, int left, int top, int width, int height,
                     Qt::Alignment align)
{
    auto* box = new TextBox(parent);
    box->setObjectName(name);
    box->setAlignment(align);
    PlaceTwips(box, left, top, width, height);
    return box;
}

OptionButton* MakeOption(QWidget* parent, const QString& name, const QString& caption, int left, int top, int width,
                         int height)
{
    auto* option = new OptionButton(caption, parent);
    option->setObjectName(name);
    PlaceTwips(option, left, top, width, height);
    return option;
}
