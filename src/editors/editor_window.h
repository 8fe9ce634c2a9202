#pragma once
// Base of the editor windows: builds a window from its control table (editor_builder.cpp),
// runs the shared behaviours (editor_behaviours.cpp), and moves values between the
// controls and the parameter store (editor_capture.cpp).

#include <QDialog>
#include <QHash>
#include <array>
#include <initializer_list>
#include <memory>
#include <span>
#include <string_view>

#include "editors/controls.h"

class QScrollArea;
class QTabWidget;
class QTimer;

namespace kq7::model {
class ParameterStore;
}
namespace kq7::ui {
class Prompts;
}

namespace kq7::editors {

class EditComfort;

class EditorWindow : public QDialog {
    Q_OBJECT
public:
    explicit EditorWindow(const WindowTable& table, QWidget* parent = nullptr);
    ~EditorWindow() override;

    const WindowTable& table() const { return table_; }
    int algorithmType() const { return table_.algorithmType; }
    int startupGauge() const { return table_.startupGauge; }

    // Controls -> store slots, by the algorithm's slot map; every slot of a control gets its value.
    void capture(model::ParameterStore& store) const;
    // Store slots -> controls (each from the slot model::slotOf names), then every value
    // box and the window's captions.
    void restore(model::ParameterStore& store);

    bool editorAccepted() const { return editorAccepted_; }
    void clearEditorAccepted() { editorAccepted_ = false; }

    // Any named widget of the window: controls, value boxes, labels, group boxes.
    QWidget* widget(std::string_view name) const;
    template <class T>
    T* find(std::string_view name) const {
        return qobject_cast<T*>(widget(name));
    }
    RawControl* control(std::string_view name) const { return asRawControl(widget(name)); }
    QTabWidget* tabWidget() const { return tabs_; }

    // Undo and redo, A/B, block copy and paste, reset and randomize of the window's edit.
    EditComfort& comfort() const { return *comfort_; }
    // Where the window asks and reports (the edit's questions, a refused paste); Qt's
    // message boxes over the window until set.
    void setPrompts(ui::Prompts& prompts);

public Q_SLOTS:
    void Ok_BitBtnClick();

Q_SIGNALS:
    // After the values of the window's controls changed, by the user or by code
    // (restore() included): once per event-loop turn however many changed in it.
    void edited();

protected:
    void showEvent(QShowEvent* event) override;
    // Last step of a restore: brings what combos decide in line with the loaded values.
    virtual void afterRestore();

    // For the window's own behaviours. A name that the window's table does not give throws
    // std::logic_error, so a window that refers to a missing control fails when it is built.
    // Runs `handler` on the control's behaviour (see controls.h for when that is).
    void onBehaviour(std::string_view name, std::function<void()> handler);
    void enable(std::initializer_list<std::string_view> names, bool on);
    int valueOf(std::string_view name) const;
    // The named widget; throws as above when there is none.
    QWidget* required(std::string_view name) const;
    RawControl* requiredControl(std::string_view name) const;

private:
    struct Variants {
        const Tab* tab;
        ComboBox* combo;
        std::vector<QWidget*> boxes;  // by type index
    };

    void buildTab(const Tab& tab);
    QWidget* buildGroupBox(const Tab& tab, const GroupBox& box, QWidget* parent);
    QWidget* buildControl(const Control& row, QWidget* parent);
    QWidget* buildBarStrip(const Control& row, std::span<const Control> siblings, QWidget* parent);
    void registerWidget(std::string_view name, QWidget* widget);
    void fitScreen();
    void orderTabKey();
    void appendBoxTabOrder(const Tab& tab, const GroupBox& box, std::vector<QWidget*>& chain) const;
    void appendTabOrder(const Control& row, std::vector<QWidget*>& chain) const;
    void wireBehaviours();
    void setDefaults();
    void wireEdited();
    void scheduleEdited();

    void showVariant(const Variants& variants, int type);
    void compLimitSwitch(int type);
    void setCompLimitCaptions(int type);
    void masterTempo(const Control& row);
    void positionClick(const Control& row);
    void positionPastFixedClick(const Control& row);
    void moveTab(QWidget* page, int index);
    int tabIndex(std::string_view tabControl) const;

    const WindowTable table_;  // a copy: a window may outlive the table it was made from
    QTabWidget* tabs_ = nullptr;
    QScrollArea* scroller_ = nullptr;
    QHash<QString, QWidget*> widgets_;
    QHash<QString, QWidget*> tabPages_;  // by the name of the tab's on/off group or a header control
    std::vector<const Control*> controls_;
    std::vector<Variants> variants_;
    ComboBox* compLimitCombo_ = nullptr;
    // COMPRESSOR/LIMITER variant memory: the four bar positions of each type.
    std::array<std::array<int, 4>, 2> variantMemory_{};
    bool editorAccepted_ = false;
    QTimer* editedTimer_ = nullptr;
    EditComfort* comfort_ = nullptr;
};

}  // namespace kq7::editors
