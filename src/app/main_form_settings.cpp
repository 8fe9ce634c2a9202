// The main window and the remembered choices: the ports and windows of the last run,
// Option > Language and Option > Forget settings.

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QLocale>
#include <QMenu>

#include "app/language.h"
#include "app/main_form.h"
#include "app/midi_device_form.h"
#include "app/midi_transport.h"
#include "app/output_progress.h"
#include "app/reception.h"
#include "app/remembered_settings.h"
#include "app/status_log.h"
#include "tools/ex_edit_form.h"
#include "tools/sys_ex_receive_form.h"
#include "ui/prompts.h"

namespace kq7::app {

namespace {

// The windows whose place is kept, by object name: the main window and the tool windows.
const char* const kPlacedWindows[] = {"TMainForm", "TExEditForm", "TSysExReceiveForm", "HelpWindow", "SimulatorMonitor",
                                     "TLibraryForm"};

// One entry of the Language menu: the object name of its action, its caption, and the choice it
// stores.
struct LanguageItem {
    const char* name;
    const char* caption;  // the same in both languages, as the other menu items
    LanguageChoice choice;
};

// The array order is the menu order. ForgetSettingsClick finds the "LanguageSystem" action by this
// name.
const LanguageItem kLanguageItems[] = {
    {"LanguageSystem", "System", LanguageChoice::System},
    {"LanguageJapanese", "日本語", LanguageChoice::Japanese},
    {"LanguageEnglish", "English", LanguageChoice::English},
};

}  // namespace

// Builds Option > Language and Option > Forget settings. If either the remembered settings or the
// language service is missing, neither item is added.
void TMainForm::buildRememberedItems(QMenu* option) {
    if (!services_.remembered || !services_.language) return;
    option->addSeparator();
    QMenu* language = option->addMenu(QStringLiteral("Language(&L)"));
    language->setObjectName(QStringLiteral("LanguageMenu"));
    language->menuAction()->setObjectName(QStringLiteral("Language"));
    // An action group is exclusive by default, so checking one language unchecks the others. The
    // group is owned by the submenu.
    auto* group = new QActionGroup(language);
    const LanguageChoice chosen = services_.remembered->language();
    for (const LanguageItem& item : kLanguageItems) {
        QAction* a = menuItem(language, item.name, QString::fromUtf8(item.caption));
        a->setCheckable(true);
        // At start only the item whose choice equals the stored choice is checked.
        a->setChecked(item.choice == chosen);
        group->addAction(a);
        // The lambda captures the choice by value, so each action calls chooseLanguage with its
        // own entry's choice.
        connect(a, &QAction::triggered, this, [this, choice = item.choice] { chooseLanguage(choice); });
    }
    connect(menuItem(option, "ForgetSettings", QStringLiteral("Forget settings")), &QAction::triggered, this,
            &TMainForm::ForgetSettingsClick);
}

// The choice is always stored. The running language changes only when the resolved language
// differs from it. For example, choosing System on a system whose UI languages resolve to the
// current language stores the choice and returns.
void TMainForm::chooseLanguage(LanguageChoice choice) {
    if (!services_.remembered || !services_.language) return;
    services_.remembered->setLanguage(choice);
    // Written out before the early return, so the choice is kept even when nothing on screen
    // changes.
    services_.remembered->sync();
    const Language before = runningLanguage();
    // The System choice is resolved against the system locale's list of UI languages.
    const Language after = resolveLanguage(choice, QLocale::system().uiLanguages());
    if (before == after) return;
    services_.language->apply(after);
    retranslateOpenWindows(before, after);
    // The guide is a page of its language: the next opening builds it anew.
    if (helpWindow_) {
        // Read before the window is scheduled for deletion, so the guide can be reopened only if
        // it was showing.
        const bool wasOpen = helpWindow_->isVisible();
        // The guide's place is stored first, so the guide keeps it when it is rebuilt.
        services_.remembered->rememberGeometry(*helpWindow_);
        // Deletion is deferred to the event loop. The pointer is cleared at once, so the reopen
        // below builds a new guide in the new language.
        helpWindow_->deleteLater();
        helpWindow_ = nullptr;
        // Opens the guide again through the Help > Contents path; with the pointer already null,
        // the guide is built anew.
        if (wasOpen) ContensC1Click();
    }
}

// Runs only after a Yes; answering No leaves every stored setting in place.
void TMainForm::ForgetSettingsClick() {
    if (!services_.remembered) return;
    if (!services_.prompts.askYesNo(QCoreApplication::translate(
                                        "TMainForm", "記憶している設定（MIDIデバイス，フォルダ，言語，ウィンドウの位置）をすべて消去しますか？"),
                                    ui::QuestionIcon::Question))
        return;
    services_.remembered->forget();
    // Only the menu check moves to System here: the language in use stays as it is. The exclusive
    // group unchecks the other items.
    for (QAction* a : findChildren<QAction*>())
        if (a->objectName() == QLatin1String("LanguageSystem")) a->setChecked(true);
    log_->append(QCoreApplication::translate("TMainForm", "記憶している設定を消去しました．"));
}

// Ports are stored by name because indexes can shift between runs. QStringList::value returns an
// empty string for index -1 or any index out of range, so "no port" is stored as empty.
void TMainForm::rememberPorts() {
    if (!services_.remembered) return;
    const QStringList inputs = services_.midi.inputPortNames(), outputs = services_.midi.outputPortNames();
    services_.remembered->setPorts(inputs.value(reception_->port()), outputs.value(output_->port()));
    services_.remembered->sync();
}

void TMainForm::restorePlace(QWidget* window) {
    if (services_.remembered && window) services_.remembered->restoreGeometry(*window);
}

// Order: report a settings problem, restore the window places, then choose the stored ports by
// name and log the result for each port that had a name.
void TMainForm::restoreRemembered() {
    RememberedSettings* kept = services_.remembered;
    if (!kept) return;
    if (!kept->problem().isEmpty())
        log_->append(QCoreApplication::translate("TMainForm", "%1 既定の設定で起動します．").arg(kept->problem()));
    restorePlace(this);
    restorePlace(exEdit_);
    restorePlace(receiveForm_);

    const QStringList inputs = services_.midi.inputPortNames(), outputs = services_.midi.outputPortNames();
    const QString input = kept->inputPort(), output = kept->outputPort();
    // An empty stored name means no port (-1). A name no longer listed also gives -1 from indexOf.
    // For example, a stored "X" with inputs ["A", "X"] gives 1.
    const int in = input.isEmpty() ? -1 : static_cast<int>(inputs.indexOf(input));
    const int out = output.isEmpty() ? -1 : static_cast<int>(outputs.indexOf(output));
    // The dialog takes the indexes as its selection, and takePortChoice then adopts the dialog's
    // choice.
    deviceForm_->choosePorts(in, out);
    takePortChoice();
    if (!input.isEmpty()) {
        log_->append(in >= 0 ? QCoreApplication::translate("TMainForm", "前回のMIDI入力デバイス %1 を選択しました．").arg(input)
                             : QCoreApplication::translate("TMainForm", "前回のMIDI入力デバイス %1 が見つかりません．MIDI DEVICE ボタンで選択して下さい．").arg(input));
    }
    if (!output.isEmpty()) {
        log_->append(out >= 0 ? QCoreApplication::translate("TMainForm", "前回のMIDI出力デバイス %1 を選択しました．").arg(output)
                              : QCoreApplication::translate("TMainForm", "前回のMIDI出力デバイス %1 が見つかりません．MIDI DEVICE ボタンで選択して下さい．").arg(output));
    }
}

void TMainForm::rememberWindows() {
    if (!services_.remembered) return;
    for (const char* name : kPlacedWindows) {
        // The main window is matched by its own object name, because findChild searches only its
        // descendants. Names with no matching widget are skipped.
        QWidget* window = objectName() == QLatin1String(name) ? this : findChild<QWidget*>(QString::fromLatin1(name));
        if (window) services_.remembered->rememberGeometry(*window);
    }
    // Synced once, after every window's place is stored.
    services_.remembered->sync();
}

}  // namespace kq7::app
