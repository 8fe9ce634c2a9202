// The editor's main window on the real MIDI service against a real JACK server: what a
// musician types reaches a JACK client byte for byte, and what a JACK client sends shows
// up in the message window, can be kept as a .KQS file and sent again unchanged.
#include <RtMidi.h>
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSlider>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <sstream>
#include <thread>

#include "app/editor_windows.h"
#include "app/main_form.h"
#include "app/midi_service_transport.h"
#include "app/patch_transmitter.h"
#include "app/remembered_settings.h"
#include "app/system_facts.h"
#include "cli/commands.h"
#include "midi/midi_service.h"
#include "protocol/message.h"
#include "protocol/typed_message.h"
#include "support/jack_recorder.h"
#include "support/jack_server.h"
#include "support/qt_app.h"
#include "support/scripted_prompts.h"
#include "files/record_file.h"
#include "library/patch_library.h"
#include "model/transmit.h"
#include "tools/library_window.h"
#include <QTableView>

namespace kq7::test {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Registers the JACK server environment; SetUp asserts it started and prints its start error if
// not.
const auto* const kJack = ::testing::AddGlobalTestEnvironment(new JackServer);

// Presses the dialog's push button with that object name; findChild searches the dialog's children
// by object name.
void click(QDialog& d, const char* name) { d.findChild<QPushButton*>(name)->click(); }

QString labelText(QDialog& d, const char* name) { return d.findChild<QLabel*>(name)->text(); }

// Each test gets a fresh recorder client, a JACK sender, a real MidiService and the main form. The
// form's MIDI device dialog is answered with the sender as input and the recorder as output before
// any test body runs.
class EditorJackTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(JackServer::running()) << JackServer::startError().toStdString();
        // Opened before refreshPorts, so the service lists "KQ7 Sender:sender".
        sender_.openVirtualPort("sender");
        service_.refreshPorts();
        // The form sees MIDI only through transport_, which wraps service_, and it shows dialogs
        // through prompts_, which answers them by class name.
        form_ = std::make_unique<app::TMainForm>(app::ShellServices{prompts_, transport_, editors_, transmitter_});
        form_->createWindows(app::SystemFacts{});
        // The indices are looked up in the service's lists, and the device dialog's combo boxes
        // are assumed to list the ports in the same order.
        const int in = static_cast<int>(service_.inputPortNames().indexOf("KQ7 Sender:sender"));
        const int out = static_cast<int>(service_.outputPortNames().indexOf("KQ7 Recorder:recorder"));
        ASSERT_GE(in, 0);
        ASSERT_GE(out, 0);
        // Queued before MidiDeviceBtnClick, because ScriptedPrompts answers a window only if a
        // handler for its class is already waiting.
        prompts_.windows.push_back({"TMIDI_DeviceForm", [=](QDialog& d) {
                                        d.findChild<QComboBox*>("MIDI_IN_CHOICE")->setCurrentIndex(in);
                                        d.findChild<QComboBox*>("MIDI_OUT_CHOICE")->setCurrentIndex(out);
                                        click(d, "OKBtn");
                                    }});
        form_->MidiDeviceBtnClick();
    }
    // Every queued window, answer and file name must have been used; leftovers or unexpected
    // prompts are listed in the failure.
    void TearDown() override { EXPECT_TRUE(prompts_.allAnswered()) << prompts_.unexpected.join(", ").toStdString(); }

    // One reception: `send` runs on a client thread while the receive window is shown;
    // `inEditor` then sees the message window with the received text.
    void receive(const std::function<void()>& send, const QString& expectedCount,
                 const std::function<void(QDialog&)>& inEditor) {
        // ReceiveBtnClick comes first, then the receive window's handler is queued, then the
        // toolbar button shows that window; its handler and the editor handler run inside that
        // click.
        form_->ReceiveBtnClick();
        // Captures by reference are valid because the handler runs before receive() returns,
        // during the click below.
        prompts_.windows.push_back({"TSysExReceiveForm", [&](QDialog& d) {
                                        // The client sends on its own thread while this thread
                                        // keeps processing Qt events, so the window's count label
                                        // updates as data arrives.
                                        std::thread client(send);
                                        const bool shown = processEventsUntil(
                                            [&] { return labelText(d, "Label1") == expectedCount; }, 10000);
                                        client.join();
                                        // An extra 100 ms lets any late bytes land before the
                                        // window is completed.
                                        processEventsUntil([] { return false; }, 100);
                                        EXPECT_TRUE(shown) << labelText(d, "Label1").toStdString();
                                        click(d, "complete");
                                    }});
        prompts_.windows.push_back({"TExEditForm", inEditor});
        form_->findChild<QToolButton*>("ReceiveSpBtn")->click();
    }

    // Declared before service_ and the form, so the recorder and sender clients exist before the
    // service is built and are destroyed after it.
    Recorder recorder_;
    RtMidiOut sender_{RtMidi::UNIX_JACK, "KQ7 Sender"};
    midi::MidiService service_;
    app::MidiServiceTransport transport_{service_};
    kq7::testing::ScriptedPrompts prompts_;
    app::EditorWindows editors_{prompts_};
    app::ModelTransmitter transmitter_;
    std::unique_ptr<app::TMainForm> form_;
};

TEST_F(EditorJackTest, ATypedMessageArrivesAsExactlyItsBytes) {
    prompts_.windows.push_back({"TExEditForm", [](QDialog& d) {
                                    auto* memo = d.findChild<QPlainTextEdit*>("EXM_Memo");
                                    // selectAll makes the typed keys replace whatever the memo
                                    // held.
                                    memo->selectAll();
                                    QTest::keyClicks(memo, "F0 7E 7F 09 01 F7");
                                    click(d, "Sending");
                                }});
    // Answers the question asked after sending with "no".
    prompts_.answers.push_back(false);  // not kept in a file
    form_->SendBtnClick();
    ASSERT_TRUE(recorder_.waitFor(1, 2000));
    // An extra 100 ms would let a second, unwanted message show up in the comparison.
    processEventsUntil([] { return false; }, 100);
    EXPECT_EQ(recorder_.messages(), (std::vector<Bytes>{{0xF0, 0x7E, 0x7F, 0x09, 0x01, 0xF7}}));
}

// The ports chosen in one run are chosen again by name in the next, though JACK lists
// them at other places then; one that is gone is named and left unchosen.
TEST_F(EditorJackTest, TheNextRunReopensThePortsOfThisOneByName) {
    QTemporaryDir dir;
    const QString path = dir.filePath("kq7-editor.conf");
    // Builds a form that reads and writes the given settings; restoreRemembered picks the
    // remembered ports by name and logs what it did.
    auto run = [&](app::RememberedSettings& kept) {
        auto form = std::make_unique<app::TMainForm>(
            app::ShellServices{prompts_, transport_, editors_, transmitter_, nullptr, &kept});
        form->createWindows(app::SystemFacts{});
        form->restoreRemembered();
        return form;
    };
    {
        app::RememberedSettings kept(path);
        // The form and settings go out of scope at the end of this block, before the next run
        // opens the same file.
        auto first = run(kept);
        const int in = static_cast<int>(service_.inputPortNames().indexOf("KQ7 Sender:sender"));
        const int out = static_cast<int>(service_.outputPortNames().indexOf("KQ7 Recorder:recorder"));
        prompts_.windows.push_back({"TMIDI_DeviceForm", [=](QDialog& d) {
                                        d.findChild<QComboBox*>("MIDI_IN_CHOICE")->setCurrentIndex(in);
                                        d.findChild<QComboBox*>("MIDI_OUT_CHOICE")->setCurrentIndex(out);
                                        click(d, "OKBtn");
                                    }});
        first->MidiDeviceBtnClick();
    }
    // Another client comes, and the sender comes back after it: JACK lists it elsewhere now.
    const int firstIn = static_cast<int>(service_.inputPortNames().indexOf("KQ7 Sender:sender"));
    // The sender's listing index is noted, then it leaves and comes back after another client, so
    // its index changes; the ASSERT_NE confirms it really moved.
    sender_.closePort();
    RtMidiOut other{RtMidi::UNIX_JACK, "KQ7 Other"};
    other.openVirtualPort("other");
    Recorder otherIn("KQ7 Other In");
    sender_.openVirtualPort("sender");
    service_.refreshPorts();
    ASSERT_NE(service_.inputPortNames().indexOf("KQ7 Sender:sender"), firstIn) << service_.inputPortNames().join(", ").toStdString();
    {
        app::RememberedSettings kept(path);
        auto second = run(kept);
        const QStringList log = second->propertyLines();
        // Messages are matched by their exact text as the form logs them.
        EXPECT_TRUE(log.contains("前回のMIDI入力デバイス KQ7 Sender:sender を選択しました．")) << log.join("\n").toStdString();
        EXPECT_TRUE(log.contains("前回のMIDI出力デバイス KQ7 Recorder:recorder を選択しました．"));
        prompts_.windows.push_back({"TMIDI_DeviceForm", [](QDialog& d) {
                                        EXPECT_EQ(d.findChild<QComboBox*>("MIDI_IN_CHOICE")->currentText(), "KQ7 Sender:sender");
                                        EXPECT_EQ(d.findChild<QComboBox*>("MIDI_OUT_CHOICE")->currentText(), "KQ7 Recorder:recorder");
                                        click(d, "OKBtn");
                                    }});
        second->MidiDeviceBtnClick();
        prompts_.windows.push_back({"TExEditForm", [](QDialog& d) {
                                        d.findChild<QPlainTextEdit*>("EXM_Memo")->setPlainText("F0 7E 7F 09 01 F7");
                                        click(d, "Sending");
                                    }});
        second->SendBtnClick();
        ASSERT_TRUE(recorder_.waitFor(1, 2000));
        // Sending must reach only the remembered recorder, not the client that took the sender's
        // old place.
        EXPECT_TRUE(otherIn.messages().empty());
        EXPECT_EQ(recorder_.messages(), (std::vector<Bytes>{{0xF0, 0x7E, 0x7F, 0x09, 0x01, 0xF7}}));
    }
    // With the sender gone, the third run cannot restore the input. Receiving must be disabled
    // while sending stays enabled.
    sender_.closePort();
    service_.refreshPorts();
    app::RememberedSettings kept(path);
    auto third = run(kept);
    const QStringList log = third->propertyLines();
    EXPECT_TRUE(log.contains("前回のMIDI入力デバイス KQ7 Sender:sender が見つかりません．MIDI DEVICE ボタンで選択して下さい．"))
        << log.join("\n").toStdString();
    EXPECT_FALSE(third->isCommandEnabled("ReceiveBtn"));
    EXPECT_TRUE(third->isCommandEnabled("SendBtn"));
}

// Enter on a patch in the library window: it becomes the current patch, and the unit gets
// the algorithm message and then exactly the patch's transmit.
TEST_F(EditorJackTest, AnAuditionedLibraryPatchArrivesAsItsTransmitAfterItsAlgorithm) {
    QTemporaryDir dir;
    app::RememberedSettings kept(dir.filePath("kq7-editor.conf"));
    kept.setLibraryFolder(dir.filePath("KQ-7 Library"));
    const struct {
        int algorithmType;
        const char* name;
    } patches[] = {{11, "Bank 1/Big Hall.KQ7"}, {0, "Crunch.KQ7"}};
    for (const auto& p : patches) {
        // Each patch file holds the editor window's default values for its algorithm type, so its
        // transmit is fully known ahead of time.
        files::Record record{.head = p.algorithmType, .store = {}};
        editors_.capture(p.algorithmType, record.store);  // the window's own defaults
        const QString path = QDir(kept.libraryFolder()).filePath(p.name);
        // Creates "Bank 1" for the nested patch before writing.
        QDir().mkpath(QFileInfo(path).path());
        ASSERT_FALSE(files::writeRecordFile(path.toStdString(), record).has_value());
    }
    auto form = std::make_unique<app::TMainForm>(app::ShellServices{prompts_, transport_, editors_, transmitter_, nullptr, &kept});
    form->createWindows(app::SystemFacts{});
    // The library window is backed by this database file; the scan must finish and show both
    // patches before any patch is played.
    form->setLibraryDatabase(dir.filePath("library.sqlite"));
    const int out = static_cast<int>(service_.outputPortNames().indexOf("KQ7 Recorder:recorder"));
    prompts_.windows.push_back({"TMIDI_DeviceForm", [=](QDialog& d) {
                                    d.findChild<QComboBox*>("MIDI_OUT_CHOICE")->setCurrentIndex(out);
                                    click(d, "OKBtn");
                                }});
    form->MidiDeviceBtnClick();
    form->findChild<QAction*>("Library")->trigger();
    tools::TLibraryForm* library = form->libraryWindow();
    ASSERT_NE(library, nullptr);
    ASSERT_TRUE(processEventsUntil([&] { return !library->library().scanning() && library->shownPaths().size() == 2; }, 5000));

    for (const auto& p : patches) {
        SCOPED_TRACE(p.name);
        const QString path = QDir(kept.libraryFolder()).filePath(p.name);
        const auto record = files::readRecordFile(path.toStdString(), files::RecordKind::Patch);
        ASSERT_TRUE(record);
        model::ParameterStore store = record.record->store;
        model::MessageRecorder transmit;
        // The expected traffic is the algorithm-type message followed by the patch's transmit,
        // recorded into MessageRecorder in the same order.
        transmit.send(model::algorithmTypeMessage(p.algorithmType));
        model::transmit(p.algorithmType, store, transmit);

        // Only messages after this count belong to this patch, because the recorder keeps
        // everything from the earlier patch.
        const std::size_t before = recorder_.messages().size();
        ASSERT_TRUE(library->selectPath(path));
        library->table().setFocus();
        // Enter on the selected row plays the patch; it also becomes the session's current file
        // and algorithm type.
        QTest::keyClick(&library->table(), Qt::Key_Return);
        ASSERT_TRUE(recorder_.waitFor(before + transmit.messages.size(), 10000));
        processEventsUntil([] { return false; }, 200);
        const auto all = recorder_.messages();
        EXPECT_EQ(std::vector<Bytes>(all.begin() + static_cast<std::ptrdiff_t>(before), all.end()), transmit.messages);
        EXPECT_EQ(form->session().currentFileName(), path);
        EXPECT_EQ(form->session().algorithmType(), p.algorithmType);
    }
}

TEST_F(EditorJackTest, AReceivedMessageIsShownKeptAsTextAndSentAgainUnchanged) {
    const Bytes fifteen = protocol::parameterMessage({0x20, 0x01, 0x24}, 1, 4);
    // Filled with i % 128 so no data byte has its high bit set, then framed by F0 and F7 to make
    // one 100000-byte message.
    Bytes big(100000);
    for (std::size_t i = 0; i < big.size(); ++i) big[i] = static_cast<std::uint8_t>(i % 128);
    big.front() = 0xF0;
    big.back() = 0xF7;

    // Two messages in a row: both are kept, in order, each from a line of its own.
    QString shown;
    receive(
        [&] {
            sender_.sendMessage(&fifteen);
            // Sent in 25 pieces of 4000 bytes, 10 ms apart, so the service has to join pieces into
            // one message.
            for (std::size_t at = 0; at < big.size(); at += 4000) {
                sender_.sendMessage(big.data() + at, std::min<std::size_t>(4000, big.size() - at));
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
        },
        "100015",
        [&](QDialog& d) {
            shown = d.findChild<QPlainTextEdit*>("EXM_Memo")->toPlainText();
            click(d, "CloseBt");
        });
    Bytes both = fifteen;
    both.reserve(fifteen.size() + big.size());
    for (const std::uint8_t b : big) both.push_back(b);
    // The memo must match hexMessageLines of both messages concatenated, with each message on its
    // own line.
    const bool asReceived = shown.toStdString() == protocol::hexMessageLines(both);
    EXPECT_TRUE(asReceived) << shown.left(200).toStdString();

    // A message kept as .KQS and sent again with kq7-tool arrives as it came.
    QTemporaryDir dir;
    const QString file = dir.filePath("dump.KQS");
    Bytes message(300, 0x2A);
    message.front() = 0xF0;
    message.back() = 0xF7;
    // Queued as the name the save dialog returns when FileSaveAs is pressed.
    prompts_.saveNames.push_back(file);
    receive([&] { sender_.sendMessage(&message); }, "300", [](QDialog& d) {
        click(d, "FileSaveAs");
        click(d, "CloseBt");
    });
    std::ostringstream out, err;
    // The command-line tool sends the saved file to the recorder by port name, and only the
    // original 300-byte message may arrive.
    ASSERT_EQ(cli::run({"send-syx", file.toStdString(), "--port", "KQ7 Recorder:recorder"}, out, err), cli::kExitOk)
        << err.str();
    ASSERT_TRUE(recorder_.waitFor(1, 2000));
    EXPECT_EQ(recorder_.messages(), (std::vector<Bytes>{message}));
}

TEST_F(EditorJackTest, SystemSettingsAndThePatchNameArriveAsTheirMessagesPacedInOrder) {
    // A 5 ms interval paces all 19 expected messages: 6 system settings followed by 13 name
    // characters.
    service_.setIntervalMs(5);
    prompts_.windows.push_back({"TGlobalSoundSettingForm", [](QDialog& d) {
                                    d.findChild<QSlider*>("GSS_OL_Bar")->setValue(-80);
                                    d.findChild<QCheckBox*>("GSS_BPM_Midi_CheckBox")->click();
                                    click(d, "Ok_BitBtn");
                                }});
    form_->findChild<QToolButton*>("GlobalBt")->click();
    prompts_.windows.push_back({"TPatchNameForm", [](QDialog& d) {
                                    d.findChild<QLineEdit*>("PN_Edit")->setText("Jazz {Solo}");
                                    click(d, "OK");
                                }});
    form_->findChild<QToolButton*>("PatchNameBt")->click();

    std::vector<Bytes> expected;
    for (const auto& [a3, value] : std::vector<std::pair<std::uint8_t, int>>{
             {0x1C, 80}, {0x20, 20}, {0x24, 0}, {0x28, 0}, {0x2C, 251}, {0x30, 0}})
        expected.push_back(protocol::parameterMessage({0x08, 0x01, a3}, value, 4));
    // The name is padded with two spaces to 13 characters. Character n goes to address 0x06+2n, so
    // n=1 goes to 0x08 and n=13 to 0x20.
    const std::string name = "Jazz {Solo}  ";
    for (int n = 1; n <= 13; ++n)
        expected.push_back(protocol::parameterMessage({0x20, 0x00, static_cast<std::uint8_t>(0x06 + 2 * n)},
                                                      name[static_cast<std::size_t>(n - 1)], 2));
    ASSERT_TRUE(recorder_.waitFor(expected.size(), 5000)) << recorder_.messages().size();
    processEventsUntil([] { return false; }, 100);
    EXPECT_EQ(recorder_.messages(), expected);
}

TEST_F(EditorJackTest, AUserScaleFromTheWindowAndAMidiMapFileFromTheToolArriveWhole) {
    // The scale window's 60 messages and the file's 258 come to 318, paced 1 ms apart.
    service_.setIntervalMs(1);
    prompts_.windows.push_back({"TUserScaleForm", [](QDialog& d) {
                                    d.findChild<QComboBox*>("Scale4_A2")->setCurrentIndex(48);
                                    click(d, "BitBtn1");
                                }});
    form_->findChild<QToolButton*>("UserScaleBt")->click();
    ASSERT_TRUE(recorder_.waitFor(60, 5000)) << recorder_.messages().size();
    processEventsUntil([] { return false; }, 100);
    // The window's 60 messages are kept for later, since the recorder keeps everything and the
    // file's messages start at index 60.
    const std::vector<Bytes> scales = recorder_.messages();
    ASSERT_EQ(scales.size(), 60u);
    EXPECT_EQ(scales[46], protocol::parameterMessage({0x08, 0x01, 0x00}, 48, 2));
    EXPECT_EQ(scales[59], protocol::parameterMessage({0x08, 0x01, 0x1A}, 24, 2));

    // The MIDI window's file, sent by the tool.
    QTemporaryDir dir;
    const QString file = dir.filePath("gig.KQM");
    prompts_.saveNames.push_back(file);
    // Saves the MIDI window's settings under the queued name gig.KQM, for the tool to send.
    form_->findChild<QAction*>("MIDI_SaveAs")->trigger();
    std::ostringstream out, err;
    ASSERT_EQ(cli::run({"send", file.toStdString(), "--port", "KQ7 Recorder:recorder", "--interval-ms", "1"}, out, err),
              cli::kExitOk)
        << err.str();
    ASSERT_TRUE(recorder_.waitFor(60 + 258, 10000)) << recorder_.messages().size();
    const std::vector<Bytes> all = recorder_.messages();
    ASSERT_EQ(all.size(), 60u + 258);
    // The file's messages begin at index 60, after the scale window's; the checks look at the
    // first, the 20th and the last of them.
    EXPECT_EQ(all[60], protocol::parameterMessage({0x08, 0x01, 0x34}, 0, 4));
    EXPECT_EQ(all[60 + 19], protocol::parameterMessage({0x08, 0x02, 0x00}, 0, 4)) << "entry 9's patch";
    EXPECT_EQ(all.back(), protocol::parameterMessage({0x08, 0x09, 0x38}, 0, 4));
}

}  // namespace
}  // namespace kq7::test
