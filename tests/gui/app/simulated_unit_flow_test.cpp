// The whole program below the window system, on the real MIDI service with its built-in
// simulated unit: the musician's path from choosing the port to a saved and reopened
// patch, checked at the unit's side.
#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSlider>
#include <QSpinBox>
#include <QToolButton>
#include <QTableWidget>
#include <QTemporaryDir>

#include "app/editor_windows.h"
#include "app/main_form.h"
#include "app/midi_service_transport.h"
#include "app/patch_transmitter.h"
#include "app/system_facts.h"
#include "editors/controls.h"
#include "forms/patch_values.h"
#include "forms/windows.h"
#include "midi/midi_service.h"
#include "model/slot_maps.h"
#include "model/transmit.h"
#include "protocol/message.h"
#include "shell_fakes.h"

#include <gtest/gtest.h>

namespace kq7::app::testing {
namespace {

using Bytes = std::vector<std::uint8_t>;

// This runs the real MidiService, editor windows and ModelTransmitter. Only the prompts are
// scripted, so the bytes checked are the ones the simulated unit actually received.
class SimulatedUnitFlowTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The zero interval is set before the form is built over the service.
        service.setIntervalMs(0);
        form = std::make_unique<TMainForm>(ShellServices{prompts, transport, editors, transmitter, &service.simulator()});
        form->createWindows(SystemFacts{});
        form->Timer1Timer();  // the start-up capture of the windows' defaults
        // The simulator is the last output port; the assertion stops the setup if it is not.
        const int simulator = static_cast<int>(service.outputPortNames().size()) - 1;
        ASSERT_EQ(service.outputPortNames().value(simulator), "KQ-7 Simulator");
        // After this dialog every later send goes to the simulated unit.
        prompts.windows.push_back({"TMIDI_DeviceForm", [=](QDialog& d) {
                                       choose(d, "MIDI_OUT_CHOICE", simulator);
                                       click(d, "OKBtn");
                                   }});
        form->MidiDeviceBtnClick();
    }
    void TearDown() override {
        EXPECT_TRUE(prompts.allAnswered()) << prompts.unexpected.join(", ").toStdString();
    }

    // This returns null when the window has no such bar, so callers rely on the name.
    static editors::TrackBar* bar(QDialog& d, const char* name) { return d.findChild<editors::TrackBar*>(name); }

    // Sound Create from the unit's default: GUITAR MULTI 1 with its compressor block on and
    // `edit` made in its window, then OK.
    void createGuitarMulti1(const std::function<void(QDialog&)>& edit) {
        // The three windows are queued before the command, and the wizard consumes them in this
        // order.
        prompts.windows.push_back({"TSoundCreateForm1", [](QDialog& d) {
                                       pick(d, "SelectPatch", 1);  // "KQ-7 Default"
                                       click(d, "Next");
                                   }});
        prompts.windows.push_back({"TSoundCreateForm2", [](QDialog& d) {
                                       choose(d, "AlgorithmType", 0);
                                       click(d, "Button1");
                                   }});
        prompts.windows.push_back({"TGuitarMulti1Form", [edit](QDialog& d) {
                                       // The compressor block is switched on before `edit`, so the
                                       // edit lands on an active block.
                                       d.findChild<editors::RadioGroup*>("Comp_Limi_RadioGroup")->setItemIndex(1);
                                       edit(d);
                                       click(d, "Ok_BitBtn");
                                   }});
        form->SoundCreateClick();
    }

    // The service is declared first so the transport and editors built on it outlive their use.
    // The form, declared last, is destroyed first.
    midi::MidiService service;
    MidiServiceTransport transport{service};
    ScriptedPrompts prompts;
    EditorWindows editors{prompts};
    ModelTransmitter transmitter;
    std::unique_ptr<TMainForm> form;
};

TEST_F(SimulatedUnitFlowTest, AGuitarMulti1SoundFromTheDefaultsReachesTheUnitWholeAndComesBackFromAFile) {
    // The bar's -70 reaches the unit as 70, as checked below.
    createGuitarMulti1([](QDialog& d) { bar(d, "Sustain_Threshold_Bar")->setValue(-70); });

    const std::vector<Bytes> got = service.simulator().received();
    ASSERT_GE(got.size(), 13u);
    // The unit must get the algorithm message before any parameter.
    EXPECT_EQ(got.front(), protocol::parameterMessage({0x20, 0x00, 0x00}, 0, 4)) << "the algorithm first";
    // Then exactly the model's transmit of the store the window was captured into.
    model::ParameterStore sent = form->session().store();
    // The model's transmit of the captured store is recorded, and the rest of the traffic must
    // match it in count and order.
    model::MessageRecorder expected;
    model::transmit(0, sent, expected);
    EXPECT_EQ(std::vector<Bytes>(got.begin() + 1, got.end()), expected.messages);
    EXPECT_EQ(service.simulator().malformedCount(), 0u);
    EXPECT_EQ(service.simulator().value({0x20, 0x01, 0x24}), 1) << "compressor block on";
    EXPECT_EQ(service.simulator().value({0x20, 0x01, 0x28}), 70) << "sustain 70";
    // The property line counts the messages after the algorithm message, so it reports got.size()
    // - 1.
    EXPECT_EQ(form->propertyLines(),
              (QStringList{"AlgorithmType = GUITAR MULTI 1",
                           QStringLiteral("エフェクトの設定を送信しました（%1 メッセージ）。").arg(got.size() - 1)}));

    // The simulator's window shows what the unit now holds.
    form->SimulatorMonitorClick();
    auto* memory = form->findChild<QTableWidget*>("Memory");
    ASSERT_NE(memory, nullptr);
    QStringList rows;
    for (int r = 0; r < memory->rowCount(); ++r)
        rows << memory->item(r, 0)->text() + " = " + memory->item(r, 1)->text() + "  " + memory->item(r, 3)->text();
    EXPECT_TRUE(rows.contains("20 00 00 = 0  algorithm: GUITAR MULTI 1"));
    EXPECT_TRUE(rows.contains("20 01 28 = 70  COMPRESSRO/LIMITER, SUSTAIN (Sustain_Threshold_Bar): 70"));
    // ...and what it received, in words.
    const QStringList traffic = form->findChild<QPlainTextEdit*>("Traffic")->toPlainText().split('\n');
    // The traffic shows one line per received message, so its length equals got.size().
    ASSERT_EQ(traffic.size(), static_cast<qsizetype>(got.size()));
    EXPECT_EQ(traffic[0], "#1  ok  20 00 00 = 0  algorithm: GUITAR MULTI 1");
    EXPECT_EQ(traffic[1], "#2  ok  20 01 24 = 1  COMPRESSRO/LIMITER, EFFECT ON/OFF (Comp_Limi_RadioGroup): ON");
    EXPECT_TRUE(traffic.contains("#4  ok  20 01 28 = 70  COMPRESSRO/LIMITER, SUSTAIN (Sustain_Threshold_Bar): 70"));

    // Save As, change the window, Open: the saved values come back.
    QTemporaryDir dir;
    // The temporary directory and the file are removed when `dir` goes out of scope.
    const QString file = dir.filePath("lead.KQ7");
    prompts.saveNames.push_back(file);
    form->SaveAsBtnClick();
    // Window 0 is the GUITAR MULTI 1 window the wizard used. Changing it to -10 before Open shows
    // that Open, not the earlier state, brings back -70.
    auto* window = editors.window(0);
    bar(*window, "Sustain_Threshold_Bar")->setValue(-10);
    prompts.openNames.push_back(file);
    form->OpenBtnClick();
    EXPECT_EQ(bar(*window, "Sustain_Threshold_Bar")->value(), -70);
    EXPECT_EQ(form->session().currentFileName(), file);
}

// Every settings window, confirmed with changed values, leaves the unit holding them.
TEST_F(SimulatedUnitFlowTest, EverySettingsWindowReachesTheUnit) {
    // Each step names the toolbar button, the window class it opens, the user's edit and the
    // button that confirms it.
    struct Step {
        const char* button;
        const char* window;
        std::function<void(QDialog&)> user;
        const char* ok;
    };
    const Step steps[] = {
        {"TunerBt", "TTunerSettingForm",
         [](QDialog& d) {
             choose(d, "Pitch_Select", 7);
             pick(d, "TunerLevel", 1);
             d.findChild<QSpinBox*>("UpDown1")->setValue(64);
         },
         "OK"},
        {"SystemEffectsBt", "TEFFECTS_OFF_MD_Form", [](QDialog& d) { pick(d, "Effects_Off_Md_Select", 0); }, "OK"},
        {"ContrastBt", "TContrastForm", [](QDialog& d) { d.findChild<QSpinBox*>("UpDown1")->setValue(9); }, "OK"},
        {"NumberUDBt", "TNumberUDForm", [](QDialog& d) { d.findChild<QSlider*>("UDMAX_UA_Bar")->setValue(-20); },
         "Ok_BitBtn"},
        {"ControlBt", "TControlForm", [](QDialog& d) { choose(d, "Control2", 3); }, "BitBtn1"},
        {"AssignHoldBt", "TAssignHoldForm", [](QDialog& d) { pick(d, "AssignHold", 1); }, "OK"},
        {"GlobalBt", "TGlobalSoundSettingForm",
         [](QDialog& d) {
             d.findChild<QSlider*>("GSS_NS_Bar")->setValue(8);
             d.findChild<QSlider*>("GSS_BPM_Bar")->setValue(170);
             choose(d, "GSS_OS", 2);
         },
         "Ok_BitBtn"},
        {"CategoryTypeBt", "TCategoryTypeForm", [](QDialog& d) { choose(d, "CT", 6); }, "OK"},
        {"UserScaleBt", "TUserScaleForm", [](QDialog& d) { choose(d, "Scale4_A2", 0); }, "BitBtn1"},
        {"MidiBt", "TMidiForm",
         [](QDialog& d) {
             choose(d, "MIDI_CH", 4);
             choose(d, "MPM_Select", 8);
             d.findChild<QSpinBox*>("MPM_UpDown")->setValue(101);
         },
         "OK"},
        {"PatchNameBt", "TPatchNameForm",
         [](QDialog& d) { d.findChild<QLineEdit*>("PN_Edit")->setText("Lead\\2"); }, "OK"},
    };
    for (const Step& s : steps) {
        // The lambda holds a reference to an element of `steps`, which outlives the whole loop.
        prompts.windows.push_back({s.window, [&s](QDialog& d) {
                                       s.user(d);
                                       click(d, s.ok);
                                   }});
        // The click opens the window modally, and the queued script answers it before click
        // returns.
        form->findChild<QToolButton*>(s.button)->click();
    }
    const midi::SimulatedUnit& unit = service.simulator();
    EXPECT_EQ(unit.malformedCount(), 0u);
    // This lists the addresses and the values the unit must hold after all steps. The patch name's
    // characters "L", "\" and "2" sit at their addresses, and a later position holds a space.
    const struct {
        protocol::Address at;
        int value;
    } held[] = {
        {{0x08, 0x00, 0x00}, 7},   {{0x08, 0x00, 0x04}, 64},  {{0x08, 0x00, 0x0C}, 0},   {{0x08, 0x00, 0x08}, 8},
        {{0x08, 0x00, 0x14}, 301}, {{0x08, 0x00, 0x18}, 0},   {{0x08, 0x00, 0x1C}, 3},   {{0x08, 0x00, 0x20}, 1},
        {{0x08, 0x01, 0x1C}, 0},   {{0x08, 0x01, 0x20}, 12},  {{0x08, 0x01, 0x28}, 2},   {{0x08, 0x01, 0x2C}, 120},
        {{0x20, 0x00, 0x04}, 6},   {{0x20, 0x00, 0x08}, 'L'}, {{0x20, 0x00, 0x10}, '\\'}, {{0x20, 0x00, 0x12}, '2'},
        {{0x20, 0x00, 0x20}, ' '},
        {{0x08, 0x00, 0x7E}, 24},  {{0x08, 0x01, 0x00}, 0},   {{0x08, 0x01, 0x1A}, 24},  {{0x08, 0x01, 0x34}, 4},
        {{0x08, 0x01, 0x7C}, 0},   {{0x08, 0x02, 0x00}, 100}, {{0x08, 0x09, 0x38}, 0},
    };
    for (const auto& h : held)
        EXPECT_EQ(unit.value(h.at), h.value) << hex(std::vector<std::uint8_t>{h.at.a1, h.at.a2, h.at.a3}).toStdString();
    // This is the unit's total count of received messages, summed term by term. One extra or
    // missing message from any window changes it.
    EXPECT_EQ(unit.received().size(), 2u + 1 + 1 + 8 + 2 + 1 + 6 + 1 + 60 + 258 + 13);
}

// Every registered window on the musician's path: the wizard opens it with the unit's
// defaults, OK sends the algorithm and then the window's values, exactly as kq7-tool new
// would have stored them.
class SimulatedUnitWindowFlow : public SimulatedUnitFlowTest, public ::testing::WithParamInterface<int> {};

TEST_P(SimulatedUnitWindowFlow, TheWizardOpensTheWindowAndOkSendsItsDefaults) {
    // The parameter is an algorithm type taken from the window registry.
    const int type = GetParam();
    // The class name is converted with its explicit size instead of relying on a terminator.
    const QString windowClass = QString::fromUtf8(forms::windowTable(type)->className.data(),
                                                  static_cast<qsizetype>(forms::windowTable(type)->className.size()));
    prompts.windows.push_back({"TSoundCreateForm1", [](QDialog& d) {
                                   pick(d, "SelectPatch", 1);  // "KQ-7 Default"
                                   click(d, "Next");
                               }});
    prompts.windows.push_back({"TSoundCreateForm2", [=](QDialog& d) {
                                   choose(d, "AlgorithmType", type);
                                   click(d, "Button1");
                               }});
    // The OK button name is copied, so the queued lambda owns its own string.
    const std::string ok(forms::windowTable(type)->okButton);
    // The window is confirmed untouched, so what it sends must be its defaults.
    prompts.windows.push_back({windowClass, [=](QDialog& d) { click(d, ok.c_str()); }});
    form->SoundCreateClick();

    const std::vector<Bytes> got = service.simulator().received();
    ASSERT_FALSE(got.empty());
    // The unit must get the algorithm message before any parameter.
    EXPECT_EQ(got.front(), protocol::parameterMessage({0x20, 0x00, 0x00}, type, 4)) << "the algorithm first";
    model::MessageRecorder expected;
    model::transmit(type, form->session().store(), expected);
    EXPECT_EQ(std::vector<Bytes>(got.begin() + 1, got.end()), expected.messages);
    const auto defaults = forms::windowDefaults(type);
    // Each mapped slot must hold the registry default. The control name is printed on a mismatch.
    for (const auto& entry : model::slotMap(type))
        EXPECT_EQ(form->session().store().get(entry.slot), defaults->get(entry.slot)) << entry.control;
    EXPECT_EQ(service.simulator().malformedCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Registry, SimulatedUnitWindowFlow,
                         ::testing::ValuesIn([] {
                             std::vector<int> types;
                             // There is one instance per registered window, named after the
                             // window's class.
                             for (const auto* t : forms::windowTables()) types.push_back(t->algorithmType);
                             return types;
                         }()),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string(forms::windowTable(info.param)->className);
                         });


// Send while editing (on unless switched off): the simulated unit hears a bar move while the
// window is still open, its window shows the message decoded, A/B lets it hear before and
// after, and Cancel puts it back.
TEST_F(SimulatedUnitFlowTest, ALiveChangeReachesTheUnitAndItsWindowWhileTheEditorIsOpenAndCancelPutsItBack) {
    // An empty edit leaves only the compressor switch from createGuitarMulti1.
    createGuitarMulti1([](QDialog&) {});
    ASSERT_EQ(service.simulator().value({0x20, 0x01, 0x24}), 1) << "compressor block on";
    // `before` may be empty if the unit never held this address. The comparisons below treat it as
    // an optional.
    const std::optional<int> before = service.simulator().value({0x20, 0x01, 0x28});
    form->SimulatorMonitorClick();
    auto* traffic = form->findChild<QPlainTextEdit*>("Traffic");
    ASSERT_NE(traffic, nullptr);

    // Live sends arrive asynchronously, so this pumps all events in 5 ms slices for up to 5 s and
    // returns the final check.
    const auto waitUntil = [](const std::function<bool()>& done) {
        QElapsedTimer t;
        t.start();
        while (!done() && t.elapsed() < 5000) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        return done();
    };
    bool heard = false, shown = false, backAtOpen = false;
    prompts.windows.push_back({"TGuitarMulti1Form", [&](QDialog& d) {
                                   // The count is taken before the move, so the next check proves
                                   // that exactly one message went out.
                                   const std::size_t sent = service.simulator().received().size();
                                   bar(d, "Sustain_Threshold_Bar")->setValue(-70);
                                   heard = waitUntil([&] { return service.simulator().value({0x20, 0x01, 0x28}) == 70; });
                                   // Only the message the change alters went out.
                                   EXPECT_EQ(service.simulator().received().size(), sent + 1);
                                   shown = waitUntil([&] {
                                       return traffic->toPlainText().endsWith(
                                           "20 01 28 = 70  COMPRESSRO/LIMITER, SUSTAIN (Sustain_Threshold_Bar): 70");
                                   });
                                   // A/B: the unit hears the opening value (A), then the edit (B) again.
                                   click(d, "AB_Button");
                                   // The first A/B press must bring back the value held when the
                                   // window opened; the second must bring back 70.
                                   EXPECT_TRUE(waitUntil([&] { return service.simulator().value({0x20, 0x01, 0x28}) == before; }));
                                   click(d, "AB_Button");
                                   EXPECT_TRUE(waitUntil([&] { return service.simulator().value({0x20, 0x01, 0x28}) == 70; }));
                                   click(d, "Cancel_BitBtn");
                               }});
    // This opens the current sound's window, GUITAR MULTI 1, which the queued script answers.
    form->EFFECT_SettingClick();
    // Cancel's restore may still be in flight when the command returns, hence the wait.
    backAtOpen = waitUntil([&] { return service.simulator().value({0x20, 0x01, 0x28}) == before; });
    EXPECT_TRUE(heard) << "the unit did not get the change while the window was open";
    EXPECT_TRUE(shown) << traffic->toPlainText().right(300).toStdString();
    EXPECT_TRUE(backAtOpen) << "after Cancel the unit holds "
                            << service.simulator().value({0x20, 0x01, 0x28}).value_or(-1);
}

}  // namespace
}  // namespace kq7::app::testing
