#pragma once
// The patch name window: the characters the unit can show as a 10 × 10 table, the name
// being typed, and the report of the check that OK runs before anything is sent.

#include "model/system_settings.h"
#include "settings/settings_form.h"

class QLineEdit;
class QPlainTextEdit;

namespace kq7::settings {

class TPatchNameForm : public SettingsForm {
    Q_OBJECT
public:
    explicit TPatchNameForm(QWidget* parent = nullptr);
    // The name as the last accepted check left it.
    const model::PatchNameCheck& name() const { return name_; }
    void transmit(model::MessageSink& sink) const override { model::sendPatchName(name_, sink); }
    // The name in the box, while the unit can show it.
    void transmitShown(model::MessageSink& sink) const override;

    // Entry k of the character table: blank .. "}" for 0..93, "・" for 94..99.
    static QString tableEntry(int k);

public Q_SLOTS:
    void OKClick();

private:
    QLineEdit* edit_;
    QPlainTextEdit* memo_;
    model::PatchNameCheck name_;
};

}  // namespace kq7::settings
