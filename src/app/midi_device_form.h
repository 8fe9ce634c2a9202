#pragma once
// The port dialog: one MIDI input and one MIDI output chosen from the service's lists.

#include <QDialog>
#include <QStringList>

class QComboBox;

namespace kq7::app {

class TMIDI_DeviceForm : public QDialog {
    Q_OBJECT
public:
    TMIDI_DeviceForm(const QStringList& inputs, const QStringList& outputs, QWidget* parent = nullptr);

    // New port lists (ports that came or went); the chosen ports stay chosen by name while
    // they are still listed, and become none when they are gone.
    void setPorts(const QStringList& inputs, const QStringList& outputs);

    // Chooses ports as OK would (-1 for none), e.g. those of the last run.
    void choosePorts(int inputIndex, int outputIndex);

    // The chosen ports, -1 for none. Updated each time the dialog closes.
    int inputIndex() const { return inputIndex_; }
    int outputIndex() const { return outputIndex_; }

public Q_SLOTS:
    void OKBtnClick();
    void CancelBtnClick();

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    QComboBox* in_;
    QComboBox* out_;
    int inputIndex_ = -1;
    int outputIndex_ = -1;
    bool accepted_ = false;
};

}  // namespace kq7::app
