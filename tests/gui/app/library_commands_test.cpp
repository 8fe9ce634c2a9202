// File > Save to library and Option > Library from the main window.
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QItemSelectionModel>
#include <QTableView>
#include <QTemporaryDir>

#include "files/record_file.h"
#include "forms/patch_import.h"
#include "library/patch_library.h"
#include "model/transmit.h"
#include "support/qt_app.h"
#include "shell_fixture.h"
#include "tools/library_model.h"
#include "tools/library_window.h"

namespace kq7::app::testing {
namespace {

// Returns an empty array when the file cannot be opened, so a file that is missing and a file that
// is empty compare alike.
QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The fixture gives each test a temporary home folder, which holds the library folder and its
// database, and a form that already holds an unsaved algorithm-3 patch.
class LibraryCommandsTest : public ShellTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(home.isValid());
        // The default library folder is under the home folder.
        oldHome = qgetenv("HOME");
        // HOME is set before the base SetUp runs, so the form made there already places its
        // default library folder under the temporary home.
        qputenv("HOME", home.path().toUtf8());
        ShellTest::SetUp();
        form->setLibraryDatabase(home.filePath("data/library.sqlite"));
        // Output port 1 is chosen and the default controls are captured; then a type-3 sound is
        // created with the controls {2, -40, 9, 0}, giving Save to library a patch to write.
        choosePorts(-1, 1);
        form->Timer1Timer();
        createSound(3, [](FakeEditors::Controls& c) {
            c = {2, -40, 9, 0};
            return true;
        });
    }
    void TearDown() override {
        // HOME is restored only after the base teardown, so the form's own teardown still sees the
        // folder it was made with.
        ShellTest::TearDown();
        qputenv("HOME", oldHome);
    }
    // The save window: a name and a bank typed, then OK or Cancel.
    void answerSave(const QString& name, const QString& bank, bool ok = true) {
        prompts.windows.push_back({"TLibrarySaveForm", [=](QDialog& d) {
                                       d.findChild<QLineEdit*>("Name_Edit")->setText(name);
                                       d.findChild<QComboBox*>("Bank_Select")->setCurrentText(bank);
                                       auto* buttons = d.findChild<QDialogButtonBox*>("Buttons");
                                       buttons->button(ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)->click();
                                   }});
    }
    // Paths inside the library folder; library("") is the folder itself with a trailing slash.
    QString library(const QString& relative) const { return home.filePath("KQ-7 Library/" + relative); }

    QTemporaryDir home;
    QByteArray oldHome;
};

// Ctrl+Alt+S saves to "KQ-7 Library/<bank>/<name>.KQ7" with the patch's head and store; the saved
// file becomes the current file and the patch counts as saved.
TEST_F(LibraryCommandsTest, SaveToLibraryWritesThePatchUnderTheNameAskedFor) {
    auto* save = qobject_cast<QAction*>(form->command("SaveToLibrary"));
    ASSERT_NE(save, nullptr);
    EXPECT_EQ(save->shortcut(), QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_S));
    EXPECT_TRUE(save->isEnabled());

    answerSave("Warm Chorus", "Clean");
    save->trigger();
    const QString path = library("Clean/Warm Chorus.KQ7");
    const auto saved = files::readRecordFile(path.toStdString(), files::RecordKind::Patch);
    ASSERT_TRUE(saved) << saved.error;
    EXPECT_EQ(saved.record->head, 3);
    EXPECT_EQ(saved.record->store, form->session().store());
    EXPECT_EQ(form->session().currentFileName(), path);
    EXPECT_FALSE(form->session().hasUnsavedChanges());

    // Refused names and an existing one come back to the window with the reason.
    const struct {
        const char* name;
        const char* bank;
        const char* prompt;  // error or question
        const char* says;
    } cases[] = {
        {"a/b", "", "error", "\"/\""},
        {"", "", "error", "empty"},
        {"x", "../outside", "error", "inside the library"},
        {"Warm Chorus", "Clean", "question", "Warm Chorus"},
    };
    // A refused answer brings the save window back with its reason, so each case queues a second,
    // cancelling answer; the existing name raises a question instead, answered No. In every case
    // the saved file keeps its bytes, and the bank "../outside" creates nothing at home/outside,
    // one level above the library folder.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        prompts.calls.clear();
        answerSave(c.name, c.bank);
        if (QString(c.prompt) == "question") prompts.answers.push_back(false);
        answerSave({}, {}, false);
        const QByteArray before = readAll(path);
        save->trigger();
        // Exactly one prompt of the expected kind, error or question, must be raised, and its text
        // must name the reason.
        const auto asked = prompts.callsOf(c.prompt);
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_TRUE(asked[0].text.contains(c.says)) << asked[0].text.toStdString();
        EXPECT_EQ(readAll(path), before);
        EXPECT_FALSE(QFileInfo::exists(home.filePath("outside")));
        expectScriptDone();
    }
}

// Ctrl+L shows the library as a separate, non-modal window on the library folder, creating the
// folder on first use, with focus in the search box; a second trigger reuses the same window.
TEST_F(LibraryCommandsTest, LibraryOpensBesideTheMainWindowWithTheSearchBoxReady) {
    auto* open = qobject_cast<QAction*>(form->command("Library"));
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_L));
    open->trigger();
    tools::TLibraryForm* window = form->libraryWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->isWindow());
    EXPECT_FALSE(window->isModal());
    // cleanPath drops the trailing slash that library("") carries, so the two paths compare equal.
    EXPECT_EQ(window->folder(), QDir::cleanPath(library("")));
    EXPECT_TRUE(QFileInfo(library("")).isDir()) << "made on first use";
    EXPECT_EQ(window->focusWidget(), window->findChild<QLineEdit*>("Search_Edit"));
    open->trigger();
    EXPECT_EQ(form->libraryWindow(), window) << "one window, shown again";
}

// The whole stream a patch sends: the algorithm message, then its transmit.
QByteArray streamOf(int algorithmType, model::ParameterStore store) {
    model::MessageRecorder recorder;
    recorder.send(model::algorithmTypeMessage(algorithmType));
    model::transmit(algorithmType, store, recorder);
    QByteArray bytes;
    for (const auto& message : recorder.messages)
        bytes.append(reinterpret_cast<const char*>(message.data()), static_cast<qsizetype>(message.size()));
    return bytes;
}

// Dropped .syx files become library patches named after the file: one patch takes the file's name,
// and several take numbered names. A stream with a broken checksum makes no patch and raises one
// error box. The test then selects two patches and compares them.
TEST_F(LibraryCommandsTest, ADroppedSyxBecomesPatchesAndTwoSelectedPatchesAreCompared) {
    form->findChild<QAction*>("Library")->trigger();
    tools::TLibraryForm* window = form->libraryWindow();
    // Adds are made only after the library's scan of its folder has finished.
    ASSERT_TRUE(kq7::test::processEventsUntil([&] { return !window->library().scanning(); }, 5000));
    const QByteArray hall = streamOf(11, {});
    QByteArray two = streamOf(12, {});
    // Two complete patch streams back to back, type 11 then type 12, so the import must split them
    // into two patches.
    two.prepend(hall);
    QByteArray broken = hall;
    broken[broken.size() - 2] = static_cast<char>(broken[broken.size() - 2] ^ 1);  // a checksum
    const struct {
        const char* file;
        QByteArray bytes;
        QStringList made;  // the patches, as their streams tell
        QList<QByteArray> streams;
    } cases[] = {
        {"Hall.syx", hall, {"Hall.KQ7"}, {hall}},
        {"Two.syx", two, {"Two 01.KQ7", "Two 02.KQ7"}, {hall, streamOf(12, {})}},
        {"Broken.syx", broken, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const QString path = home.filePath(c.file);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.bytes);
        file.close();
        prompts.calls.clear();
        window->addFiles({path});
        // Each patch made is read back and sent again through streamOf; the result must equal the
        // bytes it was imported from.
        for (int i = 0; i < c.made.size(); ++i) {
            const auto read = files::readRecordFile(library(c.made[i]).toStdString(), files::RecordKind::Patch);
            ASSERT_TRUE(read) << read.error;
            EXPECT_EQ(streamOf(read.record->head, read.record->store), c.streams[i]) << "the patch sends what was imported";
        }
        EXPECT_EQ(prompts.callsOf("error").size(), c.made.isEmpty() ? 1u : 0u);
    }
    EXPECT_FALSE(QFileInfo::exists(library("Broken.KQ7")));

    // Two patches selected: the window shows how they differ, as the tool does.
    window->library().fileAdded(library("Hall.KQ7"));
    window->table().clearSelection();
    for (const char* name : {"Hall.KQ7", "Two 02.KQ7"}) {
        // The model's row only proves the patch is listed; the row selected in the view comes from
        // shownPaths, whose order is the one the view shows.
        const int source = window->tableModel().rowOf(library(name));
        ASSERT_GE(source, 0);
        window->table().selectionModel()->select(
            window->table().model()->index(window->shownPaths().indexOf(library(name)), 0),
            QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    prompts.calls.clear();
    // Both patches were imported from streams without parameter values, so their differences are
    // those of type 11 and type 12 with empty stores; the one message box must hold the first of
    // those lines.
    window->CompareClick();
    const auto shown = prompts.callsOf("message");
    ASSERT_EQ(shown.size(), 1u);
    model::ParameterStore none;
    const auto lines = forms::patchDifferences(11, none, 12, none);
    ASSERT_FALSE(lines.empty());
    EXPECT_TRUE(shown[0].text.contains(QString::fromStdString(lines.front()))) << shown[0].text.toStdString();
}

// Controls that no message of an imported stream set are told in one short status line
// (how many; the tool tip names them by patch), never as a box of hundreds of lines.
TEST_F(LibraryCommandsTest, ImportedControlsThatTookTheirDefaultsAreToldInTheStatusLine) {
    form->findChild<QAction*>("Library")->trigger();
    tools::TLibraryForm* window = form->libraryWindow();
    ASSERT_TRUE(kq7::test::processEventsUntil([&] { return !window->library().scanning(); }, 5000));
    // The first patch is the type-11 message with no parameter message after it, so all its
    // controls take defaults; the whole type-12 stream follows it.
    const std::vector<std::uint8_t> typeOnly = model::algorithmTypeMessage(11);
    const QByteArray whole = streamOf(12, {});
    QByteArray partial(reinterpret_cast<const char*>(typeOnly.data()), static_cast<qsizetype>(typeOnly.size()));
    partial.append(whole);  // a patch with no parameter message, then a whole one
    const auto imported = forms::importPatches(std::span<const std::uint8_t>(
        reinterpret_cast<const std::uint8_t*>(partial.constData()), static_cast<std::size_t>(partial.size())));
    ASSERT_TRUE(imported.ok());
    ASSERT_EQ(imported.patches.size(), 2u);
    ASSERT_FALSE(imported.patches[0].defaulted.empty());
    // The status line counts the defaulted controls of both patches together.
    const std::size_t defaulted = imported.patches[0].defaulted.size() + imported.patches[1].defaulted.size();

    const QString path = home.filePath("Partial.syx");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(partial);
    file.close();
    prompts.calls.clear();
    window->addFiles({path});
    EXPECT_TRUE(prompts.calls.empty()) << "no message box";
    EXPECT_TRUE(QFileInfo::exists(library("Partial 01.KQ7")));
    // Only the count appears in the status line; the tool tip below lists the controls patch by
    // patch.
    EXPECT_TRUE(window->statusText().contains(QStringLiteral("default: %1").arg(defaulted)))
        << window->statusText().toStdString();
    const QString details = window->findChild<QLabel*>("Status_Label")->toolTip();
    EXPECT_TRUE(details.startsWith(QStringLiteral("<p>Partial 01: "))) << details.toStdString();
    // Control names are HTML-escaped in the tool tip, so the escaped form of the last defaulted
    // name is what is looked for.
    EXPECT_TRUE(details.contains(QString::fromStdString(imported.patches[0].defaulted.back()).toHtmlEscaped()))
        << details.toStdString();

    // A patch file added next says nothing of defaults.
    files::Record record;
    record.head = 4;
    ASSERT_FALSE(files::writeRecordFile(home.filePath("Plain.KQ7").toStdString(), record).has_value());
    window->addFiles({home.filePath("Plain.KQ7")});
    // Adding a file that has no defaults replaces the earlier status, so the word "default" no
    // longer appears.
    EXPECT_FALSE(window->statusText().contains(QStringLiteral("default"))) << window->statusText().toStdString();
}

}  // namespace
}  // namespace kq7::app::testing
