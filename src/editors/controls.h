#pragma once
// The five kinds of parameter control. Each holds a raw value and reports its behaviour
// by the notification rules the windows rely on: a bar's position change and a radio
// group's or check box's state change run the behaviour whether made by the user or by
// code; a combo runs it only when the user changes the item.

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QSlider>
#include <QSpinBox>
#include <functional>
#include <span>

#include "forms/control_table.h"
#include "ui/radio_group.h"

class QButtonGroup;

namespace kq7::editors {

// The window tables' types (forms/control_table.h) by their own names.
using namespace kq7::forms;

class RawControl {
public:
    virtual ~RawControl() = default;
    virtual Kind kind() const = 0;
    virtual int rawValue() const = 0;
    virtual void setRawValue(int value) = 0;  // by code, with the kind's notification rule
    virtual void onBehaviour(QObject* context, std::function<void()> handler) = 0;
};

// The box below a bar that shows its value. A value typed into it (Enter, or leaving the
// box) moves the bar to the position showing the nearest value; other text is put back.
class ValueBox : public QLineEdit {
    Q_OBJECT
public:
    explicit ValueBox(QWidget* parent = nullptr);

protected:
    // Enter sets the value and stays in the window (it does not press the window's OK).
    void keyPressEvent(QKeyEvent* event) override;
};

// Vertical track bar, minimum at the top, ticks on both sides.
class TrackBar : public QSlider, public RawControl {
    Q_OBJECT
public:
    TrackBar(const Control& row, QWidget* parent = nullptr);

    Kind kind() const override { return Kind::Bar; }
    int rawValue() const override { return value(); }
    void setRawValue(int value) override { setValue(value); }
    void onBehaviour(QObject* context, std::function<void()> handler) override;

    DisplayRule rule() const { return rule_; }
    ValueBox* valueBox() const { return valueBox_; }
    void setValueBox(ValueBox* box);
    // A second value box that shows the position by its own rule.
    void setSecondBox(ValueBox* box, DisplayRule rule);
    ValueBox* secondBox() const { return secondBox_; }
    void refreshValueBox();  // the value boxes show their display rules' texts

    // Level band: a highlighted band from the thumb down to the bottom end.
    void setLevelBand(bool on);
    int selectionStart() const { return selStart_; }
    int selectionEnd() const { return selEnd_; }

    // Enables or disables the bar together with its value box.
    void setBarEnabled(bool on);

Q_SIGNALS:
    void behaviour();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void positionChanged(int position);
    void connectTyping(ValueBox* box, DisplayRule rule);

    DisplayRule rule_;
    ValueBox* valueBox_ = nullptr;
    ValueBox* secondBox_ = nullptr;
    DisplayRule secondRule_ = DisplayRule::Neg;
    bool levelBand_ = false;
    int selStart_ = 0;
    int selEnd_ = 0;
};

// Drop-down list without free text.
class ComboBox : public QComboBox, public RawControl {
    Q_OBJECT
public:
    ComboBox(std::span<const lists::Item> items, QWidget* parent = nullptr);

    Kind kind() const override { return Kind::Combo; }
    int rawValue() const override { return currentIndex(); }
    void setRawValue(int value) override;
    void onBehaviour(QObject* context, std::function<void()> handler) override;

Q_SIGNALS:
    void behaviour();  // the user picked another item

private:
    bool byCode_ = false;
};

// A captioned group of radio buttons in columns.
// The titled radio group of the other windows, along rows, as a control of the table.
class RadioGroup : public ui::RadioGroup, public RawControl {
    Q_OBJECT
public:
    RadioGroup(const QString& caption, std::span<const lists::Item> items, int columns,
               QWidget* parent = nullptr);

    Kind kind() const override { return Kind::Radio; }
    int rawValue() const override { return itemIndex(); }
    void setRawValue(int value) override { setItemIndex(value); }
    // The behaviour runs when another item becomes checked (itemChanged).
    void onBehaviour(QObject* context, std::function<void()> handler) override;
    int itemCount() const { return count(); }
};

class CheckBox : public QCheckBox, public RawControl {
    Q_OBJECT
public:
    CheckBox(const QString& caption, QWidget* parent = nullptr);

    Kind kind() const override { return Kind::Check; }
    int rawValue() const override { return isChecked() ? 1 : 0; }
    void setRawValue(int value) override { setChecked(value != 0); }
    void onBehaviour(QObject* context, std::function<void()> handler) override;

Q_SIGNALS:
    void behaviour();
};

// Up-down with its read-only edit (the spin box's own text field, named after the edit).
class UpDown : public QSpinBox, public RawControl {
    Q_OBJECT
public:
    UpDown(const Control& row, QWidget* parent = nullptr);

    Kind kind() const override { return Kind::UpDown; }
    int rawValue() const override { return value(); }
    void setRawValue(int value) override { setValue(value); }
    void onBehaviour(QObject* context, std::function<void()> handler) override;
    QLineEdit* edit() const { return lineEdit(); }

Q_SIGNALS:
    void behaviour();
};

RawControl* asRawControl(QWidget* widget);

}  // namespace kq7::editors
