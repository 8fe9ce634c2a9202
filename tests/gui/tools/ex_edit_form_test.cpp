/*
 * Drives the TExEditForm dialog through its send and view modes, its open and save commands, its
 * decoded view and its checksum fix. The fixture builds the form over a TypedMessageBuffer and
 * ScriptedPrompts. Every file dialog and question therefore takes its answer from a queue and is
 * recorded, and all files live in a QTemporaryDir. runModal runs a test body inside the form's own
 * exec() loop, with a ten-second bound. Each mode is entered with prepareSendMode or
 * prepareViewMode and left with the matching finish call, and some tests check what must not carry
 * over from one showing to the next.
 */
#include "tools/ex_edit_form.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <QTimer>

#include "forms/control_texts.h"
#include "model/algorithms.h"
#include "model/decoder.h"
#include "protocol/message.h"
#include "protocol/typed_message.h"
#include "support/scripted_prompts.h"
#include "tools/decoded_view.h"
#include "tools/message_memo.h"

namespace kq7::tools {
namespace {

using Bytes = std::vector<std::uint8_t>;

class ExEditFormTest : public ::testing::Test {
protected:
    // typed and prompts are declared before form, so they are built first and can be handed to its
    // constructor.
    ExEditFormTest() : form(typed, prompts) {}

    // Shows the window modally as the main window does, runs `whileShown` inside its
    // event loop, and returns once it has closed (or fails after a bound).
    void runModal(const std::function<void()>& whileShown) {
        // ran confirms the body really ran inside exec's event loop. The zero-delay timer fires
        // only once that loop is running.
        bool ran = false;
        QTimer::singleShot(0, &form, [&] {
            whileShown();
            ran = true;
            // If the body left the window open, closing it ends exec. That close may ask to save,
            // which is why some bodies queue an answer first.
            if (form.isVisible()) form.close();
        });
        // If the dialog is still open after ten seconds, done(Rejected) ends exec, so a stuck test
        // still returns. Both timers use form as their context object.
        QTimer::singleShot(10000, &form, [&] { form.done(QDialog::Rejected); });
        form.exec();
        // An ASSERT inside a void helper leaves only this function. The test goes on after the
        // failure is recorded.
        ASSERT_TRUE(ran);
    }

    // The status memo gets one line per report step, so the last line is the latest report.
    QStringList statusLines() const {
        return form.findChild<QPlainTextEdit*>("StatusMemo")->toPlainText().split('\n');
    }
    QPushButton* button(const char* name) const { return form.findChild<QPushButton*>(name); }
    QString path(const QString& name) const { return dir.filePath(name); }

    protocol::TypedMessageBuffer typed;
    testing::ScriptedPrompts prompts;
    TExEditForm form;
    QTemporaryDir dir;
};

TEST_F(ExEditFormTest, SendModeHandsOverACheckedMessageAndCloses) {
    // Send mode puts "F0 F7" in the memo as the starting text, shows the Sending button and
    // enables Open.
    form.prepareSendMode();
    EXPECT_EQ(form.memo()->toPlainText(), "F0 F7");
    EXPECT_FALSE(button("Sending")->isHidden());
    EXPECT_TRUE(button("Open")->isEnabled());
    runModal([&] {
        form.memo()->selectAll();
        QTest::keyClicks(form.memo(), "f0 7e 7f 09 01 f7");
        // Sending closes the window, and because the memo was typed into, the close asks whether
        // to save. No is answered.
        prompts.answers = {false};  // "save the text?" when the window closes
        button("Sending")->click();
        EXPECT_FALSE(form.isVisible());
    });
    EXPECT_TRUE(typed.sendRequested());
    // Lowercase hex typed into the memo is checked and stored as these six bytes, and
    // sendRequested is set.
    EXPECT_EQ(Bytes(typed.message().begin(), typed.message().end()), (Bytes{0xF0, 0x7E, 0x7F, 0x09, 0x01, 0xF7}));
    EXPECT_EQ(statusLines().last(), "完了！");

    // Leaving send mode clears the send request, hides Sending, disables Open and sets the memo's
    // maximum length to 0.
    form.finishSendMode();
    EXPECT_FALSE(typed.sendRequested());
    EXPECT_TRUE(button("Sending")->isHidden());
    EXPECT_FALSE(button("Open")->isEnabled());
    EXPECT_EQ(form.memo()->maxLength(), 0);
}

TEST_F(ExEditFormTest, AFailedCheckKeepsTheWindowOpenAndStoresNothing) {
    // A message stored earlier must survive a failed check.
    ASSERT_TRUE(typed.store(Bytes{0xF0, 0x01, 0xF7}));
    form.prepareSendMode();
    runModal([&] {
        form.memo()->setPlainText("F0 7G F7");
        button("Sending")->click();
        EXPECT_TRUE(form.isVisible());
        // The report names byte 2 ("7G") as bad and ends with the refusal, so nothing is stored
        // and the window stays open.
        EXPECT_EQ(statusLines(), (QStringList{"入力例．F0 7E 7F 09 01 F7", "最大512ﾊﾞｲﾄのデータを入力できます．",
                                              "入力データ解析中．．．", "送信サイズ1バイト", "2ﾊﾞｲﾄ目の文字NG",
                                              "完了！", "入力に誤りがあります．送信できません．"}));
        // Clearing the modified flag keeps the closing in runModal from asking to save.
        form.memo()->document()->setModified(false);
    });
    EXPECT_FALSE(typed.sendRequested());
    EXPECT_EQ(Bytes(typed.message().begin(), typed.message().end()), (Bytes{0xF0, 0x01, 0xF7}));
}

TEST_F(ExEditFormTest, SendModeIgnoresEnterAndStopsTypingAtTheLimit) {
    form.prepareSendMode();
    form.memo()->clear();
    // In send mode, Return adds no line break.
    QTest::keyClick(form.memo(), Qt::Key_Return);
    EXPECT_EQ(form.memo()->toPlainText(), "");
    // The memo is filled to one character below kSendModeLimit. Of "BCD" only "B" fits, reaching
    // the limit. After finishSendMode, Return adds a line break again.
    const QString full(TExEditForm::kSendModeLimit - 1, 'A');
    form.memo()->setPlainText(full);
    form.memo()->moveCursor(QTextCursor::End);
    QTest::keyClicks(form.memo(), "BCD");
    EXPECT_EQ(form.memo()->toPlainText(), full + "B");
    form.finishSendMode();
    QTest::keyClick(form.memo(), Qt::Key_Return);
    EXPECT_EQ(form.memo()->toPlainText(), full + "B\n");
}

TEST_F(ExEditFormTest, SaveAsOpenAndSaveKeepTheTextInFiles) {
    form.prepareViewMode("F0 41 10 00 23 12 F7 ");
    // Save with the initial name goes through Save As; an existing file asks first,
    // and No shows the dialog again.
    QFile existing(path("taken.KQS"));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.write("old\r\n");
    existing.close();
    // The first save name already exists. The overwrite question is answered No, so the save
    // dialog opens a second time and gets dump.KQS. The text is written with CRLF and a final line
    // end, and taken.KQS keeps its old content.
    prompts.saveNames = {path("taken.KQS"), path("dump.KQS")};
    prompts.answers = {false};
    button("SAVE")->click();  // disabled buttons ignore click(); call the handler instead
    form.SAVEClick();
    EXPECT_EQ(prompts.callsOf("save").size(), 2u);
    EXPECT_EQ(prompts.textsOf("question"), QStringList{path("taken.KQS") + "はすでに存在します.上書きしますか？"});
    EXPECT_EQ(form.currentFileName(), path("dump.KQS"));
    EXPECT_EQ(form.windowTitle(), "dump.KQS - KQ-7 Editor");
    EXPECT_EQ(form.findChild<QStatusBar*>("StatusBar")->currentMessage(), path("dump.KQS") + "を保存しました．");
    EXPECT_TRUE(form.fileNamed());
    QFile saved(path("dump.KQS"));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), QByteArray("F0 41 10 00 23 12 F7 \r\n"));
    QFile old(path("taken.KQS"));
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), QByteArray("old\r\n"));

    // The timer enables Save once a file was named.
    form.Timer1Timer();
    EXPECT_TRUE(button("SAVE")->isEnabled());

    // Open: a missing file is reported and the dialog comes again; the opened file is
    // the one Save writes to.
    prompts.openNames = {path("nothing.KQS"), path("taken.KQS")};
    form.OpenClick();
    EXPECT_EQ(prompts.textsOf("message"), QStringList{"指定のファイルは存在しません．ファイル名を確認下さい．"});
    EXPECT_EQ(form.memo()->toPlainText(), "old");
    EXPECT_EQ(form.windowTitle(), path("taken.KQS"));
    form.memo()->setPlainText("F0 F7");
    // A plain save now writes to the opened file, not to dump.KQS.
    form.SAVEClick();
    QFile rewritten(path("taken.KQS"));
    ASSERT_TRUE(rewritten.open(QIODevice::ReadOnly));
    EXPECT_EQ(rewritten.readAll(), QByteArray("F0 F7\r\n"));
}

TEST_F(ExEditFormTest, RefusedFilesAreReportedAndChangeNothing) {
    // Bytes that are no text, in a file not named .syx.
    QFile binary(path("dump.bin"));
    ASSERT_TRUE(binary.open(QIODevice::WriteOnly));
    binary.write(QByteArray("\xF0\x41\x80\xFF\xF7", 5));
    binary.close();
    form.memo()->setPlainText("keep me");
    form.memo()->document()->setModified(false);
    // The open is refused with one error naming the file. The memo keeps its text and no file
    // becomes the current one.
    prompts.openNames = {path("dump.bin")};
    form.OpenClick();
    ASSERT_EQ(prompts.textsOf("error").size(), 1);
    EXPECT_TRUE(prompts.textsOf("error")[0].contains("dump.bin"));
    EXPECT_EQ(form.memo()->toPlainText(), "keep me");
    EXPECT_FALSE(form.fileNamed());

    // A save into a folder that does not exist raises a second error, and the file name stays
    // kNewFileName.
    prompts.saveNames = {path("no/such/folder/x.KQS")};
    form.FileSaveAsClick();
    EXPECT_EQ(prompts.textsOf("error").size(), 2);
    EXPECT_EQ(form.currentFileName(), TExEditForm::kNewFileName);
}

TEST_F(ExEditFormTest, ClosingWithUnsavedTextOffersToSaveIt) {
    form.prepareViewMode("F0 F7 ");
    runModal([&] {
        QTest::keyClicks(form.memo(), "X");
        prompts.answers = {true};
        prompts.saveNames = {path("kept.KQS")};
        // Escape closes the dialog. The typed X left the text unsaved, so the question is asked;
        // Yes leads to the save dialog, which writes kept.KQS.
        QTest::keyClick(&form, Qt::Key_Escape);
    });
    EXPECT_EQ(prompts.textsOf("question"), QStringList{"テキストが保存されていません．\n保存しますか？"});
    EXPECT_TRUE(QFile::exists(path("kept.KQS")));

    // Nothing typed: no question.
    prompts.calls.clear();
    form.prepareViewMode("F0 F7 ");
    // Nothing is typed, so closing asks nothing. The failure message lists prompts.unexpected.
    runModal([] {});
    EXPECT_TRUE(prompts.textsOf("question").isEmpty());
    EXPECT_TRUE(prompts.allAnswered()) << prompts.unexpected.join(", ").toStdString();
}

// A file that cannot be opened yields a marker text, so it never matches expected bytes, not even
// an empty file.
QByteArray fileBytes(const QString& name) {
    QFile f(name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(not there)");
}

// True only when the file opened and every byte was written.
bool writeFile(const QString& name, const QByteArray& bytes) {
    QFile f(name);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// Characters that QTextDocument::toPlainText changes: an opened text is saved byte for
// byte as long as it is not edited; an edit keeps what the memo itself can hold.
TEST_F(ExEditFormTest, OpenAndSaveKeepTheTextUnlessItIsEdited) {
    struct Case {
        const char* what;
        QString special;
        bool keptThroughAnEdit;  // the memo holds the character itself (not as a line break)
    };
    const std::vector<Case> cases{
        {"no-break space", QString(QChar(0x00A0)), true},
        {"line separator", QString(QChar(0x2028)), true},
        {"paragraph separator", QString(QChar(0x2029)), false},
        {"noncharacter FDD0", QString(QChar(0xFDD0)), false},
        {"all of them", QString::fromUtf16(u"\u00A0\u2028\u2029\uFDD0"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Builds a two-line text with the special character inside the first line. The file form
        // uses CRLF with a final CRLF, in UTF-8.
        const QString text = "F0 41" + c.special + "F7\nsecond line";
        const QByteArray original = (QString(text).replace("\n", "\r\n") + "\r\n").toUtf8();
        const QString name = path("special.KQS");
        ASSERT_TRUE(writeFile(name, original));
        prompts.openNames = {name};
        form.OpenClick();
        ASSERT_TRUE(prompts.textsOf("error").isEmpty()) << prompts.textsOf("error").join(" ").toStdString();
        // memoText gives back the text as opened, special characters included, not what
        // toPlainText would make of them.
        EXPECT_EQ(form.memoText(), text);

        // Unedited, the save writes the original bytes again, and so do a second save and a save
        // under another name.
        form.SAVEClick();
        EXPECT_EQ(fileBytes(name), original);
        // A second save, and one under another name, write the same.
        form.SAVEClick();
        EXPECT_EQ(fileBytes(name), original);
        prompts.saveNames = {path("copy.KQS")};
        form.FileSaveAsClick();
        EXPECT_EQ(fileBytes(path("copy.KQS")), original);

        // Typed into: the memo's own characters are saved.
        form.memo()->moveCursor(QTextCursor::End);
        // After one typed character the memo's own text is saved. The special character survives
        // only where keptThroughAnEdit is set.
        QTest::keyClicks(form.memo(), "X");
        form.SAVEClick();
        const QString saved = QString::fromUtf8(fileBytes(path("copy.KQS")));
        EXPECT_TRUE(saved.endsWith("second lineX\r\n"));
        EXPECT_EQ(saved.contains(c.special), c.keptThroughAnEdit);
        // copy.KQS is removed so the next case's save-as finds no existing file and raises no
        // overwrite question.
        QFile::remove(path("copy.KQS"));
    }
}

TEST_F(ExEditFormTest, OpensASyxFileAsTextAndSavesTextOrBytesByTheName) {
    // Two messages as raw bytes. Opened, each F0 to F7 message becomes one hex line, with a space
    // after the last byte.
    const QByteArray syx("\xF0\x41\x00\x00\x23\x12\x20\x00\x00\x00\x00\x00\x05\x5B\xF7"
                         "\xF0\x7E\x7F\x09\x01\xF7",
                         21);
    ASSERT_TRUE(writeFile(path("dump.SYX"), syx));
    prompts.openNames = {path("dump.SYX")};
    form.OpenClick();
    EXPECT_TRUE(prompts.textsOf("error").isEmpty()) << prompts.textsOf("error").join(" ").toStdString();
    EXPECT_EQ(form.memo()->toPlainText(), "F0 41 00 00 23 12 20 00 00 00 00 00 05 5B F7\nF0 7E 7F 09 01 F7 ");
    EXPECT_EQ(form.findChild<QStatusBar*>("StatusBar")->currentMessage(), path("dump.SYX") + "をオープンしました．");
    ASSERT_TRUE(prompts.callsOf("open").front().text.contains("*.syx"));

    struct Case {
        const char* name;
        QByteArray written;
    };
    // The extension of the save name decides the format. .syx writes the bytes; .KQS and .txt
    // write the text with CRLF line ends.
    const std::vector<Case> cases{
        {"again.syx", syx},
        {"as.KQS", "F0 41 00 00 23 12 20 00 00 00 00 00 05 5B F7\r\nF0 7E 7F 09 01 F7 \r\n"},
        {"as.txt", "F0 41 00 00 23 12 20 00 00 00 00 00 05 5B F7\r\nF0 7E 7F 09 01 F7 \r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        prompts.saveNames = {path(c.name)};
        form.FileSaveAsClick();
        EXPECT_EQ(fileBytes(path(c.name)), c.written);
    }
    ASSERT_TRUE(prompts.callsOf("save").front().text.contains("*.syx"));

    // A text that is not hexadecimal bytes makes no .syx, and the earlier file stays.
    const std::vector<QString> bad{"F0 4G F7", "F0 41 F"};
    for (const QString& text : bad) {
        SCOPED_TRACE(text.toStdString());
        prompts.calls.clear();
        form.memo()->setPlainText(text);
        prompts.saveNames = {path("again.syx")};
        prompts.answers = {true};  // overwrite
        form.FileSaveAsClick();
        ASSERT_EQ(prompts.textsOf("error").size(), 1);
        EXPECT_TRUE(prompts.textsOf("error")[0].contains("again.syx"));
        EXPECT_EQ(fileBytes(path("again.syx")), syx);
    }
}

// A text with a line too long to edit comes in laid out as messages, opened or pasted,
// with a line in the status bar; the check reads the same bytes from it.
TEST_F(ExEditFormTest, ATextWithAVeryLongLineIsLaidOutAsMessages) {
    Bytes dump(2000, 0x12);
    dump.front() = 0xF0;
    dump.back() = 0xF7;
    const Bytes identity{0xF0, 0x7E, 0x7F, 0x09, 0x01, 0xF7};
    Bytes both = dump;
    both.insert(both.end(), identity.begin(), identity.end());
    // 2,000 + 6 = 2,006 bytes at three characters each ("XX ") come to 6,018 characters. Trimming
    // the final space leaves 6,017, well over the 4,096 limit, so the text is laid out by
    // hexMessageLines.
    const QString oneLine = QString::fromStdString(protocol::hexText(both)).trimmed();  // 6,017 characters
    const QString laidOut = QString::fromStdString(protocol::hexMessageLines(both));
    const QString note = "4096文字を超える行があったので，ﾒｯｾｰｼﾞごとに16ﾊﾞｲﾄずつの行に並べ直しました．";
    auto* status = form.findChild<QStatusBar*>("StatusBar");

    ASSERT_TRUE(writeFile(path("long.KQS"), (oneLine + "\r\n").toUtf8()));
    prompts.openNames = {path("long.KQS")};
    form.OpenClick();
    EXPECT_EQ(form.memo()->toPlainText(), laidOut);
    EXPECT_EQ(status->currentMessage(), path("long.KQS") + "をオープンしました． " + note);
    // The rearranged text does not count as an edit, so closing would ask nothing.
    EXPECT_FALSE(form.memo()->document()->isModified());
    // The check report of the laid-out text equals that of the single line, so both hold the same
    // bytes.
    EXPECT_EQ(protocol::checkTypedMessage(form.memo()->toPlainText().toStdString()).report,
              protocol::checkTypedMessage(oneLine.toStdString()).report);
    // Only the layout of what is saved changes.
    form.SAVEClick();
    EXPECT_EQ(fileBytes(path("long.KQS")), QString(laidOut).replace("\n", "\r\n").toUtf8() + "\r\n");

    // Lines of up to 4,096 characters stay as they are.
    const QString fits = oneLine.left(4096);
    ASSERT_TRUE(writeFile(path("fits.KQS"), (fits + "\r\n").toUtf8()));
    prompts.openNames = {path("fits.KQS")};
    form.OpenClick();
    EXPECT_EQ(form.memo()->toPlainText(), fits);
    EXPECT_EQ(status->currentMessage(), path("fits.KQS") + "をオープンしました．");

    // Pasted at the end of a text.
    form.memo()->setPlainText("F0 F7\n");
    form.memo()->moveCursor(QTextCursor::End);
    QGuiApplication::clipboard()->setText(oneLine);
    // Pasting a long line also lays it out, after the text already there, and the status bar shows
    // only the note.
    form.EditPasteClick();
    EXPECT_EQ(form.memo()->toPlainText(), "F0 F7\n" + laidOut);
    EXPECT_EQ(status->currentMessage(), note);
    form.memo()->document()->setModified(false);
}

TEST_F(ExEditFormTest, AStatusLineDoesNotCarryIntoTheNextShowing) {
    auto* status = form.findChild<QStatusBar*>("StatusBar");
    for (const bool sendMode : {false, true}) {
        SCOPED_TRACE(sendMode ? "send mode" : "view mode");
        // Two messages with wrong checksums, so FixChecksums leaves a status message to be
        // cleared.
        form.memo()->setPlainText("F0 41 00 00 23 12 20 00 00 00 00 00 05 1A F7 F0 41 00 00 23 12 20 00 00 00 00 00 05 1A F7");
        button("FixChecksums")->click();
        ASSERT_EQ(status->currentMessage(), "Fixed 2 checksums:");
        if (sendMode) {
            form.prepareSendMode();
        } else {
            form.prepareViewMode("F0 F7 ");
        }
        // Each prepare call clears the status bar, in both view and send mode.
        EXPECT_EQ(status->currentMessage(), "");
        sendMode ? form.finishSendMode() : form.finishViewMode();
    }
}

QStringList decodedLines(TExEditForm& form) { return form.decodedView()->toPlainText().split('\n'); }

TEST_F(ExEditFormTest, AReceivedDumpShowsSixteenBytesALineWithoutWrapping) {
    Bytes dump(100, 0x7F);
    dump.front() = 0xF0;
    dump.back() = 0xF7;
    // hexLines gives 16 bytes per line, so the first block holds 16 byte tokens.
    form.prepareViewMode(QString::fromStdString(protocol::hexLines(dump)));
    form.show();
    QApplication::processEvents();
    const QTextBlock first = form.memo()->document()->firstBlock();
    EXPECT_EQ(first.text().split(' ').size(), 16);
    ASSERT_NE(first.layout(), nullptr);
    // The first block must lay out as a single line, so the memo does not wrap 16 bytes.
    EXPECT_EQ(first.layout()->lineCount(), 1) << "a line of 16 bytes wraps in the memo";
    form.hide();
    form.finishViewMode();
}

TEST_F(ExEditFormTest, TheDecodedViewFollowsTheTextAMomentAfterItChanges) {
    form.prepareViewMode("F0 41 00 00 23 12 20 00 00 00 00 00 05 5B F7 ");
    runModal([&] {
        EXPECT_EQ(decodedLines(form), QStringList{"bytes 1-15  ok  20 00 00 = 5  algorithm: ROTARY MULTI"});
        form.memo()->moveCursor(QTextCursor::End);
        QTest::keyClicks(form.memo(), "F0 41 00 00 23 12 08 00 40 01 09 00 F7");
        // Not while typing goes on...
        EXPECT_EQ(decodedLines(form).size(), 1);
        // ...but once it stops.
        EXPECT_TRUE(QTest::qWaitFor([&] { return decodedLines(form).size() == 2; }, 2000));
        // The typed message carries checksum 00 where 2E is expected. It is still decoded, with
        // the mismatch reported.
        EXPECT_EQ(decodedLines(form).value(1), "bytes 16-28  checksum 00, should be 2E  08 00 40 = 25  user scale 2, D: +D#");
        form.memo()->clear();
        EXPECT_TRUE(QTest::qWaitFor([&] { return decodedLines(form) == QStringList{"(no message)"}; }, 2000));
        // The memo was typed into, so closing asks to save, and No is queued.
        prompts.answers = {false};
    });
}

// The current patch's algorithm, until the text sets one; asked again each time the
// window comes up.
TEST_F(ExEditFormTest, TheDecodedViewStartsFromThePatchsAlgorithm) {
    const forms::WindowControlTexts texts;
    // Builds the expected lines straight from a model::Decoder for the given algorithm, so each
    // case names only the algorithm the view should start from.
    const auto decodedBy = [&](int algorithm, const std::string& text) {
        model::Decoder decoder(algorithm, &texts);
        QStringList lines;
        for (const auto& m : decoder.decodeText(text)) lines << QString::fromStdString(model::decodedLine(m));
        return lines;
    };
    // The parameter at address 20 01 00 is decoded according to the algorithm. The message at 20
    // 00 00 with value 5 sets algorithm 5, and is decoded as ROTARY MULTI in another test.
    const std::string parameter = protocol::hexText(protocol::parameterMessage({0x20, 0x01, 0x00}, 5, protocol::kForm4));
    const std::string rotary = protocol::hexText(protocol::parameterMessage({0x20, 0x00, 0x00}, 5, protocol::kForm4));
    // These checks confirm that algorithms 0 and 3 decode the parameter differently, so each case
    // can tell which algorithm the view used.
    ASSERT_TRUE(decodedBy(model::kNoAlgorithm, parameter).value(0).contains("the algorithm is not known"));
    ASSERT_NE(decodedBy(0, parameter), decodedBy(3, parameter));

    int current = 0;
    // The view asks this source for the patch's algorithm when the window is shown. Changing
    // current between showings changes the starting point.
    form.setAlgorithmSource([&] { return current; });
    struct Case {
        int current;
        std::string text;
        QStringList expected;
    };
    const std::vector<Case> cases{
        {0, parameter, decodedBy(0, parameter)},
        {3, parameter, decodedBy(3, parameter)},
        {model::kNoAlgorithm, parameter, decodedBy(model::kNoAlgorithm, parameter)},
        // The text's own algorithm message counts from where it stands.
        {0, rotary + parameter, decodedBy(5, rotary + parameter)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.current);
        current = c.current;
        form.prepareViewMode(QString::fromStdString(c.text));
        form.show();
        QApplication::processEvents();
        EXPECT_EQ(decodedLines(form), c.expected);
        form.hide();
        form.finishViewMode();
    }
    // The same text, and another patch algorithm when the window comes up again.
    current = 0;
    form.prepareViewMode(QString::fromStdString(parameter));
    form.show();
    QApplication::processEvents();
    form.hide();
    // Same text, shown again with another algorithm in the source. The view asks again and decodes
    // under algorithm 3.
    current = 3;
    form.show();
    QApplication::processEvents();
    EXPECT_EQ(decodedLines(form), decodedBy(3, parameter));
    form.hide();
}

TEST_F(ExEditFormTest, ALongTextIsDecodedOnlyUpToTheBound) {
    QString text;
    // kMaxLines + 5 identical messages, one per line, with refresh() called directly to skip the
    // delay. The result is kMaxLines decoded lines plus one closing note.
    for (int i = 0; i < DecodedView::kMaxLines + 5; ++i) text += "F0 41 00 00 23 12 08 00 00 00 00 00 05 73 F7\n";
    form.memo()->setPlainText(text);
    form.decodedView()->refresh();
    const QStringList lines = decodedLines(form);
    ASSERT_EQ(lines.size(), DecodedView::kMaxLines + 1);
    EXPECT_EQ(lines.first(), "bytes 1-15  ok  08 00 00 = 5  tuner pitch: 440Hz");
    EXPECT_EQ(lines.last(), QStringLiteral("(only the first %1 messages are shown; the text goes on)").arg(DecodedView::kMaxLines));
}

TEST_F(ExEditFormTest, FixChecksumsRewritesTheWrongOnesReportsThemAndCanBeUndone) {
    const QString wrong = "F0 41 00 00 23 12 20 00 00 00 00 00 05 1A F7\n"
                          "F0 41 00 00 23 12 20 01 24 00 01 3A F7\n"
                          "f0 41 00 00 23 12 20 01 24 00 01 00 f7\n"
                          "F0 43 00 00 23 12 20 01 24 00 01 00 F7";
    const QString right = "F0 41 00 00 23 12 20 00 00 00 00 00 05 5B F7\n"
                          "F0 41 00 00 23 12 20 01 24 00 01 3A F7\n"
                          "f0 41 00 00 23 12 20 01 24 00 01 3a f7\n"
                          "F0 43 00 00 23 12 20 01 24 00 01 00 F7";
    form.memo()->setPlainText(wrong);
    button("FixChecksums")->click();
    EXPECT_EQ(form.memo()->toPlainText(), right);
    // The box lists only the two fixed messages, with their byte ranges and the old and new
    // checksums. The status bar keeps only the first line.
    EXPECT_EQ(prompts.textsOf("message"), QStringList{"Fixed 2 checksums:\nbytes 1-15: 1A -> 5B\nbytes 29-41: 00 -> 3A"});
    EXPECT_EQ(form.findChild<QStatusBar*>("StatusBar")->currentMessage(), "Fixed 2 checksums:");
    EXPECT_TRUE(decodedLines(form).value(2).startsWith("bytes 29-41  ok  "));
    // Only the message of another maker is left marked.
    const auto marks = form.decodedView()->extraSelections();
    ASSERT_EQ(marks.size(), 1);
    EXPECT_EQ(marks[0].cursor.blockNumber(), 3);
    // A single undo brings back the whole text before the fix.
    form.memo()->undo();
    EXPECT_EQ(form.memo()->toPlainText(), wrong);

    // Nothing to fix: nothing changes and no box comes up.
    prompts.calls.clear();
    form.memo()->setPlainText(right);
    button("FixChecksums")->click();
    EXPECT_EQ(form.memo()->toPlainText(), right);
    // With nothing to fix the text stays unchanged, no prompt is raised, and only the status bar
    // reports it.
    EXPECT_TRUE(prompts.calls.empty());
    EXPECT_EQ(form.findChild<QStatusBar*>("StatusBar")->currentMessage(), "No checksum needed fixing.");
}

}  // namespace
}  // namespace kq7::tools
