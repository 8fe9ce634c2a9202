#pragma once
// What every system and utility settings window shares: a fixed-size modal dialog (its
// given size, or larger where its layout needs more for a larger font) that leaves an
// accepted flag for the main window, hooks around its modal showing, and the
// messages that its values send. The main window walks its table of settings commands
// and treats every window through this one interface.

#include <QDialog>
#include <QStringList>
#include <span>
#include <string_view>

#include "model/transmit.h"

class QBoxLayout;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;
class QSpinBox;
class QTimer;

namespace kq7::settings {

class SettingsForm : public QDialog {
    Q_OBJECT
public:
    // `name` is the window's class name (its objectName), `caption` its title, `client` its
    // size at the usual font.
    SettingsForm(const char* name, const QString& caption, QSize client, QWidget* parent);

    QSize sizeHint() const override;

    bool isAccepted() const { return accepted_; }
    void clearAccepted() { accepted_ = false; }

    // Just before the modal showing: windows with a snapshot take it here.
    virtual void opening() {}
    // After the showing and any send: a snapshot comes back after Cancel, a window that
    // always opens the same way resets itself.
    virtual void closed(bool accepted) { (void)accepted; }
    // The messages (with progress and log lines) that OK sends.
    virtual void transmit(model::MessageSink& sink) const = 0;
    // The messages of the values the window shows now, as OK would send them (live
    // sending); a window whose transmit() sends what OK took from it says them itself.
    virtual void transmitShown(model::MessageSink& sink) const { transmit(sink); }

Q_SIGNALS:
    // After the window has been shown (and a window that resets itself on showing has done so).
    void shown();
    // After a value of the window changed, by the user or by code: once per event-loop turn.
    void edited();

protected:
    bool event(QEvent* event) override;
    // OK: the flag for the main window, then close with the OK result.
    void acceptSettings();
    // A combo box of fixed items, no free text.
    QComboBox* list(const char* name, const QStringList& items);
    QLabel* label(const char* name, const QString& caption);
    // An up-down with its read-only edit; the edit is the spin box's own text field.
    QSpinBox* upDown(const char* name, const char* editName, int min, int max);
    QPushButton* button(const char* name, const QString& caption);
    // OK (the default button) and Cancel, pushed to the bottom right: side by side for
    // Qt::Horizontal, one above the other for Qt::Vertical.
    static QBoxLayout* okCancelBox(QPushButton* ok, QPushButton* cancel, Qt::Orientation orientation);

private:
    // Every value control's change schedules edited().
    void watchEdits();

    QSize client_;
    bool accepted_ = false;
    QTimer* editedTimer_ = nullptr;
};

// The item texts of a list kept as a table below the widgets.
QStringList itemTexts(std::span<const std::string_view> items);

// A window that Cancel brings back to its state at opening.
template <typename Values>
class SnapshotForm : public SettingsForm {
public:
    using SettingsForm::SettingsForm;
    virtual Values values() const = 0;
    virtual void setValues(const Values& values) = 0;
    void opening() override { snapshot_ = values(); }
    void closed(bool accepted) override {
        if (!accepted) setValues(snapshot_);
    }

private:
    Values snapshot_{};
};

// A vertical track bar with its minimum at the top, a caption above, scale labels beside
// it and a read-only value box below.
struct BarSpec {
    const char* bar;
    const char* edit;
    QString caption;
    int min, max, position, page, tick;
    QStringList scale;  // top, middle(s), bottom
};

struct BarColumn {
    QWidget* widget;
    QSlider* bar;
    QLineEdit* edit;
};

BarColumn barColumn(const BarSpec& row, QWidget* parent);

}  // namespace kq7::settings
