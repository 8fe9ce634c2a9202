// The program in English: every window and dialog, every tab, menu, tool tip and list,
// the guide and the texts of message boxes and prompts hold no Japanese character, and
// every text shown gets the room it asks for (English texts are longer). With
// KQ7_GRAB_DIR set, each window is also written there as a PNG to look at.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>

#include "app/editor_windows.h"
#include "app/language.h"
#include "app/main_form.h"
#include "app/remembered_settings.h"
#include "app/startup.h"
#include "app/system_facts.h"
#include "editors/editor_window.h"
#include "midi/simulated_unit.h"
#include "model/algorithms.h"
#include "shell_fakes.h"
#include "tools/library_model.h"
#include "tools/library_window.h"
#include "ui/prompts.h"

namespace kq7::app::testing {
namespace {

// Hiragana, katakana (and its half-width forms), CJK ideographs, full-width forms and
// CJK punctuation: what an English reader cannot read.
bool hasJapanese(const QString& text) {
    static const QRegularExpression japanese(
        QStringLiteral("[\\x{3000}-\\x{30FF}\\x{3400}-\\x{4DBF}\\x{4E00}-\\x{9FFF}\\x{FF00}-\\x{FFEF}]"));
    return text.contains(japanese);
}

// Option > Language names each language in its own words: 日本語 is what a Japanese
// reader looks for in either language (the menu item, and the guide where it names it).
QString withoutLanguageNames(QString text) { return text.remove(QStringLiteral("日本語")); }

class Texts {
public:
    void add(const QString& where, const QString& text) {
        if (hasJapanese(withoutLanguageNames(text))) found_ << where + ": " + text;
    }
    void addAction(const QString& where, QAction* a) {
        add(where + " action " + a->objectName(), a->text());
        add(where + " action tip " + a->objectName(), a->toolTip());
        if (QMenu* m = a->menu()) addWidget(m);
    }
    // The widget, its children (hidden tabs and pages included) and their actions.
    void addWidget(QWidget* root) {
        QList<QWidget*> all = root->findChildren<QWidget*>();
        all.prepend(root);
        for (QWidget* w : all) {
            const QString where = QString::fromLatin1(w->metaObject()->className()) + " " + w->objectName();
            add(where + " title", w->windowTitle());
            add(where + " tip", w->toolTip());
            add(where + " status tip", w->statusTip());
            add(where + " accessible", w->accessibleName());
            for (QAction* a : w->actions()) addAction(where, a);
            if (auto* l = qobject_cast<QLabel*>(w)) add(where, l->text());
            if (auto* b = qobject_cast<QAbstractButton*>(w)) add(where, b->text());
            if (auto* g = qobject_cast<QGroupBox*>(w)) add(where, g->title());
            if (auto* m = qobject_cast<QMenu*>(w)) add(where, m->title());
            if (auto* e = qobject_cast<QLineEdit*>(w)) {
                add(where, e->text());
                add(where + " placeholder", e->placeholderText());
            }
            if (auto* c = qobject_cast<QComboBox*>(w)) {
                add(where + " placeholder", c->placeholderText());
                for (int i = 0; i < c->count(); ++i) add(where + " item", c->itemText(i));
            }
            if (auto* t = qobject_cast<QTabWidget*>(w))
                for (int i = 0; i < t->count(); ++i) {
                    add(where + " tab", t->tabText(i));
                    add(where + " tab tip", t->tabToolTip(i));
                }
            if (auto* p = qobject_cast<QPlainTextEdit*>(w)) add(where, p->toPlainText());
            if (auto* t = qobject_cast<QTextEdit*>(w)) add(where, t->toPlainText());
        }
    }
    void addCalls(const std::vector<PromptCall>& calls) {
        for (const PromptCall& c : calls) {
            add("prompt " + c.kind, c.text);
            add("prompt caption " + c.kind, c.caption);
        }
    }
    const QStringList& found() const { return found_; }

private:
    QStringList found_;
};

// Shows a window as the user sees it and checks that each visible text has the width it
// asks for (captions, buttons, lists; English runs longer than Japanese). Heights are the
// windows' own business, the same in both languages. Writes the PNG when asked.
void expectRoomForTexts(QWidget& window, const QString& name) {
    SCOPED_TRACE(name.toStdString());
    const bool wasVisible = window.isVisible();
    window.show();
    QApplication::processEvents();
    for (QWidget* t : window.findChildren<QWidget*>()) {
        auto* button = qobject_cast<QAbstractButton*>(t);
        const bool isText = qobject_cast<QLabel*>(t) || (button && !button->text().isEmpty()) || qobject_cast<QComboBox*>(t);
        if (!isText || !t->isVisible()) continue;
        // A label that wraps its words takes the room of its lines.
        if (auto* l = qobject_cast<QLabel*>(t); l && (l->wordWrap() || l->text().isEmpty())) continue;
        const std::string what = t->objectName().isEmpty() ? t->metaObject()->className() : t->objectName().toStdString();
        EXPECT_GE(t->width(), t->sizeHint().width()) << what;
    }
    const QString grabDir = qEnvironmentVariable("KQ7_GRAB_DIR");
    if (!grabDir.isEmpty()) {
        QDir().mkpath(grabDir);
        window.grab().save(QDir(grabDir).filePath(name + ".png"));
    }
    if (!wasVisible) window.hide();
}

class EnglishWalk : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(language.apply(Language::English)) << "the English translation is built into the program";
        // Pictures to look at carry the program's icons, as it shows them on a desktop.
        if (!qEnvironmentVariableIsEmpty("KQ7_GRAB_DIR")) configureIconTheme();
        kept = std::make_unique<RememberedSettings>(dir.filePath("kq7-editor.conf"));
        form = std::make_unique<TMainForm>(
            ShellServices{prompts, midi, editors, transmitter, &simulator, kept.get(), &language});
        form->createWindows(SystemFacts{"6.1.0", "#1 SMP", "host", "user", "524288KB"});
    }
    void TearDown() override {
        form.reset();
        language.apply(Language::Japanese);
    }

    QDialog* dialog(const char* name) { return form->findChild<QDialog*>(name); }

    QTemporaryDir dir;
    ScriptedPrompts prompts;
    FakeTransport midi;
    EditorWindows editors{prompts};
    FakeTransmitter transmitter;
    midi::SimulatedUnit simulator;
    LanguageSwitch language;
    std::unique_ptr<RememberedSettings> kept;
    std::unique_ptr<TMainForm> form;
    Texts texts;
};

TEST_F(EnglishWalk, EveryWindowTabMenuAndListIsEnglishAndHasRoomForItsTexts) {
    // The main window with its menus, and every window it made: the port dialog, the
    // message and reception windows, patch select, the wizard, the settings windows (every
    // page) and the About box.
    form->show();
    texts.addWidget(form.get());
    for (QAction* a : form->menuBar()->actions()) texts.addAction("menu", a);
    expectRoomForTexts(*form, "main_window");
    for (QDialog* d : form->findChildren<QDialog*>(Qt::FindDirectChildrenOnly)) {
        texts.addWidget(d);
        expectRoomForTexts(*d, d->objectName());
    }
    // The wizard's algorithm page as each algorithm shows it.
    QDialog* wizard = dialog("TSoundCreateForm2");
    ASSERT_NE(wizard, nullptr);
    auto* list = wizard->findChild<QComboBox*>("AlgorithmType");
    for (int i = 0; i < list->count(); ++i) {
        list->setCurrentIndex(i);
        texts.addWidget(wizard);
    }
    // The 36 editor windows with every tab.
    int editorWindows = 0;
    for (int type = 0; type < model::kAlgorithmCount; ++type) {
        editors::EditorWindow* w = editors.window(type);
        if (!w) continue;
        ++editorWindows;
        texts.addWidget(w);
        expectRoomForTexts(*w, w->objectName());
    }
    EXPECT_GT(editorWindows, 0);
    // The simulator window, the library (over a folder with a patch and a file that is
    // none, so that a row shows its reason) and the guide.
    const QString library = dir.filePath("library");
    ASSERT_TRUE(QDir().mkpath(library));
    QFile broken(QDir(library).filePath("Broken.KQ7"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("damaged");
    broken.close();
    kept->setLibraryFolder(library);
    form->setLibraryDatabase(dir.filePath("library.sqlite"));
    form->SimulatorMonitorClick();
    form->LibraryClick();
    form->ContensC1Click();
    ASSERT_NE(form->libraryWindow(), nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->libraryWindow()->tableModel().rowCount() == 1; }, 5000));
    const QModelIndex reason = form->libraryWindow()->tableModel().index(0, tools::LibraryTableModel::Algorithm);
    texts.add("library row", reason.data().toString());
    texts.add("library status", form->libraryWindow()->statusText());
    for (const char* name : {"SimulatorMonitor", "TLibraryForm", "HelpWindow"}) {
        auto* w = form->findChild<QWidget*>(name);
        ASSERT_NE(w, nullptr) << name;
        texts.addWidget(w);
        expectRoomForTexts(*w, QString::fromLatin1(name));
    }
    auto* guide = form->findChild<QTextEdit*>("HelpBrowser");
    ASSERT_NE(guide, nullptr);
    EXPECT_TRUE(guide->toPlainText().contains("Start receiving")) << "the English guide quotes the English texts";
    EXPECT_TRUE(texts.found().isEmpty()) << texts.found().join("\n").toStdString();
}

TEST_F(EnglishWalk, MessageBoxesPromptsAndReportsAreEnglish) {
    // A missing file named in an open dialog, then cancelled; the filters of every dialog.
    prompts.openNames = {dir.filePath("missing.KQ7"), ""};
    form->OpenBtnClick();
    prompts.openNames = {""};
    form->UserScale_OpenClick();
    prompts.openNames = {""};
    form->MIDI_OpenClick();
    // A patch number out of range in Patch Change.
    prompts.windows.push_back({"TPatchSelectForm", [](QDialog& d) {
                                   d.findChild<QLineEdit*>("PatchEdit")->setText("999");
                                   click(d, "Button1");
                                   click(d, "Button2");
                               }});
    form->PatchChangeClick();
    // A wrong message typed in the message window: its report; then its file dialog and
    // the question about the unsaved text.
    prompts.windows.push_back({"TExEditForm", [](QDialog& d) {
                                   auto* memo = d.findChild<QPlainTextEdit*>("EXM_Memo");
                                   memo->setPlainText("F0 1 2X F7");
                                   d.findChild<QPushButton*>("Sending")->click();
                                   d.reject();
                               }});
    prompts.answers.push_back(false);
    form->SendBtnClick();
    auto* report = form->findChild<QPlainTextEdit*>("StatusMemo");
    ASSERT_NE(report, nullptr);
    EXPECT_TRUE(report->toPlainText().contains("The input is wrong")) << report->toPlainText().toStdString();
    texts.add("message report", report->toPlainText());
    // A file that exists, chosen in a save dialog: the overwrite question.
    QFile existing(dir.filePath("old.KQ7"));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.close();
    prompts.saveNames = {existing.fileName(), ""};
    prompts.answers.push_back(false);
    ui::chooseSaveFile(prompts, {.filter = "x (*.KQ7)", .fileName = "*.kq7", .defaultSuffix = "KQ7"});
    // Forget settings asks first.
    prompts.answers.push_back(false);
    form->findChild<QAction*>("ForgetSettings")->trigger();

    texts.addCalls(prompts.calls);
    for (const QString& line : form->propertyLines()) texts.add("status memo", line);
    EXPECT_TRUE(texts.found().isEmpty()) << texts.found().join("\n").toStdString();
    const QStringList messages = prompts.textsOf("message");
    EXPECT_TRUE(messages.contains("The file does not exist. Check the file name.")) << messages.join("\n").toStdString();
    EXPECT_TRUE(messages.contains("The value entered is not valid."));
    EXPECT_TRUE(prompts.textsOf("open").contains("KQ-7 Editor user scale (*.KQU)")) << prompts.textsOf("open").join("\n").toStdString();
    EXPECT_TRUE(prompts.textsOf("question").contains(dir.filePath("old.KQ7") + " already exists. Replace it?"))
        << prompts.textsOf("question").join("\n").toStdString();
    EXPECT_TRUE(prompts.unexpected.isEmpty()) << prompts.unexpected.join(", ").toStdString();
}

}  // namespace
}  // namespace kq7::app::testing
