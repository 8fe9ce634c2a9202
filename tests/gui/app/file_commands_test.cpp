#include <sys/stat.h>

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "files/record_file.h"
#include "shell_fixture.h"

namespace kq7::app::testing {
namespace {

QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeAll(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

class FileCommandsTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        ASSERT_TRUE(dir.isValid());
        choosePorts(-1, 1);
        form->Timer1Timer();
        createSound(0, [](FakeEditors::Controls& c) {
            c = {5, -60, 7, 1};
            return true;
        });
    }
    QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
    void saveAs(const QString& file) {
        prompts.saveNames.push_back(file);
        form->SaveAsBtnClick();
    }
    void open(const QString& file) {
        prompts.openNames.push_back(file);
        form->OpenBtnClick();
    }

    QTemporaryDir dir;
};

TEST_F(FileCommandsTest, SaveAsOpenAndSaveRoundTripByteForByte) {
    const QString file = path("guitar.kq7");
    saveAs(file);
    const QByteArray saved = readAll(file);
    ASSERT_EQ(saved.size(), 2052);
    EXPECT_EQ(saved.left(4), QByteArray(4, '\0')) << "AlgorithmType 0";
    EXPECT_EQ(property().last(), file + "を保存しました．");
    EXPECT_EQ(prompts.callsOf("save")[0], (PromptCall{"save", "KQ-7 Editorﾌｧｲﾙ(*.KQ7)", "*.kq7"}));
    EXPECT_EQ(form->currentFileName(), file);
    EXPECT_FALSE(form->hasUnsavedChanges());

    // Another sound, then the file again: its algorithm and values come back.
    createSound(3, [](auto&) { return true; });
    open(file);
    EXPECT_EQ(property().last(), file + "を開きました．");
    EXPECT_EQ(form->algorithmType(), 0);
    EXPECT_EQ(editors.controls[0], (FakeEditors::Controls{5, -60, 7, 1}));
    EXPECT_TRUE(form->hasUnsavedChanges()) << "opening leaves the unsaved-changes flag alone";
    EXPECT_EQ(midi.sent.size(), 10u) << "opening sends nothing";

    QFile::remove(file);
    form->SaveBtnClick();
    EXPECT_EQ(readAll(file), saved);

    // The editor of the opened file's algorithm shows the file's values.
    editors.sessions.push_back([](FakeEditors::Controls& c) {
        EXPECT_EQ(c, (FakeEditors::Controls{5, -60, 7, 1}));
        return false;
    });
    form->EFFECT_SettingClick();
    EXPECT_EQ(editors.shown.back(), 0);
    expectScriptDone();
}

TEST_F(FileCommandsTest, SaveAsAsksBeforeOverwritingAndNoShowsTheDialogAgain) {
    const QString existing = path("old.kq7");
    writeAll(existing, "keep me");
    prompts.saveNames = {existing, path("new.kq7")};
    prompts.answers = {false};
    form->SaveAsBtnClick();
    EXPECT_EQ(prompts.callsOf("question")[0].text, existing + "はすでに存在します.上書きしますか？");
    EXPECT_EQ(readAll(existing), "keep me");
    EXPECT_EQ(readAll(path("new.kq7")).size(), 2052);
    EXPECT_EQ(form->currentFileName(), path("new.kq7"));

    prompts.saveNames = {existing};
    prompts.answers = {true};
    form->SaveAsBtnClick();
    EXPECT_EQ(readAll(existing).size(), 2052);
    expectScriptDone();
}

TEST_F(FileCommandsTest, OpeningAMissingFileSaysSoAndShowsTheDialogAgain) {
    const QString file = path("there.kq7");
    saveAs(file);
    prompts.openNames = {path("missing.kq7"), file};
    form->OpenBtnClick();
    ASSERT_EQ(prompts.callsOf("message").size(), 1u);
    EXPECT_EQ(prompts.callsOf("message")[0].text, "指定のファイルは存在しません．ファイル名を確認下さい．");
    EXPECT_EQ(prompts.callsOf("open").size(), 2u);
    EXPECT_EQ(property().last(), file + "を開きました．");
    expectScriptDone();
}

TEST_F(FileCommandsTest, RefusedFilesNameTheFileAndChangeNothing) {
    QByteArray wrongAlgorithm(2052, '\0');
    wrongAlgorithm[0] = 40;
    struct Case {
        const char* name;
        QByteArray bytes;
        const char* reason;
        bool pipe = false;  // a named pipe: opening it for reading would wait for a writer
    };
    const Case cases[] = {
        {"short.kq7", QByteArray(100, '\0'), "100 bytes"},
        {"long.kq7", QByteArray(4000, '\0'), "longer than 2052"},
        {"algorithm.kq7", wrongAlgorithm, "40"},
        {"pipe.kq7", {}, "is a named pipe", true},
    };
    const QString current = path("current.kq7");
    saveAs(current);
    for (const Case& c : cases) {
        const QString file = path(c.name);
        if (c.pipe) {
            ASSERT_EQ(::mkfifo(QFile::encodeName(file).constData(), 0600), 0);
        } else {
            writeAll(file, c.bytes);
        }
        prompts.calls.clear();
        const QStringList before = property();
        const model::ParameterStore store = form->store();
        open(file);
        const auto messages = prompts.callsOf("message");
        ASSERT_EQ(messages.size(), 1u) << c.name;
        EXPECT_TRUE(messages[0].text.startsWith("エラーが発生しました．ファイル操作を行えません．")) << c.name;
        EXPECT_TRUE(messages[0].text.contains(file)) << messages[0].text.toStdString();
        EXPECT_TRUE(messages[0].text.contains(c.reason)) << messages[0].text.toStdString();
        EXPECT_EQ(form->algorithmType(), 0) << c.name;
        EXPECT_EQ(form->currentFileName(), current) << c.name;
        EXPECT_TRUE(form->store() == store) << c.name;
        EXPECT_EQ(property(), before) << c.name;
    }
    expectScriptDone();
}

TEST_F(FileCommandsTest, AFailedSaveKeepsTheFileNameAndTheUnsavedFlag) {
    saveAs(path("nowhere/sub/x.kq7"));
    const auto messages = prompts.callsOf("message");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].text.startsWith("エラーが発生しました．ファイル操作を行えません．"));
    EXPECT_TRUE(messages[0].text.contains("x.kq7"));
    EXPECT_TRUE(form->currentFileName().isEmpty());
    EXPECT_TRUE(form->hasUnsavedChanges());
    EXPECT_FALSE(form->isCommandEnabled("save1"));
    expectScriptDone();
}

TEST_F(FileCommandsTest, UserScaleAndMidiMapFilesKeepTheStoreOnly) {
    struct Case {
        const char* saveAs;
        const char* open;
        const char* filter;
        const char* fileName;
        const char* file;
    };
    const Case cases[] = {
        {"UserScale_SaveAs", "UserScale_Open", "KQ-7 Editorﾌｧｲﾙ(*.KQU)", "*.kqu", "scale.kqu"},
        {"MIDI_SaveAs", "MIDI_Open", "KQ-7 Editorﾌｧｲﾙ(*.KQM)", "*.kqm", "map.kqm"},
    };
    for (const Case& c : cases) {
        prompts.calls.clear();
        for (int slot = 0; slot < 512; ++slot) form->store().set(slot, slot * 3 - 100);
        const model::ParameterStore written = form->store();
        const QString file = path(c.file);
        prompts.saveNames.push_back(file);
        form->findChild<QAction*>(c.saveAs)->trigger();
        const QByteArray bytes = readAll(file);
        ASSERT_EQ(bytes.size(), 2052) << c.file;
        EXPECT_EQ(bytes.left(4), QByteArray(4, '\0')) << "reserved field";
        EXPECT_EQ(prompts.callsOf("save")[0], (PromptCall{"save", c.filter, c.fileName}));

        form->store() = model::ParameterStore{};
        prompts.openNames.push_back(file);
        form->findChild<QAction*>(c.open)->trigger();
        EXPECT_TRUE(form->store() == written) << c.file;
        EXPECT_EQ(property().last(), file + "を開きました．");
        EXPECT_EQ(form->algorithmType(), 0);
        EXPECT_TRUE(form->currentFileName().isEmpty());
        EXPECT_EQ(editors.controls[0], (FakeEditors::Controls{5, -60, 7, 1})) << "the patch stays in its editor";
    }
    expectScriptDone();
}

}  // namespace
}  // namespace kq7::app::testing
