// The typed-message send and the reception of system-exclusive messages, from the main
// window's commands to the bytes at the transport.
#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolButton>

#include "app/reception.h"
#include "protocol/typed_message.h"
#include "shell_fixture.h"
#include "tools/ex_edit_form.h"
#include "tools/message_memo.h"
#include "tools/sys_ex_receive_form.h"

namespace kq7::app::testing {
namespace {

using Bytes = std::vector<std::uint8_t>;

QByteArray bytesOf(const Bytes& b) { return QByteArray(reinterpret_cast<const char*>(b.data()), static_cast<int>(b.size())); }

class SysexCommandsTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        choosePorts(0, 1);
    }
    QToolButton* receiveSp() const { return form->findChild<QToolButton*>("ReceiveSpBtn"); }
    QString byteCount(QDialog& d) const { return d.findChild<QLabel*>("Label1")->text(); }
    QString messageCount(QDialog& d) const { return d.findChild<QLabel*>("MessageCount")->text(); }

    // Types `text` into the message window in send mode and presses Send.
    void typeAndSend(const QString& text) {
        prompts.windows.push_back({"TExEditForm", [text](QDialog& d) {
                                       auto* memo = d.findChild<QPlainTextEdit*>("EXM_Memo");
                                       memo->selectAll();
                                       QTest::keyClicks(memo, text);
                                       click(d, "Sending");
                                   }});
        prompts.answers.push_back(false);  // the typed text is not kept in a file
        form->SendBtnClick();
    }
};

TEST_F(SysexCommandsTest, SendDeliversExactlyTheTypedBytesBetweenItsTwoLines) {
    typeAndSend("F0 7E 7F 09 01 F7");
    EXPECT_EQ(midi.sent, (std::vector<Bytes>{{0xF0, 0x7E, 0x7F, 0x09, 0x01, 0xF7}}));
    EXPECT_EQ(midi.log, (std::vector<QString>{"open 1", "close"}));
    EXPECT_EQ(property().mid(property().size() - 2),
              (QStringList{"System Exclusive Message DATA 送信中．．．", "完了！"}));

    // A shorter message after a longer one: its own bytes only, not the old tail.
    midi.sent.clear();
    typeAndSend("F0F7");
    EXPECT_EQ(midi.sent, (std::vector<Bytes>{{0xF0, 0xF7}}));
    expectScriptDone();
}

// Every message of the text goes out in turn; "完了！" only when every one was delivered,
// otherwise a line that says how far the send got; and the text is there again when the
// window comes back, whatever became of the send.
TEST_F(SysexCommandsTest, SendDeliversEachMessageOfTheTextAndKeepsTheText) {
    const Bytes algorithm{0xF0, 0x41, 0x00, 0x00, 0x23, 0x12, 0x20, 0x00, 0x00, 0x00, 0x00, 0x00, 0x05, 0x5B, 0xF7};
    const Bytes identity{0xF0, 0x7E, 0x7F, 0x09, 0x01, 0xF7};
    const QString two = hex(identity) + " " + hex(algorithm);
    struct Case {
        const char* what;
        QString text;
        bool failOpen;
        std::vector<Bytes> sent;
        QString lastLine;
    };
    const std::vector<Case> cases{
        {"two messages", two, false, {identity, algorithm}, "完了！"},
        {"the output does not open", two, true, {}, "System Exclusive Messageの送信は途中で止まりました（0 / 2 メッセージ）。"},
        // The check lets a second F7 through; it is no message, and the output refuses it.
        {"a stray F7 after a message", "F0 F7 F7", false, {{0xF0, 0xF7}}, "System Exclusive Messageの送信は途中で止まりました（1 / 2 メッセージ）。"},
    };
    // Deliveries are told as the output closes, so that a refused message holds nothing up.
    midi.paced = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        midi.sent.clear();
        midi.failOpen = c.failOpen;
        prompts.calls.clear();
        const auto before = property().size();
        typeAndSend(c.text);
        EXPECT_EQ(midi.sent, c.sent);
        const QStringList added = property().mid(before);
        ASSERT_FALSE(added.isEmpty());
        EXPECT_EQ(added.first(), "System Exclusive Message DATA 送信中．．．");
        EXPECT_EQ(added.last(), c.lastLine);
        EXPECT_EQ(added.count("完了！"), c.lastLine == "完了！" ? 1 : 0) << "a failure followed by a success line";
        EXPECT_EQ(prompts.callsOf("error").size(), c.failOpen ? 1u : 0u);

        // The window again: the text as it was typed.
        QString shown;
        prompts.windows.push_back({"TExEditForm", [&](QDialog& d) {
                                       shown = d.findChild<QPlainTextEdit*>("EXM_Memo")->toPlainText();
                                       click(d, "CloseBt");
                                   }});
        prompts.answers.push_back(false);  // still not kept in a file
        form->SendBtnClick();
        EXPECT_EQ(shown, c.text);
        expectScriptDone();
    }
}

TEST_F(SysexCommandsTest, SendWithABadTextOrClosedWindowSendsNothing) {
    const int linesBefore = static_cast<int>(property().size());
    prompts.windows.push_back({"TExEditForm", [](QDialog& d) {
                                   auto* memo = d.findChild<QPlainTextEdit*>("EXM_Memo");
                                   memo->setPlainText("F0 7G F7");
                                   click(d, "Sending");
                                   EXPECT_TRUE(d.isVisible()) << "a failed check keeps the window open";
                                   memo->document()->setModified(false);
                                   click(d, "CloseBt");
                               }});
    form->SendBtnClick();
    EXPECT_TRUE(midi.sent.empty());
    EXPECT_TRUE(midi.log.empty() || midi.log.back() != "close");
    EXPECT_EQ(property().size(), linesBefore);
    expectScriptDone();
}

TEST_F(SysexCommandsTest, ReceptionKeepsEveryMessageInOrderEachFromALineOfItsOwn) {
    const Bytes first{0xF0, 0x41, 0x00, 0x00, 0x23, 0x12, 0x20, 0x00, 0x00, 0x00, 0x00, 0x00, 0x05, 0x5B, 0xF7};
    Bytes second(100000, 0x11);
    second.front() = 0xF0;
    second.back() = 0xF7;
    const Bytes third{0xF0, 0x7E, 0x7F, 0x09, 0x01, 0xF7};

    form->ReceiveBtnClick();
    EXPECT_EQ(property().last(), "MIDI入力を開きました．受信開始ボタンで受信を始めます．");
    EXPECT_FALSE(form->isCommandEnabled("ReceiveBtn"));
    EXPECT_FALSE(form->isCommandEnabled("Receive1"));
    EXPECT_TRUE(form->isCommandEnabled("ReceiveSpBtn"));

    prompts.windows.push_back({"TSysExReceiveForm", [&](QDialog& d) {
                                   EXPECT_TRUE(midi.listening);
                                   midi.receive(bytesOf(first));
                                   EXPECT_EQ(byteCount(d), "15");
                                   EXPECT_EQ(messageCount(d), "1");
                                   midi.receive(bytesOf(second));
                                   midi.receive(bytesOf(third));
                                   EXPECT_EQ(byteCount(d), "100021");
                                   EXPECT_EQ(messageCount(d), "3");
                                   click(d, "complete");
                               }});
    QString shown;
    prompts.windows.push_back({"TExEditForm", [&](QDialog& d) {
                                   shown = d.findChild<QPlainTextEdit*>("EXM_Memo")->toPlainText();
                                   EXPECT_TRUE(d.findChild<QWidget*>("Sending")->isHidden());
                                   click(d, "CloseBt");
                               }});
    receiveSp()->click();

    EXPECT_EQ(property().last(), "100021バイト受信しました．");
    // Each message from a line of its own, in lines of 16 bytes, so that a long dump never
    // becomes one line the memo lays out whole.
    const QStringList lines = shown.split('\n');
    const int secondLines = (100000 + 15) / 16;
    ASSERT_EQ(lines.size(), 1 + secondLines + 1);
    EXPECT_EQ(lines.first(), hex(first));
    EXPECT_TRUE(lines[1].startsWith("F0 11 11 "));
    EXPECT_EQ(lines[1].size(), 16 * 3 - 1);
    EXPECT_TRUE(lines[secondLines].endsWith("11 F7"));
    EXPECT_EQ(lines.last(), hex(third) + " ");
    EXPECT_EQ(midi.log.back(), "close input");
    EXPECT_FALSE(midi.inputOpen);
    EXPECT_TRUE(form->isCommandEnabled("ReceiveBtn"));
    EXPECT_FALSE(form->isCommandEnabled("ReceiveSpBtn"));
    EXPECT_FALSE(receiveSp()->isChecked());
    expectScriptDone();
}

TEST_F(SysexCommandsTest, CancelClosesTheInputAndOpensNoTextWindow) {
    form->ReceiveBtnClick();
    prompts.windows.push_back({"TSysExReceiveForm", [&](QDialog& d) {
                                   midi.receive(bytesOf({0xF0, 0x7E, 0xF7}));
                                   click(d, "SysExReceive_Cancel");
                               }});
    receiveSp()->click();
    EXPECT_FALSE(midi.inputOpen);
    EXPECT_TRUE(form->isCommandEnabled("ReceiveBtn"));
    EXPECT_EQ(property().last(), "受信はキャンセルされました．");
    expectScriptDone();  // no TExEditForm was shown

    // "完了" with nothing received opens the text window empty.
    form->ReceiveBtnClick();
    prompts.windows.push_back({"TSysExReceiveForm", [](QDialog& d) { click(d, "complete"); }});
    QString shown = "not shown";
    prompts.windows.push_back({"TExEditForm", [&](QDialog& d) {
                                   shown = d.findChild<QPlainTextEdit*>("EXM_Memo")->toPlainText();
                                   click(d, "CloseBt");
                               }});
    receiveSp()->click();
    EXPECT_EQ(shown, "");
    EXPECT_EQ(property().last(), "0バイト受信しました．");
    expectScriptDone();
}

TEST_F(SysexCommandsTest, AFailedInputOpenLeavesTheButtonsAsTheyWere) {
    midi.failInputOpen = true;
    form->ReceiveBtnClick();
    EXPECT_EQ(prompts.textsOf("error"), QStringList{"The device is not available."});
    EXPECT_EQ(property().last(), "MIDI ERROR No.2");
    EXPECT_TRUE(form->isCommandEnabled("ReceiveBtn"));
    EXPECT_FALSE(form->isCommandEnabled("ReceiveSpBtn"));
    // The receive-start button does nothing without an open input.
    receiveSp()->click();
    EXPECT_FALSE(receiveSp()->isChecked());
    expectScriptDone();
}

// Reception on its own: what arrives while the reception window is up is kept, every
// message of it in order (a long one joined from its blocks); what the service delivers
// before or after changes nothing.
TEST(Reception, EveryMessageWhileTheReceptionWindowIsUpIsKept) {
    ScriptedPrompts prompts;
    FakeTransport midi;
    ListLog log;
    tools::TSysExReceiveForm receiveForm;
    protocol::TypedMessageBuffer typed;
    tools::TExEditForm exEdit(typed, prompts);
    Reception reception(midi, prompts, log);
    reception.setWindows(receiveForm, exEdit);
    reception.setPort(0);
    const auto message = [](char id) { return QByteArray("\xF0\x7D") + id + QByteArray("\xF7"); };

    Q_EMIT midi.sysexReceived(message(1));
    ASSERT_TRUE(reception.open());
    Q_EMIT midi.sysexReceived(message(2));
    prompts.windows.push_back({"TSysExReceiveForm", [&](QDialog& d) {
                                   Q_EMIT midi.sysexReceived(message(3));
                                   // A message in two blocks, the first without F7.
                                   Q_EMIT midi.sysexReceived(QByteArray("\xF0\x7D\x04"));
                                   Q_EMIT midi.sysexReceived(QByteArray("\x05\xF7"));
                                   click(d, "complete");
                               }});
    QString shown;
    prompts.windows.push_back({"TExEditForm", [&](QDialog& d) {
                                   shown = d.findChild<QPlainTextEdit*>("EXM_Memo")->toPlainText();
                                   click(d, "CloseBt");
                               }});
    reception.listen();
    Q_EMIT midi.sysexReceived(message(5));

    EXPECT_EQ(shown, "F0 7D 03 F7\nF0 7D 04 05 F7 ");
    EXPECT_EQ(reception.receivedText(), shown);
    EXPECT_EQ(reception.receivedMessages(), 2);
    EXPECT_EQ(log.lines, (QStringList{"MIDI入力を開きました．受信開始ボタンで受信を始めます．", "9バイト受信しました．"}));
    EXPECT_FALSE(reception.isOpen());
    EXPECT_FALSE(reception.isListening());
    EXPECT_TRUE(prompts.allAnswered()) << prompts.unexpected.join(", ").toStdString();

    // The next reception starts empty.
    ASSERT_TRUE(reception.open());
    prompts.windows.push_back({"TSysExReceiveForm", [&](QDialog& d) {
                                   Q_EMIT midi.sysexReceived(message(6));
                                   click(d, "complete");
                               }});
    prompts.windows.push_back({"TExEditForm", [&](QDialog& d) {
                                   shown = d.findChild<QPlainTextEdit*>("EXM_Memo")->toPlainText();
                                   click(d, "CloseBt");
                               }});
    reception.listen();
    EXPECT_EQ(shown, "F0 7D 06 F7 ");
}

}  // namespace
}  // namespace kq7::app::testing
