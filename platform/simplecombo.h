// A combo box of the simple kind: a text field above a list that is always
// open. The field keeps the focus for the whole control; a click on the
// list, or Up, Down, Page Up and Page Down in the field, selects an entry,
// puts its text into the field and raises Click. Typing edits the field only:
// it neither moves the selection nor adds an entry, and Enter raises
// EnterPressed.
#pragma once

#include <QListWidget>
#include <QString>
#include <QWidget>
#include <functional>

class QLineEdit;

class SimpleComboBox : public QWidget {
    Q_OBJECT
public:
    explicit SimpleComboBox(QWidget* parent = nullptr);

    void AddItem(const QString& text);
    int ListCount() const;
    QString List(int index) const;
    // The selected entry, -1 for none.
    int ListIndex() const;
    // Selects an entry (-1 for none) without raising Click.
    void SetListIndex(int index);

    QLineEdit* Field() const { return field_; }
    QListWidget* ListBox() const { return list_; }

    // Raised when an entry is chosen by the mouse or an arrow key.
    std::function<void()> Click;
    // Raised by Enter in the field.
    std::function<void()> EnterPressed;

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Choose(int index);

    QLineEdit* field_;
    QListWidget* list_;
};
