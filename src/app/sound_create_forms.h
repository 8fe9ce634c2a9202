#pragma once
// The two pages of the sound-create wizard: where the sound starts, and which algorithm.

#include <QDialog>
#include <string_view>

class QComboBox;
class QLabel;

namespace kq7::ui {
class RadioGroup;
}

namespace kq7::app {

// The effect blocks that algorithm `type` offers, as page 2 shows them; empty outside 0..35.
std::string_view algorithmBlockList(int type);

class TSoundCreateForm1 : public QDialog {
    Q_OBJECT
public:
    enum Source { SelectPatchSource = 0, DefaultSource = 1 };

    explicit TSoundCreateForm1(QWidget* parent = nullptr);

    bool isAccepted() const { return accepted_; }
    void clearAccepted() { accepted_ = false; }
    int patchSource() const { return source_; }

public Q_SLOTS:
    void NextClick();
    void CancelClick();

private:
    ui::RadioGroup* selectPatch_;
    bool accepted_ = false;
    int source_ = SelectPatchSource;
};

class TSoundCreateForm2 : public QDialog {
    Q_OBJECT
public:
    explicit TSoundCreateForm2(QWidget* parent = nullptr);

    bool isAccepted() const { return accepted_; }
    void clearAccepted() { accepted_ = false; }
    int algorithmType() const { return algorithmType_; }
    // Selects the first algorithm again (the labels follow when the page is shown).
    void selectFirst();

public Q_SLOTS:
    void AlgorithmTypeChange();
    void Button1Click();
    void Button2Click();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QComboBox* list_;
    QLabel* label1_;
    QLabel* label2_;
    QLabel* label3_;
    bool accepted_ = false;
    int algorithmType_ = -1;
};

}  // namespace kq7::app
