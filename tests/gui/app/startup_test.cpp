/*
 * Tests for starting the editor: the single-instance lock, where its folder may be, how the
 * program fails without a display, the order windows are made in and how long the editor windows
 * live. Each StartupTest builds its services from fakes that record what they are asked, and
 * points the lock into a temporary folder with the splash off. startShell gives a Shell whose
 * mainForm is null when another copy holds the lock, and a prompt then records the refusal. Tests
 * that need a crash or a mount namespace fork a child process. Cases that need root skip when the
 * child or the setup cannot arrange them.
 */
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QLockFile>
#include <QProcess>
#include <QSysInfo>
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

// The lock's folder as the editor makes it: the user's alone.
bool makeLockFolder(const QString& lockPath) {
    // mkpath makes every missing parent folder; the chmod to 0700 then makes the folder pass the
    // owner-only check that acquireSingleInstance applies, where 0755 would give a problem
    // instead. False if either step fails.
    const QString folder = QFileInfo(lockPath).absolutePath();
    return QDir().mkpath(folder) && ::chmod(QFile::encodeName(folder).constData(), 0700) == 0;
}

// One set of fakes per test, so every startShell call in a test records into the same prompts and
// fakes.
class StartupTest : public ::testing::Test {
protected:
    // Built anew on each call from the same members, so a first and a second shell share one
    // record of prompts.
    ShellServices services() { return {prompts, midi, editors, transmitter}; }
    // The lock goes under the test's own temporary folder, in a "run" folder that startShell or
    // makeLockFolder must make; the splash is off so it adds no window.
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
    // Counted after the first shell is up, so only windows the second copy might add are compared.
    const auto windowsBefore = QApplication::topLevelWidgets().size();

    Shell second = startShell(services(), options());
    EXPECT_FALSE(second.mainForm);
    // Exactly one prompt, of kind "message", with its text and title.
    EXPECT_EQ(prompts.calls, (std::vector<PromptCall>{{"message", "すでに起動しています...", "KQ-7 Editor"}}));
    EXPECT_EQ(QApplication::topLevelWidgets().size(), windowsBefore);
    EXPECT_TRUE(first.mainForm->isVisible()) << "the first copy keeps running";
}

TEST_F(StartupTest, ALockLeftByACrashedCopyIsTakenOver) {
    const QString lockPath = options().lockPath;
    ASSERT_TRUE(makeLockFolder(lockPath));
    // The child takes the lock and leaves through _exit, so QLockFile's destructor never runs and
    // the lock file stays behind, naming a process that is gone.
    const pid_t child = ::fork();
    if (child == 0) {
        QLockFile lock(lockPath);
        ::_exit(lock.tryLock(0) ? 0 : 1);  // ends without unlocking, as a crash would
    }
    int status = 0;
    // Waiting ensures the child has ended before startShell looks at the lock; exit code 0 shows
    // it really took the lock.
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    ASSERT_TRUE(QFileInfo::exists(lockPath));

    Shell shell = startShell(services(), options());
    ASSERT_TRUE(shell.mainForm);
    EXPECT_TRUE(prompts.calls.empty());
}

TEST_F(StartupTest, AnEmptyOrDamagedLockIsStaleAndTakenOver) {
    struct Case {
        const char* what;
        QByteArray content;
    };
    // Three contents written to the lock path before startShell; each must be treated as stale.
    const std::vector<Case> cases{
        {"empty", ""},
        {"damaged", "\x01\xFFnot a lock\n"},
        {"a number and nothing else", "123456789"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Cleared per case so the single prompt expected at the end belongs to this case.
        prompts.calls.clear();
        const QString lockPath = options().lockPath;
        ASSERT_TRUE(makeLockFolder(lockPath));
        QFile file(lockPath);
        // Truncate leaves only this case's bytes, whatever an earlier case left in the file.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.content);
        file.close();

        Shell shell = startShell(services(), options());
        ASSERT_TRUE(shell.mainForm);
        EXPECT_TRUE(prompts.calls.empty());
        // The lock is this copy's now: a second one finds it running.
        Shell second = startShell(services(), options());
        EXPECT_FALSE(second.mainForm);
        EXPECT_EQ(prompts.calls.size(), 1u);
    }
}

TEST_F(StartupTest, ALockThatCannotBeMadeIsLoggedAndTheEditorRunsWithoutHandOver) {
    // A file where the lock's folder should be: no lock can be made there, even by root.
    QFile blocker(dir.filePath("run"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    Shell shell = startShell(services(), options());
    ASSERT_TRUE(shell.mainForm);
    EXPECT_TRUE(shell.mainForm->isVisible());
    // Without the lock the shell still starts, but with no handover and no prompt.
    EXPECT_FALSE(shell.handover) << "no hand-over without the lock";
    EXPECT_TRUE(prompts.calls.empty());
    const QString last = shell.mainForm->propertyLines().last();
    // The last property line says the editor started without the duplicate-start check and the
    // file hand-over, and names the blocked path.
    EXPECT_TRUE(last.startsWith("二重起動の確認とファイルの受け渡しを行わずに起動しました")) << last.toStdString();
    EXPECT_TRUE(last.contains(dir.filePath("run"))) << last.toStdString();
}

// The lock and the socket go only into a folder that is the user's alone: anything another
// user could have arranged gives no lock (and so no hand-over) and says what is wrong.
TEST_F(StartupTest, TheLockIsTakenOnlyInAFolderOfTheUsersOwn) {
    struct Case {
        const char* what;
        std::function<bool(const QString& folder)> arrange;  // false: cannot be arranged here
        const char* problem;                                 // empty: the lock is taken
    };
    const Case cases[] = {
        {"a missing folder is made for the user alone", [](const QString&) { return true; }, ""},
        {"a folder others may enter",
         [](const QString& f) { return QDir().mkpath(f) && ::chmod(QFile::encodeName(f), 0755) == 0; },
         "can be used by other users (mode 0755"},
        {"a folder anyone may write",
         [](const QString& f) { return QDir().mkpath(f) && ::chmod(QFile::encodeName(f), 01777) == 0; },
         "can be used by other users (mode 1777"},
        {"a link to a private folder",
         [this](const QString& f) {
             // The case folder becomes a symbolic link to another folder; the problem expected is
             // the link itself, whatever the target's mode.
             return QDir().mkpath(dir.filePath("elsewhere")) && QFile::link(dir.filePath("elsewhere"), f);
         },
         "is a symbolic link"},
        {"a folder of another user",
         [](const QString& f) {
             // Only root can give a folder away; elsewhere this case needs a second user.
             return ::geteuid() == 0 && QDir().mkpath(f) && ::chmod(QFile::encodeName(f), 0700) == 0 &&
                    ::chown(QFile::encodeName(f), 65534, 65534) == 0;
         },
         "belongs to another user (user id 65534)"},
        {"a folder at the lock's place",
         [](const QString& f) { return QDir().mkpath(f + "/kq7-editor.lock") && ::chmod(QFile::encodeName(f), 0700) == 0; },
         "A folder is at the lock's place"},
    };
    // Numbers the folders case1, case2 and so on, so each case starts in a folder of its own.
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString folder = dir.filePath(QStringLiteral("case%1").arg(++n));
        // A failed arrangement prints a skip line in gtest's style and goes on with the next case
        // instead of failing.
        if (!c.arrange(folder)) {
            std::printf("[  SKIPPED ] %s: needs root (a folder of a second user)\n", c.what);
            continue;
        }
        const InstanceLock instance = acquireSingleInstance(folder + "/kq7-editor.lock");
        // Whatever is wrong with the folder, it is never taken as a copy already running.
        EXPECT_FALSE(instance.otherCopyRuns) << "never \"already running\"";
        // An empty problem text marks the case in which the lock must be taken.
        if (*c.problem == '\0') {
            EXPECT_TRUE(instance.lock) << instance.problem.toStdString();
            struct stat st {};
            // lstat, not stat, so the folder itself is checked and not what a link points at; the
            // folder made must have exactly mode 0700.
            ASSERT_EQ(::lstat(QFile::encodeName(folder), &st), 0);
            EXPECT_EQ(st.st_mode & 0777, 0700u);
        } else {
            EXPECT_FALSE(instance.lock);
            // The problem text names both the reason and the folder.
            EXPECT_TRUE(instance.problem.contains(c.problem)) << instance.problem.toStdString();
            EXPECT_TRUE(instance.problem.contains(folder)) << instance.problem.toStdString();
        }
    }
}

// The default place: $XDG_RUNTIME_DIR only when it is the user's alone, otherwise a folder
// under the user's cache folder; never the shared temporary folder, which another user can
// prepare (as "/tmp/runtime-USER" before the user's first start).
TEST(DefaultLockPath, IsInAPrivateFolderNeverInTheSharedTemporaryFolder) {
    QTemporaryDir home;
    const QString runtime = home.filePath("runtime"), cache = home.filePath("cache");
    ASSERT_TRUE(QDir().mkpath(runtime));
    struct Case {
        const char* what;
        const char* runtimeDir;  // nullptr: unset
        mode_t mode;
        QString expected;
    };
    // The expected fallback: the cache folder, then a folder named with the host name, then the
    // lock file.
    const QString cacheLock = cache + "/kq7-editor-" + QSysInfo::machineHostName() + "/kq7-editor.lock";
    // Only an absolute runtime folder of mode 0700 is used; other users' access, an unset variable
    // or a relative path all fall back to the cache.
    const Case cases[] = {
        {"a private runtime folder", "runtime", 0700, runtime + "/kq7-editor.lock"},
        {"a runtime folder others may enter", "runtime", 0755, cacheLock},
        {"a runtime folder anyone may write", "runtime", 01777, cacheLock},
        {"no runtime folder named", nullptr, 0700, cacheLock},
        {"a relative runtime folder", "relative", 0700, cacheLock},
    };
    // The environment as it was, afterwards.
    const auto restore = [](const char* name) {
        // Records whether the variable was set and its value; the deleter of the empty shared_ptr
        // puts it back or unsets it when the test ends, even after a failed ASSERT.
        const bool set = qEnvironmentVariableIsSet(name);
        const QByteArray value = qgetenv(name);
        return std::shared_ptr<void>(nullptr, [=](void*) { set ? qputenv(name, value) : qunsetenv(name); });
    };
    const auto restoreRuntime = restore("XDG_RUNTIME_DIR"), restoreCache = restore("XDG_CACHE_HOME");
    // Set once for every case, so the fallback lands inside the temporary home.
    qputenv("XDG_CACHE_HOME", QFile::encodeName(cache));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The mode is set even in cases that don't name the runtime folder, so each case starts
        // from a known mode.
        ASSERT_EQ(::chmod(QFile::encodeName(runtime), c.mode), 0);
        if (!c.runtimeDir)
            qunsetenv("XDG_RUNTIME_DIR");
        else
            qputenv("XDG_RUNTIME_DIR", std::string_view(c.runtimeDir) == "runtime" ? QFile::encodeName(runtime) : "relative");
        const QString path = defaultLockPath();
        EXPECT_EQ(path, c.expected);
        // Checked in every case, whatever the expected path.
        EXPECT_FALSE(path.startsWith(QDir::tempPath() + "/runtime-"));
    }

    // The folder made under the cache folder is the user's alone.
    ASSERT_TRUE(acquireSingleInstance(cacheLock).lock);
    struct stat st {};
    ASSERT_EQ(::lstat(QFile::encodeName(QFileInfo(cacheLock).absolutePath()), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
}

// A lock folder on a read-only file system is reported as such, not as missing permission.
// Needs a file system mounted read-only in a mount namespace of its own (root).
TEST(SingleInstanceLock, AReadOnlyFileSystemIsNamed) {
    QTemporaryDir dir;
    const QByteArray mountPoint = QFile::encodeName(dir.filePath("ro"));
    ASSERT_TRUE(QDir().mkpath(dir.filePath("ro")));
    // The pipe carries the problem text from the child, whose mount namespace the parent never
    // shares.
    int answer[2];
    ASSERT_EQ(::pipe(answer), 0);
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(answer[0]);
        // A new mount namespace, with every mount made private recursively so the read-only tmpfs
        // cannot reach the parent's view; any failure exits 77, the mark for "cannot arrange".
        if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount("tmpfs", mountPoint.constData(), "tmpfs", MS_RDONLY, "mode=0700") != 0)
            ::_exit(77);
        const QByteArray problem = acquireSingleInstance(dir.filePath("ro/kq7-editor.lock")).problem.toUtf8();
        if (::write(answer[1], problem.constData(), static_cast<size_t>(problem.size())) < 0) ::_exit(1);
        ::_exit(0);
    }
    ::close(answer[1]);
    QByteArray problem;
    char buffer[512];
    for (ssize_t n; (n = ::read(answer[0], buffer, sizeof buffer)) > 0;) problem.append(buffer, n);
    ::close(answer[0]);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    // 77 means the child could not make the read-only mount, so the test skips rather than fails.
    if (WEXITSTATUS(status) == 77) GTEST_SKIP() << "needs root: a read-only file system in a mount namespace of its own";
    ASSERT_EQ(WEXITSTATUS(status), 0);
    EXPECT_TRUE(problem.contains("the file system is read-only")) << problem.toStdString();
    EXPECT_FALSE(problem.contains("no permission")) << problem.toStdString();
}

TEST_F(StartupTest, WindowsAreCreatedOnceInTheirOrder) {
    Shell shell = startShell(services(), options());
    ASSERT_TRUE(shell.mainForm);
    EXPECT_EQ(shell.mainForm->createdWindows(),
              (QStringList{"TMainForm", "TMIDI_DeviceForm", "TExEditForm", "TSysExReceiveForm", "TPatchSelectForm",
                           "TTunerSettingForm", "TEFFECTS_OFF_MD_Form", "TSoundCreateForm1", "TSoundCreateForm2",
                           "editor windows", "TContrastForm", "TNumberUDForm", "TControlForm", "TAssignHoldForm",
                           "TUserScaleForm", "TGlobalSoundSettingForm", "TMidiForm", "TPatchNameForm", "TCategoryTypeForm", "TAboutBox"}));
    // The editor windows are asked for once only.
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
        // Every display variable and the platform override go, so the program cannot find a
        // display another way; ":97" names a display expected to be unreachable.
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) env.remove(name);
        if (c.display) env.insert("DISPLAY", c.display);
        env.insert("XDG_RUNTIME_DIR", runtime.path());
        QProcess editor;
        editor.setProcessEnvironment(env);
        editor.start(KQ7_EDITOR_EXE, {});
        // Allows up to 20 seconds; the program must then have exited normally with code 2.
        ASSERT_TRUE(editor.waitForFinished(20000)) << c.what;
        EXPECT_EQ(editor.exitStatus(), QProcess::NormalExit) << c.what;
        EXPECT_EQ(editor.exitCode(), 2) << c.what;
        const QString err = QString::fromLocal8Bit(editor.readAllStandardError());
        // The error output must say there is no display and mention xvfb.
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
    // Both hosts make their windows; only made's windows are asked for before capture, lazy's
    // never are.
    EditorWindows lazy(prompts), made(prompts);
    QWidget parent;
    lazy.createWindows(&parent);
    made.createWindows(&parent);
    for (int type = 0; type < model::kAlgorithmCount; ++type) {
        SCOPED_TRACE(type);
        // Each host agrees with editors::hasEditorWindow on which types have a window.
        ASSERT_EQ(lazy.hasEditorWindow(type), editors::hasEditorWindow(type));
        if (!lazy.hasEditorWindow(type)) continue;
        model::ParameterStore before, after;
        for (int slot = 0; slot < model::kStoreSlots; ++slot) {  // what an earlier capture left
            // Both stores hold the same values cycling from -3 to 3: slot 0 gives -3, slot 6 gives
            // 3, slot 7 gives -3 again.
            before.set(slot, slot % 7 - 3);
            after.set(slot, slot % 7 - 3);
        }
        // Asking for the window makes it now, so the two captures differ only in whether the
        // window exists yet.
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
        // The form takes the host and the fakes; createWindows makes the editor windows as the
        // form's children.
        auto form = std::make_unique<TMainForm>(ShellServices{prompts, midi, *editors, transmitter});
        form->createWindows(SystemFacts{});
        ASSERT_TRUE(editors->hasEditorWindow(0));
        if (formFirst) {
            form.reset();
            // Deleting the form deletes its children, so the host no longer has window 0.
            EXPECT_FALSE(editors->hasEditorWindow(0)) << "the window went with its parent";
            editors.reset();
        } else {
            // Host first, then the form: this order too must end without a crash.
            editors.reset();
            form.reset();
        }
    }
}

}  // namespace
}  // namespace kq7::app::testing
