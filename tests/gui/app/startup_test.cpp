#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QLockFile>
#include <QProcess>
#include <QTemporaryDir>

#include "app/editor_windows.h"
#include "app/main_form.h"
#include "app/patch_transmitter.h"
#include "app/startup.h"
#include "app/system_facts.h"
#include "editors/editors.h"
#include "model/parameter_store.h"
#include "shell_fakes.h"
#include <gtest/gtest.h>

namespace kq7::app::testing {
namespace {

class StartupTest : public ::testing::Test {
protected:
    ShellServices services() { return {prompts, midi, editors, transmitter}; }
    StartupOptions options() const { return {.lockPath = dir.filePath("run/kq7-editor.lock"), .splash = false}; }

    QTemporaryDir dir;
    ScriptedPrompts prompts;
    FakeTransport midi;
    FakeEditors editors;
    FakeTransmitter transmitter;
};

TEST_F(StartupTest, ASecondCopySaysItIsAlreadyRunningAndCreatesNoWindow) {
    Shell first = startShell(services(), options());
    ASSERT_TRUE(first.mainForm);
    const auto windowsBefore = QApplication::topLevelWidgets().size();

    Shell second = startShell(services(), options());
    EXPECT_FALSE(second.mainForm);
    EXPECT_EQ(prompts.calls, (std::vector<PromptCall>{{"message", "すでに起動しています...", "KQ-7 Editor"}}));
    EXPECT_EQ(QApplication::topLevelWidgets().size(), windowsBefore);
    EXPECT_TRUE(first.mainForm->isVisible()) << "the first copy keeps running";
}

TEST_F(StartupTest, ALockLeftByACrashedCopyIsTakenOver) {
    const QString lockPath = options().lockPath;
    QDir().mkpath(QFileInfo(lockPath).absolutePath());
    const pid_t child = ::fork();
    if (child == 0) {
        QLockFile lock(lockPath);
        ::_exit(lock.tryLock(0) ? 0 : 1);  // ends without unlocking, as a crash would
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    ASSERT_TRUE(QFileInfo::exists(lockPath));

    Shell shell = startShell(services(), options());
    ASSERT_TRUE(shell.mainForm);
    EXPECT_TRUE(prompts.calls.empty());
}

TEST_F(StartupTest, WindowsAreCreatedOnceInTheirOrder) {
    Shell shell = startShell(services(), options());
    ASSERT_TRUE(shell.mainForm);
    EXPECT_EQ(shell.mainForm->createdWindows(),
              (QStringList{"TMainForm", "TMIDI_DeviceForm", "TExEditForm", "TSysExReceiveForm", "TPatchSelectForm",
                           "TTunerSettingForm", "TEFFECTS_OFF_MD_Form", "TSoundCreateForm1", "TSoundCreateForm2",
                           "editor windows", "TContrastForm", "TNumberUDForm", "TControlForm", "TAssignHoldForm",
                           "TUserScaleForm", "TGlobalSoundSettingForm", "TMidiForm", "TPatchNameForm", "TCategoryTypeForm", "TAboutBox"}));
    EXPECT_EQ(editors.created, 1);
}

TEST(EditorProgram, WithoutADisplayItSaysSoAndFails) {
    struct Case {
        const char* what;
        const char* display;  // nullptr: no display named at all
    };
    const Case cases[] = {{"no display named", nullptr}, {"a display that cannot be reached", ":97"}};
    for (const Case& c : cases) {
        QTemporaryDir runtime;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) env.remove(name);
        if (c.display) env.insert("DISPLAY", c.display);
        env.insert("XDG_RUNTIME_DIR", runtime.path());
        QProcess editor;
        editor.setProcessEnvironment(env);
        editor.start(KQ7_EDITOR_EXE, {});
        ASSERT_TRUE(editor.waitForFinished(20000)) << c.what;
        EXPECT_EQ(editor.exitStatus(), QProcess::NormalExit) << c.what;
        EXPECT_EQ(editor.exitCode(), 2) << c.what;
        const QString err = QString::fromLocal8Bit(editor.readAllStandardError());
        EXPECT_TRUE(err.contains("no display")) << err.toStdString();
        EXPECT_TRUE(err.contains("xvfb")) << err.toStdString();
    }
}

}  // namespace
}  // namespace kq7::app::testing

namespace kq7::app::testing {
namespace {

// Windows are made on first use: until then a capture gives exactly what the made window
// captures, and writes nothing else.
TEST(EditorWindowsLifetime, CaptureBeforeAWindowIsMadeIsTheMadeWindowsCapture) {
    ScriptedPrompts prompts;
    EditorWindows lazy(prompts), made(prompts);
    QWidget parent;
    lazy.createWindows(&parent);
    made.createWindows(&parent);
    for (int type = 0; type < model::kAlgorithmCount; ++type) {
        SCOPED_TRACE(type);
        ASSERT_EQ(lazy.hasEditorWindow(type), editors::hasEditorWindow(type));
        if (!lazy.hasEditorWindow(type)) continue;
        model::ParameterStore before, after;
        for (int slot = 0; slot < model::kStoreSlots; ++slot) {  // what an earlier capture left
            before.set(slot, slot % 7 - 3);
            after.set(slot, slot % 7 - 3);
        }
        ASSERT_NE(made.window(type), nullptr);
        lazy.capture(type, before);
        made.capture(type, after);
        EXPECT_EQ(before, after);
    }
}

// The real editor windows live as children of the main window: ending the program (the
// main window goes first) or dropping the host first must both end cleanly.
TEST(EditorWindowsLifetime, TheMainWindowAndTheHostCanGoInEitherOrder) {
    for (bool formFirst : {true, false}) {
        ScriptedPrompts prompts;
        FakeTransport midi;
        ModelTransmitter transmitter;
        auto editors = std::make_unique<EditorWindows>(prompts);
        auto form = std::make_unique<TMainForm>(ShellServices{prompts, midi, *editors, transmitter});
        form->createWindows(SystemFacts{});
        ASSERT_TRUE(editors->hasEditorWindow(0));
        if (formFirst) {
            form.reset();
            EXPECT_FALSE(editors->hasEditorWindow(0)) << "the window went with its parent";
            editors.reset();
        } else {
            editors.reset();
            form.reset();
        }
    }
}

}  // namespace
}  // namespace kq7::app::testing
