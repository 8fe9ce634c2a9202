/*
 * Builds the single table of settings windows and the registry of the windows a program has
 * created from it. Each entry carries a factory. For windows inside the unit setup it also carries
 * a pair of functions that copy one member of model::UnitSetup out of the window and back into it.
 * All three are template instances chosen at compile time from the form's class and a member
 * pointer. SettingsWindows records every window it creates beside its entry, so lookups by class
 * name and the whole-setup copy in both directions reach only windows already created, in creation
 * order.
 */
#include "settings/settings_registry.h"

#include <algorithm>
#include <type_traits>

#include "settings/patch_name_form.h"
#include "settings/scale_midi_forms.h"
#include "settings/snapshot_forms.h"
#include "settings/system_forms.h"

namespace kq7::settings {

namespace {

// Picks the constructor at compile time. A form whose constructor takes the prompts, such as the
// tuner, gets them; every other form is built from its parent alone.
template <typename Form>
SettingsForm* make(ui::Prompts& prompts, QWidget* parent) {
    if constexpr (std::is_constructible_v<Form, ui::Prompts&, QWidget*>)
        return new Form(prompts, parent);
    else
        return new Form(parent);
}

// Copies the form's values() into member `Part` of the setup, where `Part` is a pointer to a
// UnitSetup member of the type Form::values() returns. The static_cast is unchecked, so an entry
// must pair this instance with the same Form its create makes.
template <typename Form, auto Part>
void toSetup(const SettingsForm& form, model::UnitSetup& setup) {
    setup.*Part = static_cast<const Form&>(form).values();
}

// The reverse of toSetup: hands member `Part` of the setup to the form's setValues(), with the
// same unchecked downcast.
template <typename Form, auto Part>
void fromSetup(SettingsForm& form, const model::UnitSetup& setup) {
    static_cast<Form&>(form).setValues(setup.*Part);
}

using model::UnitSetup;

// clang-format off
constexpr SettingsWindowEntry kEntries[] = {
    {.window = "TTunerSettingForm",       .caption = "TUNER",         .button = "TunerBt",         .menuItem = "TUNER1",        .menuCaption = "TUNER(&T)",         .inSystemGroup = false, .separatorAfter = false, .utilityPosition = 0,  .create = make<TTunerSettingForm>,       .toSetup = toSetup<TTunerSettingForm, &UnitSetup::tuner>,                 .fromSetup = fromSetup<TTunerSettingForm, &UnitSetup::tuner>},
    {.window = "TEFFECTS_OFF_MD_Form",    .caption = "Effects",       .button = "SystemEffectsBt", .menuItem = "Effects1",      .menuCaption = "Effects(&E)",       .inSystemGroup = true,  .separatorAfter = false, .utilityPosition = 5,  .create = make<TEFFECTS_OFF_MD_Form>,    .toSetup = toSetup<TEFFECTS_OFF_MD_Form, &UnitSetup::effectsOff>,         .fromSetup = fromSetup<TEFFECTS_OFF_MD_Form, &UnitSetup::effectsOff>},
    {.window = "TContrastForm",           .caption = "Contrast",      .button = "ContrastBt",      .menuItem = "Contrast1",     .menuCaption = "Contrast(&R)",      .inSystemGroup = true,  .separatorAfter = false, .utilityPosition = 6,  .create = make<TContrastForm>,           .toSetup = toSetup<TContrastForm, &UnitSetup::contrast>,                  .fromSetup = fromSetup<TContrastForm, &UnitSetup::contrast>},
    {.window = "TNumberUDForm",           .caption = "NUMBER U/D",    .button = "NumberUDBt",      .menuItem = "NUMBERUD1",     .menuCaption = "NUMBER U/D(&N)",    .inSystemGroup = true,  .separatorAfter = false, .utilityPosition = 9,  .create = make<TNumberUDForm>,           .toSetup = toSetup<TNumberUDForm, &UnitSetup::numberUpDown>,              .fromSetup = fromSetup<TNumberUDForm, &UnitSetup::numberUpDown>},
    {.window = "TControlForm",            .caption = "CONTROL",       .button = "ControlBt",       .menuItem = "CONTRO1",       .menuCaption = "CONTROL(&O)",       .inSystemGroup = true,  .separatorAfter = false, .utilityPosition = 8,  .create = make<TControlForm>,            .toSetup = toSetup<TControlForm, &UnitSetup::control>,                    .fromSetup = fromSetup<TControlForm, &UnitSetup::control>},
    {.window = "TAssignHoldForm",         .caption = "Assign Hold",   .button = "AssignHoldBt",    .menuItem = "AssignHold1",   .menuCaption = "Assign Hold(&A)",   .inSystemGroup = true,  .separatorAfter = false, .utilityPosition = 7,  .create = make<TAssignHoldForm>,         .toSetup = toSetup<TAssignHoldForm, &UnitSetup::assignHold>,              .fromSetup = fromSetup<TAssignHoldForm, &UnitSetup::assignHold>},
    {.window = "TUserScaleForm",          .caption = "User Scale",    .button = "UserScaleBt",     .menuItem = "UserScale1",    .menuCaption = "User Scale(&U)",    .inSystemGroup = true,  .separatorAfter = false, .utilityPosition = 10, .create = make<TUserScaleForm>,          .toSetup = toSetup<TUserScaleForm, &UnitSetup::userScale>,                .fromSetup = fromSetup<TUserScaleForm, &UnitSetup::userScale>},
    {.window = "TGlobalSoundSettingForm", .caption = "GLOBAL",        .button = "GlobalBt",        .menuItem = "GLOBAL1",       .menuCaption = "GLOBAL(&G)",        .inSystemGroup = false, .separatorAfter = false, .utilityPosition = 1,  .create = make<TGlobalSoundSettingForm>, .toSetup = toSetup<TGlobalSoundSettingForm, &UnitSetup::globalSound>,      .fromSetup = fromSetup<TGlobalSoundSettingForm, &UnitSetup::globalSound>},
    {.window = "TMidiForm",               .caption = "MIDI",          .button = "MidiBt",          .menuItem = "MIDI1",         .menuCaption = "MIDI(&M)",          .inSystemGroup = false, .separatorAfter = true,  .utilityPosition = 2,  .create = make<TMidiForm>,               .toSetup = toSetup<TMidiForm, &UnitSetup::midi>,                          .fromSetup = fromSetup<TMidiForm, &UnitSetup::midi>},
    {.window = "TPatchNameForm",          .caption = "PATCH NAME",    .button = "PatchNameBt",     .menuItem = "PATCHNAME1",    .menuCaption = "PATCH NAME(&P)",    .inSystemGroup = false, .separatorAfter = false, .utilityPosition = 3,  .create = make<TPatchNameForm>,          .toSetup = nullptr,                                                       .fromSetup = nullptr},
    {.window = "TCategoryTypeForm",       .caption = "CATEGORY TYPE", .button = "CategoryTypeBt",  .menuItem = "CATEGORYTYPE1", .menuCaption = "CATEGORY TYPE(&C)", .inSystemGroup = false, .separatorAfter = true,  .utilityPosition = 4,  .create = make<TCategoryTypeForm>,       .toSetup = nullptr,                                                       .fromSetup = nullptr},
};
// clang-format on

}  // namespace

// The table in declaration order, which is the creation order. utilityPosition runs 0 to 10 over
// the eleven entries, each value once.
std::span<const SettingsWindowEntry> settingsWindowEntries() { return kEntries; }

// Holds pointers into the table rather than copies, so callers can compare them with entries from
// settingsWindowEntries(). For example, TUNER (0), GLOBAL (1) and MIDI (2) come first, although
// GLOBAL and MIDI sit late in the table.
std::vector<const SettingsWindowEntry*> utilityOrder() {
    std::vector<const SettingsWindowEntry*> ordered;
    for (const SettingsWindowEntry& e : kEntries) ordered.push_back(&e);
    // The projection sorts by utilityPosition alone. ranges::sort is not stable, which would
    // matter only if two entries shared a position.
    std::ranges::sort(ordered, {}, &SettingsWindowEntry::utilityPosition);
    return ordered;
}

// The form is recorded beside its entry so that find(), get() and the unit-setup copies can reach
// it. Calling this twice for one entry records two windows, and find() then returns the first.
SettingsForm* SettingsWindows::create(const SettingsWindowEntry& entry, ui::Prompts& prompts, QWidget* parent) {
    SettingsForm* form = entry.create(prompts, parent);
    created_.push_back({.entry = &entry, .form = form});
    return form;
}

// Linear search over the created windows, comparing against each entry's class name as Latin-1;
// the first match wins.
SettingsForm* SettingsWindows::find(const QString& window) const {
    for (const Created& c : created_)
        if (window == QLatin1String(c.entry->window)) return c.form;
    return nullptr;
}

// Starts from a default-constructed setup, so members belonging to windows not yet created, or to
// entries with no toSetup, keep their defaults.
model::UnitSetup SettingsWindows::unitSetup() const {
    model::UnitSetup setup;
    for (const Created& c : created_)
        if (c.entry->toSetup) c.entry->toSetup(*c.form, setup);
    return setup;
}

// Only created windows that have a fromSetup are written; the members of `setup` that belong to
// other windows are ignored.
void SettingsWindows::setUnitSetup(const model::UnitSetup& setup) {
    for (const Created& c : created_)
        if (c.entry->fromSetup) c.entry->fromSetup(*c.form, setup);
}

}  // namespace kq7::settings
