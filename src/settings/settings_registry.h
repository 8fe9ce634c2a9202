#pragma once
// Every settings window once: its class and how it is made, how the main window offers it
// (a utility button and a Run > Utility Setting item), and its share of the unit setup.
// The main window, its dispatcher, the unit setup commands and the preview program all
// read this one table.

#include <QString>
#include <span>
#include <vector>

#include "model/system_settings.h"
#include "settings/settings_form.h"

namespace kq7::ui {
class Prompts;
}

namespace kq7::settings {

struct SettingsWindowEntry {
    const char* window;       // the window's class name, also its objectName
    const char* caption;      // the utility button's caption
    const char* button;       // objectName of the utility button
    const char* menuItem;     // objectName of the Run > Utility Setting item
    const char* menuCaption;
    bool inSystemGroup;       // its button sits in the SYSTEM group
    bool separatorAfter;      // in the menu
    int utilityPosition;      // place of its button and menu item, from 0
    SettingsForm* (*create)(ui::Prompts& prompts, QWidget* parent);
    // Its share of the unit setup, both nullptr for a window outside it.
    void (*toSetup)(const SettingsForm& form, model::UnitSetup& setup);
    void (*fromSetup)(SettingsForm& form, const model::UnitSetup& setup);
};

// In the order the program creates them.
std::span<const SettingsWindowEntry> settingsWindowEntries();
// The same entries in the order of the utility buttons and menu items.
std::vector<const SettingsWindowEntry*> utilityOrder();

// The settings windows a program has created, found by name or class.
class SettingsWindows {
public:
    SettingsForm* create(const SettingsWindowEntry& entry, ui::Prompts& prompts, QWidget* parent);
    // nullptr for a window not created (yet).
    SettingsForm* find(const QString& window) const;
    template <typename Form>
    Form* get() const {
        for (const Created& c : created_)
            if (auto* form = qobject_cast<Form*>(c.form)) return form;
        return nullptr;
    }

    // Every created window's values, and back.
    model::UnitSetup unitSetup() const;
    void setUnitSetup(const model::UnitSetup& setup);

private:
    struct Created {
        const SettingsWindowEntry* entry;
        SettingsForm* form;
    };
    std::vector<Created> created_;
};

}  // namespace kq7::settings
