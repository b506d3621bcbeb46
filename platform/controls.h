// Control factories: every control of a form is made here, named by its
// objectName and placed by its twips. Controls take the font of the form they
// sit on, so a form sets its font once, before it makes its controls.
#pragma once

#include <QString>
#include <Qt>

class QLabel;
class QPushButton;
class QWidget;
class OptionButton;
class TextBox;

// A label with its caption, left-aligned and centred vertically unless told
// otherwise.
QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& caption, int left, int top, int width,
                  int height, Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter);

// A command button; an "&" in the caption marks its access key.
QPushButton* MakeButton(QWidget* parent, const QString& name, const QString& caption, int left, int top, int width,
                        int height);

// A text box that selects its text on getting the focus.
TextBox* MakeTextBox(QWidget* parent, const QString& name, int left, int top, int width, int height,
                     Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter);

// An option button. Option buttons with the same parent form one group.
OptionButton* MakeOption(QWidget* parent, const QString& name, const QString& caption, int left, int top, int width,
                         int height);
