/*
 * Tests QtPrompts' file dialogs and modal windows against real Qt dialogs run in their own modal
 * loops. FileDialogTest points HOME and XDG_CONFIG_HOME into a temporary folder, and TearDown puts
 * the saved values back. runWith starts a zero-delay timer before the dialog opens, so the test's
 * callback acts on the open QFileDialog. It also starts a 100 ms timer that closes any Qt message
 * box and the dialog if it is still open, so that no test waits forever. The tests cover the
 * starting folder, names that do not exist, folders kept per kind of dialog, save defaults, filter
 * text and where modal windows reopen.
 */
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <map>

#include "ui/prompts.h"
#include "ui/qt_prompts.h"
#include <gtest/gtest.h>

namespace kq7::ui {
namespace {

// A home folder of its own for each test: HOME and the XDG folders point into it.
class FileDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        // qgetenv is read before anything is overwritten, so TearDown can put back the values the
        // process started with.
        for (const char* name : {"HOME", "XDG_CONFIG_HOME"}) saved_.emplace_back(name, qgetenv(name));
        qputenv("HOME", home.path().toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", home.filePath(".config").toLocal8Bit());
    }
    void TearDown() override {
        for (const auto& [name, value] : saved_) qputenv(name, value);
    }
    // SetUp does not create Documents, so a test that needs it must make it with mkpath.
    QString documents() const { return home.filePath("Documents"); }

    // Runs `dialog` with what the user does in the file dialog it opens, and notes any
    // message box that Qt's dialog shows of its own.
    QString runWith(const std::function<QString()>& dialog, const std::function<void(QFileDialog&)>& user) {
        // The single shot fires only once the event loop runs, which happens inside dialog()'s
        // modal loop, so the active modal widget found here is the dialog it opened.
        QTimer::singleShot(0, [&] {
            auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!d) {
                ADD_FAILURE() << "no file dialog";
                return;
            }
            // Set before the user acts, whose action may open a box of Qt's own; tied to
            // the dialog, so gone with it once the action closed it.
            QTimer::singleShot(100, d, [d, this] {
                if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                    // The box's text is kept, so a failing expectation can print which box Qt
                    // showed.
                    ownBoxes << box->text();
                    box->reject();
                }
                // Rejecting here makes dialog() return even when the user's action left the dialog
                // open.
                if (d->isVisible()) d->reject();
            });
            user(*d);
        });
        return dialog();
    }

    static void typeAndAccept(QFileDialog& d, const QString& name) {
        // Relies on Qt's own widget-based dialog, in which the name field is the child named
        // "fileNameEdit".
        d.findChild<QLineEdit*>("fileNameEdit")->setText(name);
        static_cast<QDialog&>(d).accept();  // as the dialog's Open or Save button
    }

    // QTemporaryDir deletes the folder and its contents when the fixture is destroyed.
    QTemporaryDir home;
    QStringList ownBoxes;

private:
    std::vector<std::pair<const char*, QByteArray>> saved_;
};

TEST_F(FileDialogTest, DialogsOpenInTheLastFolderUsedElseDocumentsElseHome) {
    const QString last = home.filePath("patches");
    struct Case {
        const char* what;
        bool documentsExist, lastExists;
        QString lastUsed, expected;
    };
    // The fallback order under test is: the last folder used if it exists, else Documents if it
    // exists, else home.
    const Case cases[] = {
        {"nothing chosen yet, no Documents", false, false, {}, home.path()},
        {"nothing chosen yet", true, false, {}, documents()},
        {"a folder was used", true, true, last, last},
        {"a folder was used, no Documents", false, true, last, last},
        {"the folder used is gone", true, false, last, documents()},
        {"the folder used and Documents are gone", false, false, last, home.path()},
    };
    for (const Case& c : cases) {
        // Both folders are removed before each case, so a folder made for an earlier case cannot
        // satisfy a later one.
        QDir(documents()).removeRecursively();
        QDir(last).removeRecursively();
        if (c.documentsExist) QDir().mkpath(documents());
        if (c.lastExists) QDir().mkpath(last);
        EXPECT_EQ(fileDialogFolder(c.lastUsed), c.expected) << c.what;
    }
}

TEST_F(FileDialogTest, OpenReturnsAMissingNameForTheProgramsOwnCheck) {
    QDir().mkpath(documents());
    QtPrompts prompts;
    QString folder, field;
    QStringList filters;
    const QString chosen = runWith(
        [&] {
            // The fileName "*.kq7" is a wildcard. The expectations show it is not put in the name
            // field, and that a name that does not exist comes back without a box from Qt.
            return prompts.openFileName({.filter = "KQ-7 Editorﾌｧｲﾙ(*.KQ7)", .fileName = "*.kq7", .defaultSuffix = "KQ7"});
        },
        [&](QFileDialog& d) {
            folder = d.directory().absolutePath();
            field = d.findChild<QLineEdit*>("fileNameEdit")->text();
            typeAndAccept(d, "missing.kq7");
        });
    EXPECT_EQ(folder, documents());
    EXPECT_EQ(field, "") << "a wildcard name is left out of the field";
    EXPECT_TRUE(ownBoxes.isEmpty()) << ownBoxes.join(", ").toStdString();
    ASSERT_EQ(chosen, QDir(documents()).filePath("missing.kq7"));

    // Through the program's loop: its own message, then the dialog again, now in the
    // folder last used.
    QDir().mkpath(home.filePath("sub"));
    QFile existing(home.filePath("sub/found.kq7"));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.close();
    // Overriding message records the program's own "file does not exist" text instead of showing
    // it.
    struct Recorder : QtPrompts {
        QStringList messages;
        void message(const QString& text, const QString&) override { messages << text; }
    } recorder;
    int dialogs = 0;
    QString secondFolder;
    // Each run arms a timer for the next dialog. The first dialog gets an absolute path to a file
    // that does not exist in sub, which makes chooseOpenFile show its message and open a second
    // dialog. That dialog's folder is recorded before an existing name is accepted.
    std::function<void()> next = [&] {
        QTimer::singleShot(0, [&] {
            auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!d) return;
            if (++dialogs == 1) {
                typeAndAccept(*d, home.filePath("sub/missing.kq7"));
                next();
            } else {
                secondFolder = d->directory().absolutePath();
                typeAndAccept(*d, "found.kq7");
            }
        });
    };
    next();
    // chooseOpenFile keeps asking until the name given exists. Here that takes two dialogs and one
    // message.
    const QString found = chooseOpenFile(recorder, {.filter = "KQ-7 Editorﾌｧｲﾙ(*.KQ7)", .fileName = "*.kq7", .defaultSuffix = {}});
    EXPECT_EQ(found, home.filePath("sub/found.kq7"));
    EXPECT_EQ(recorder.messages, QStringList{"指定のファイルは存在しません．ファイル名を確認下さい．"});
    EXPECT_EQ(secondFolder, home.filePath("sub"));
    EXPECT_EQ(dialogs, 2);
}

// Folders kept from an earlier run, by kind of dialog: each dialog opens in its own until
// a file is chosen in this run; from then on every dialog opens in that file's folder.
TEST_F(FileDialogTest, EachKindOpensInTheFolderKeptForItUntilAFileIsChosenInThisRun) {
    struct Memory : FolderMemory {
        std::map<QString, QString> kept;
        // A kind with nothing stored gives an empty QString, which the dialog treats as no folder
        // kept.
        QString folder(const QString& kind) const override { return kept.count(kind) ? kept.at(kind) : QString(); }
        void setFolder(const QString& kind, const QString& folder) override { kept[kind] = folder; }
    } memory;
    for (const char* sub : {"Documents", "patches", "texts", "chosen"}) QDir().mkpath(home.filePath(sub));
    // The map is keyed by kind: the default suffix ("KQ7"), or the first pattern for text, which
    // has no suffix ("KQS").
    memory.kept = {{"KQ7", home.filePath("patches")}, {"KQS", home.filePath("texts")}};
    QtPrompts prompts;
    prompts.setFolderMemory(&memory);
    const FileDialogSetup patch{.filter = "Patch (*.KQ7)", .fileName = "*.kq7", .defaultSuffix = "KQ7"};
    const FileDialogSetup text{.filter = "Text (*.KQS) (*.KQS *.kqs);;All (*.*) (*)", .fileName = "NewFile.kqs", .defaultSuffix = {}};
    const FileDialogSetup scale{.filter = "Scale (*.KQU)", .fileName = "*.kqu", .defaultSuffix = "KQU"};
    EXPECT_EQ(fileDialogKind(text), "KQS") << "a dialog without a default suffix is named by its first pattern";
    struct Step {
        FileDialogSetup setup;
        QString chosen;  // typed and accepted; empty to cancel
        QString opensIn;
    };
    // Traced: patch opens in patches and text opens in texts, both kept for their kind. Scale has
    // nothing kept, so it opens in Documents, and there a file in chosen is accepted. From then
    // on, patch opens in chosen although patches is still kept for KQ7.
    const Step steps[] = {
        {patch, {}, home.filePath("patches")},
        {text, {}, home.filePath("texts")},
        {scale, {}, documents()},
        {scale, home.filePath("chosen/new.kqu"), documents()},
        {patch, {}, home.filePath("chosen")},
    };
    for (const Step& step : steps) {
        QString folder;
        runWith([&] { return prompts.openFileName(step.setup); },
                [&](QFileDialog& d) {
                    folder = d.directory().absolutePath();
                    if (step.chosen.isEmpty()) static_cast<QDialog&>(d).reject();
                    else typeAndAccept(d, step.chosen);
                });
        EXPECT_EQ(folder, step.opensIn) << step.setup.filter.toStdString();
    }
    // Only the kind whose dialog was accepted has its stored folder replaced, here by the chosen
    // file's folder.
    EXPECT_EQ(memory.kept["KQU"], home.filePath("chosen"));
    EXPECT_EQ(memory.kept["KQ7"], home.filePath("patches")) << "a cancelled dialog keeps nothing";
}

// Documents is never created here, so the dialog falls back to home.
TEST_F(FileDialogTest, SaveWithoutDocumentsProposesTheNameInHome) {
    QtPrompts prompts;
    QString folder;
    const QString chosen = runWith(
        [&] { return prompts.saveFileName({.filter = "KQ-7Editorﾌｧｲﾙ(*.KQS)", .fileName = "NewFile.kqs", .defaultSuffix = {}}); },
        [&](QFileDialog& d) {
            folder = d.directory().absolutePath();
            EXPECT_EQ(d.findChild<QLineEdit*>("fileNameEdit")->text(), "NewFile.kqs");
            // Accepting with the proposed name unchanged gives that name joined to the dialog's
            // folder, and makes that folder lastFolder().
            static_cast<QDialog&>(d).accept();
        });
    EXPECT_EQ(folder, home.path());
    EXPECT_EQ(chosen, home.filePath("NewFile.kqs"));
    EXPECT_EQ(prompts.lastFolder(), home.path());
}

TEST_F(FileDialogTest, FiltersShowTheirTextOnceAndMatchEitherCase) {
    struct Case {
        QString filter;
        QStringList shown;
        QString given;
    };
    // The first filter has no pattern list of its own, so "(*.KQ7 *.kq7)" is appended. The second
    // already lists both cases and comes back unchanged. In both cases the combo box shows only
    // the labels.
    const Case cases[] = {
        {"KQ-7 Editorﾌｧｲﾙ(*.KQ7)", {"KQ-7 Editorﾌｧｲﾙ(*.KQ7)"}, "KQ-7 Editorﾌｧｲﾙ(*.KQ7) (*.KQ7 *.kq7)"},
        {"KQ-7Editorﾌｧｲﾙ(*.KQS) (*.KQS *.kqs);;ﾃｷｽﾄﾌｧｲﾙ(*.TXT) (*.TXT *.txt);;すべてのﾌｧｲﾙ(*.*) (*)",
         {"KQ-7Editorﾌｧｲﾙ(*.KQS)", "ﾃｷｽﾄﾌｧｲﾙ(*.TXT)", "すべてのﾌｧｲﾙ(*.*)"},
         "KQ-7Editorﾌｧｲﾙ(*.KQS) (*.KQS *.kqs);;ﾃｷｽﾄﾌｧｲﾙ(*.TXT) (*.TXT *.txt);;すべてのﾌｧｲﾙ(*.*) (*)"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(caseInsensitiveFilter(c.filter), c.given);
        QtPrompts prompts;
        QStringList shown;
        // The dialog is opened only to read its file type entries, then rejected.
        runWith([&] { return prompts.openFileName({.filter = c.filter, .fileName = "x", .defaultSuffix = {}}); },
                [&](QFileDialog& d) {
                    auto* types = d.findChild<QComboBox*>("fileTypeCombo");
                    for (int i = 0; i < types->count(); ++i) shown << types->itemText(i);
                    d.reject();
                });
        EXPECT_EQ(shown, c.shown);
    }
}

TEST(ModalWindows, OpenWhereTheyWereWhenTheyLastClosed) {
    QtPrompts prompts;
    QDialog dialog;
    dialog.resize(200, 120);
    std::vector<QPoint> openedAt, closedAt;  // the inner area's top left corner
    auto open = [&](std::optional<QPoint> dragTo) {
        // dragTo is copied into the timer's lambda. The reference capture of open's other locals
        // is safe only because runModal blocks until the lambda has run.
        QTimer::singleShot(0, [&, dragTo] {
            openedAt.push_back(dialog.geometry().topLeft());
            if (dragTo) dialog.move(*dragTo);
            closedAt.push_back(dialog.geometry().topLeft());
            dialog.accept();
        });
        EXPECT_EQ(prompts.runModal(dialog), QDialog::Accepted);
    };
    // Between openings the hidden window is moved as a window manager can do when it
    // places it again by its frame: lower by the height of a title bar.
    const std::optional<QPoint> drags[] = {std::nullopt, std::nullopt, QPoint(311, 207), std::nullopt};
    for (const auto& drag : drags) {
        // Every opening after the first begins with the window shifted by (1, 20), so an opening
        // can only match the earlier close if runModal moves it back.
        if (!openedAt.empty()) dialog.move(dialog.pos() + QPoint(1, 20));
        open(drag);
    }
    ASSERT_EQ(openedAt.size(), 4u);
    for (std::size_t i = 1; i < openedAt.size(); ++i)
        EXPECT_EQ(openedAt[i], closedAt[i - 1]) << "opening " << i + 1 << " where opening " << i << " closed";
    // The third opening was dragged to (311, 207), so the fourth must follow that drag and not an
    // earlier position.
    EXPECT_NE(closedAt[2], closedAt[1]) << "the user's move counts";
}

}  // namespace
}  // namespace kq7::ui
