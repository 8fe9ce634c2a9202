// Send while editing, from the main window down to a JACK client: each change of a
// window's values sends the messages whose bytes differ from what the unit holds, a drag
// is coalesced with its last value last, Cancel puts the unit back, and with the mode off
// or no port chosen nothing goes out until OK.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QElapsedTimer>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QToolButton>
#include <algorithm>
#include <functional>
#include <map>
#include <string>

#include "app/editor_windows.h"
#include "app/live_sending.h"
#include "app/main_form.h"
#include "app/midi_service_transport.h"
#include "app/patch_transmitter.h"
#include "app/system_facts.h"
#include "settings/settings_form.h"
#include "editors/controls.h"
#include "editors/editor_window.h"
#include "jack_e2e.h"
#include "midi/midi_service.h"
#include "model/transmit.h"
#include "protocol/message.h"
#include "support/jack_recorder.h"
#include "support/qt_app.h"
#include "support/scripted_prompts.h"

namespace kq7::test {
namespace {

using Bytes = std::vector<std::uint8_t>;
using Plan = std::vector<Bytes>;

// gtest sets up a registered environment before the first test and tears it down after the last,
// so every test here shares the one server; the pointer is kept only so the registration runs
// during static initialisation.
const auto* const kJack = ::testing::AddGlobalTestEnvironment(new JackServer);

// What the unit holds after a stream of messages: the last bytes for each address.
using UnitState = std::map<Bytes, Bytes, protocol::BytesLess>;

// The state is taken by value, so the caller's map is never changed; a later message with the same
// first nine bytes replaces an earlier one, and every message must hold at least nine bytes.
UnitState apply(UnitState state, const Plan& messages) {
    for (const Bytes& m : messages) state[Bytes(m.begin(), m.begin() + 9)] = m;
    return state;
}

// The messages of `after` that `before` does not hold byte for byte, in order.
Plan notIn(const Plan& before, const Plan& after) {
    // Duplicates in `after` are all kept. Example: before {A, B} and after {A, C, B2} give {C,
    // B2}, because A is found byte for byte and B2 is not.
    Plan out;
    for (const Bytes& m : after)
        if (std::ranges::find(before, m) == before.end()) out.push_back(m);
    return out;
}

// Takes each byte from index 9 up to, but not including, the last two bytes as one 4-bit digit,
// most significant first. Example: a 14-byte message whose bytes 9 to 11 are 0x01, 0x02, 0x03
// gives 0x123, that is 291.
int valueOf(const Bytes& m) {
    int v = 0;
    for (std::size_t i = 9; i + 2 < m.size(); ++i) v = v << 4 | m[i];
    return v;
}

// Each test gets a fresh fixture, so the recorder starts empty and no port is chosen until a test
// calls chooseRecorder.
class LiveJackTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The server comes from the global environment; without it every later step would only
        // time out.
        ASSERT_TRUE(JackServer::running()) << JackServer::startError().toStdString();
        // The recorder member is built before SetUp runs, so this listing already holds its port;
        // tests that make a client later must refresh again themselves.
        service_.refreshPorts();
        form_ = std::make_unique<app::TMainForm>(app::ShellServices{prompts_, transport_, editors_, transmitter_});
        form_->createWindows(app::SystemFacts{});
        // Every test below relies on live sending being on unless it turns it off.
        ASSERT_TRUE(form_->liveSending().isOn()) << "on by default";
    }
    // A scripted window that never appeared, or a window that appeared with no script, fails the
    // test here.
    void TearDown() override { EXPECT_TRUE(prompts_.allAnswered()) << prompts_.unexpected.join(", ").toStdString(); }

    void chooseRecorder() {
        // The test treats the index in the service's list as the index in the dialog's output
        // choice.
        const int out = static_cast<int>(service_.outputPortNames().indexOf("KQ7 Recorder:recorder"));
        ASSERT_GE(out, 0);
        // The script must be queued before the click, because the click opens the dialog and the
        // script answers it. `out` is captured by value since the script runs after this frame's
        // checks.
        prompts_.windows.push_back({"TMIDI_DeviceForm", [=](QDialog& d) {
                                        d.findChild<QComboBox*>("MIDI_OUT_CHOICE")->setCurrentIndex(out);
                                        d.findChild<QPushButton*>("OKBtn")->click();
                                    }});
        form_->MidiDeviceBtnClick();
    }

    // A new patch of the algorithm, opened (nothing is sent by opening it).
    void openNew(int algorithmType) {
        const std::string path = temporaryPath("live.KQ7");
        // kq7-tool runs in this process and writes the file; exit code 0 is required before the
        // session reads it.
        ASSERT_EQ(tool({"new", "--algorithm", std::to_string(algorithmType), "-o", path}), 0);
        form_->session().openFile(QString::fromStdString(path));
        // The session has read the file by now, so removing it does not affect the open patch.
        std::filesystem::remove(path);
    }

    // What a whole send of the window's values sends now.
    Plan planOf(editors::EditorWindow& w) {
        // A copy of the session's store, so capturing the window's values leaves the session
        // untouched.
        model::ParameterStore scratch = form_->session().store();
        w.capture(scratch);
        model::MessageRecorder r;
        // Collects every message a whole send would put on the wire, in the order the transmit
        // produces them.
        model::transmit(w.algorithmType(), scratch, r);
        return r.messages;
    }

    Plan since(std::size_t from) const {
        const Plan all = recorder_.messages();
        // An index at or past the end gives an empty plan rather than an invalid range.
        return from < all.size() ? Plan(all.begin() + static_cast<long>(from), all.end()) : Plan{};
    }

    // Runs the events until the recorder has `n` messages and a little longer, for any
    // message that should not come.
    void settle(std::size_t n) {
        // Returns as soon as `n` messages have arrived, or after 3000 ms; settle(0) passes this
        // wait at once.
        processEventsUntil([&] { return recorder_.messages().size() >= n; }, 3000);
        // The predicate is never true, so this always runs the full 150 ms and lets any unwanted
        // message reach the recorder.
        processEventsUntil([] { return false; }, 150);
    }

    Recorder recorder_;
    midi::MidiService service_;
    app::MidiServiceTransport transport_{service_};
    kq7::testing::ScriptedPrompts prompts_;
    app::EditorWindows editors_{prompts_};
    app::ModelTransmitter transmitter_;
    std::unique_ptr<app::TMainForm> form_;
};

// A bar of the window that a whole send carries, and the key press's step that changes
// its message (down at the top end).
struct SentBar {
    // Null means no bar of the window changes a message.
    editors::TrackBar* bar = nullptr;
    // Stepping down is chosen only when the bar sits at its maximum, where a step up would change
    // nothing.
    QAbstractSlider::SliderAction step = QAbstractSlider::SliderSingleStepAdd;
};

// Steps each enabled bar once and compares the whole send before and after; the value is put back
// before the next bar is tried, so the window leaves as it came.
SentBar firstSentBar(editors::EditorWindow& w, const std::function<Plan()>& plan) {
    const Plan before = plan();
    for (auto* bar : w.findChildren<editors::TrackBar*>()) {
        // A disabled bar is skipped, since the user could not move it.
        if (!bar->isEnabled()) continue;
        const int was = bar->value();
        const auto step = was == bar->maximum() ? QAbstractSlider::SliderSingleStepSub : QAbstractSlider::SliderSingleStepAdd;
        bar->triggerAction(step);
        const bool sent = plan() != before;
        bar->setValue(was);
        if (sent) return {bar, step};
    }
    // No bar changed the plan: the caller fails the case.
    return {};
}

struct WindowCase {
    const char* what;
    int algorithmType;
    const char* window;
};

// Each case opens a new patch of the given algorithm type and expects the effect setting button to
// open the window of the given class.
const WindowCase kWindows[] = {
    {"GUITAR MULTI 1", 0, "TGuitarMulti1Form"},
    {"a dual window", 34, "TDelayReverbForm"},
    {"MULTI TAP DELAY", 20, "TMultiTapDelayForm"},
    {"MIC SIMULATOR", 22, "TMicSimulatorForm"},
};

TEST_F(LiveJackTest, EachChangeSendsTheDifferingMessagesAndCancelPutsTheUnitBack) {
    chooseRecorder();
    for (const WindowCase& c : kWindows) {
        SCOPED_TRACE(c.what);
        // Messages from earlier cases stay in the recorder, so each case counts only from this
        // point.
        const std::size_t base = recorder_.messages().size();
        openNew(c.algorithmType);
        Plan opening, moved;
        std::size_t afterMove = 0;
        prompts_.windows.push_back({c.window, [&](QDialog& d) {
                                        auto& w = static_cast<editors::EditorWindow&>(d);
                                        const auto plan = [&] { return planOf(w); };
                                        opening = plan();
                                        const SentBar bar = firstSentBar(w, plan);
                                        // With no bar found the window is rejected so the loop can
                                        // go on to the next case.
                                        if (!bar.bar) {
                                            ADD_FAILURE() << "no bar changes a message";
                                            d.reject();
                                            return;
                                        }
                                        // firstSentBar changed and restored a value; after 100 ms
                                        // nothing may have gone out, since the bytes end where
                                        // they began.
                                        processEventsUntil([] { return false; }, 100);
                                        ASSERT_EQ(since(base), Plan{}) << "a value changed and back sends nothing";
                                        // One step, as a key press moves it.
                                        bar.bar->triggerAction(bar.step);
                                        moved = plan();
                                        // Only the messages whose bytes differ from the opening
                                        // are expected, in the order of a whole send.
                                        const Plan expected = notIn(opening, moved);
                                        ASSERT_FALSE(expected.empty());
                                        settle(base + expected.size());
                                        EXPECT_EQ(since(base), expected);
                                        // Cancel's messages are counted from here.
                                        afterMove = recorder_.messages().size();
                                        d.findChild<QPushButton*>("Cancel_BitBtn")->click();
                                    }});
        form_->EFFECT_SettingClick();
        // Waits for at least one message from Cancel; settle's extra 150 ms catches any beyond it.
        settle(afterMove + 1);
        const Plan wire = since(base);
        ASSERT_GT(recorder_.messages().size(), afterMove) << "Cancel sent the unit back";
        // Replaying the opening and then everything on the wire must leave each address as the
        // opening alone does. Example: a move from A to B sends B and Cancel sends A, so the last
        // bytes for that address are A again.
        EXPECT_EQ(apply(apply({}, opening), wire), apply({}, opening)) << "the unit holds what it held at the opening";
        // Cancel sends exactly the opening messages that the moved values had changed, and no
        // others.
        EXPECT_EQ(since(afterMove), notIn(moved, opening));
    }
}

TEST_F(LiveJackTest, ABlockSwitchSendsTheRowsItEnablesAndThenOnlyItself) {
    chooseRecorder();
    openNew(0);
    prompts_.windows.push_back({"TGuitarMulti1Form", [&](QDialog& d) {
                                    auto& w = static_cast<editors::EditorWindow&>(d);
                                    const Plan off = planOf(w);
                                    // Raw value 1 turns the block on, which enables the rows whose
                                    // messages a whole send then carries.
                                    w.control("Mod_RadioGroup")->setRawValue(1);
                                    const Plan on = planOf(w);
                                    const Plan enabled = notIn(off, on);
                                    ASSERT_GT(enabled.size(), 2u) << "the switch, the type and its rows";
                                    settle(enabled.size());
                                    // The fixture is fresh, so the recorder must hold exactly the
                                    // enabled messages and nothing from opening the window.
                                    EXPECT_EQ(recorder_.messages(), enabled);
                                    w.control("Mod_RadioGroup")->setRawValue(0);
                                    // Turning the block off changes only the switch's own bytes;
                                    // the rows it had enabled keep their messages.
                                    const Plan disabled = notIn(on, planOf(w));
                                    ASSERT_EQ(disabled.size(), 1u) << "only the switch: the rest is not used now";
                                    settle(enabled.size() + 1);
                                    // The switch's message must follow the enabled ones, with
                                    // nothing else.
                                    EXPECT_EQ(since(enabled.size()), disabled);
                                    d.reject();
                                }});
    form_->EFFECT_SettingClick();
}

TEST_F(LiveJackTest, ADragIsCoalescedAndItsFinalValueGoesLast) {
    chooseRecorder();
    openNew(0);
    prompts_.windows.push_back({"TGuitarMulti1Form", [&](QDialog& d) {
                                    auto& w = static_cast<editors::EditorWindow&>(d);
                                    auto* bar = w.find<editors::TrackBar>("Master_Level_Bar");
                                    ASSERT_NE(bar, nullptr);
                                    // Planned before the bar goes to its minimum, so the single
                                    // differing message below is the drag's final value.
                                    const Plan opening = planOf(w);
                                    // 60 positions, as fast as the event loop takes them.
                                    bar->setValue(bar->minimum());
                                    QElapsedTimer drag;
                                    drag.start();
                                    for (int i = 0; i < 60; ++i) {
                                        bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
                                        // Each 3 ms of events lets the service take up the change
                                        // before the next step comes.
                                        processEventsUntil([] { return false; }, 3);
                                    }
                                    const Plan last = notIn(opening, planOf(w));
                                    ASSERT_EQ(last.size(), 1u);
                                    // The drag is timed until its final value reaches the wire, so
                                    // the bound below counts the whole coalesced stream.
                                    processEventsUntil([&] { return !recorder_.messages().empty() && recorder_.messages().back() == last.front(); }, 3000);
                                    const qint64 took = drag.elapsed();
                                    settle(0);
                                    const Plan wire = recorder_.messages();
                                    ASSERT_FALSE(wire.empty());
                                    EXPECT_EQ(wire.back(), last.front()) << "the final value, last";
                                    // One message per interval of 20 ms, and the one on its way at the start.
                                    EXPECT_LE(wire.size(), static_cast<std::size_t>(took / 20 + 2))
                                        << "coalesced, in " << took << " ms";
                                    EXPECT_LT(wire.size(), 60u);
                                    // Every message sent carries the master level's address; the
                                    // drag sends nothing else.
                                    for (const Bytes& m : wire)
                                        EXPECT_EQ(Bytes(m.begin(), m.begin() + 9), Bytes(last.front().begin(), last.front().begin() + 9));
                                    // The last message holds the value the bar ended on, not one
                                    // passed on the way.
                                    EXPECT_EQ(valueOf(wire.back()), valueOf(last.front()));
                                    d.reject();
                                }});
    form_->EFFECT_SettingClick();
}

TEST_F(LiveJackTest, WithTheModeOffNothingGoesUntilOk) {
    chooseRecorder();
    auto* button = form_->findChild<QToolButton*>("LiveSendBtn");
    auto* item = form_->findChild<QAction*>("LiveSending");
    ASSERT_NE(button, nullptr);
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(button->isChecked());
    // The button is named for accessibility by the same text it shows as its tooltip.
    EXPECT_EQ(button->accessibleName(), button->toolTip());
    // Clicking the checked button turns the mode off for the whole form.
    button->click();
    EXPECT_FALSE(form_->liveSending().isOn());
    EXPECT_FALSE(item->isChecked()) << "the menu item follows the button";
    openNew(0);
    Plan whole;
    prompts_.windows.push_back({"TGuitarMulti1Form", [&](QDialog& d) {
                                    auto& w = static_cast<editors::EditorWindow&>(d);
                                    w.find<editors::TrackBar>("Master_Level_Bar")->triggerAction(QAbstractSlider::SliderSingleStepAdd);
                                    // Nothing arrives, so this runs the full 3000 ms wait and
                                    // shows that the change sent nothing.
                                    settle(1);
                                    EXPECT_EQ(recorder_.messages(), Plan{});
                                    // Taken before OK, so it holds the stepped value the OK is
                                    // expected to send.
                                    whole = planOf(w);
                                    w.find<QPushButton>("Ok_BitBtn")->click();
                                }});
    form_->EFFECT_SettingClick();
    settle(whole.size());
    EXPECT_EQ(recorder_.messages(), whole) << "OK sends the whole patch";
    // Triggering the menu item turns the mode back on and checks the button again.
    item->trigger();
    EXPECT_TRUE(form_->liveSending().isOn());
    EXPECT_TRUE(button->isChecked()) << "the button follows the menu item";
}

TEST_F(LiveJackTest, WithoutAPortNothingIsSentAndNothingReported) {
    // No port was chosen in this test, so changes have nowhere to go.
    openNew(0);
    // Taken before the window opens; the loop below checks the lines as they stand afterwards.
    const QStringList before = form_->propertyLines();
    prompts_.windows.push_back({"TGuitarMulti1Form", [&](QDialog& d) {
                                    auto& w = static_cast<editors::EditorWindow&>(d);
                                    for (int i = 0; i < 5; ++i) {
                                        w.find<editors::TrackBar>("Master_Level_Bar")->triggerAction(QAbstractSlider::SliderSingleStepAdd);
                                        processEventsUntil([] { return false; }, 30);
                                    }
                                    d.reject();
                                }});
    form_->EFFECT_SettingClick();
    // Runs the full 3000 ms, since no message is expected.
    settle(1);
    EXPECT_EQ(recorder_.messages(), Plan{});
    for (const QString& line : form_->propertyLines())
        EXPECT_FALSE(line.contains("MIDI ERROR")) << line.toStdString();
}

TEST_F(LiveJackTest, APortThatGoesAwayMidEditIsToldOnceAndTheWindowGoesOn) {
    // Made after SetUp listed the ports, so the service must list them again to see this client.
    auto gone = std::make_unique<Recorder>("KQ7 Gone");
    service_.refreshPorts();
    const int out = static_cast<int>(service_.outputPortNames().indexOf("KQ7 Gone:recorder"));
    ASSERT_GE(out, 0);
    prompts_.windows.push_back({"TMIDI_DeviceForm", [=](QDialog& d) {
                                    d.findChild<QComboBox*>("MIDI_OUT_CHOICE")->setCurrentIndex(out);
                                    d.findChild<QPushButton*>("OKBtn")->click();
                                }});
    form_->MidiDeviceBtnClick();
    openNew(0);
    const auto errorLines = [&] {
        QStringList errors;
        for (const QString& line : form_->propertyLines())
            if (line.contains("MIDI ERROR")) errors << line;
        return errors;
    };
    prompts_.windows.push_back({"TGuitarMulti1Form", [&](QDialog& d) {
                                    auto* bar = static_cast<editors::EditorWindow&>(d).find<editors::TrackBar>("Master_Level_Bar");
                                    // Moving to the minimum is a change, which sends a message to
                                    // the port.
                                    bar->setValue(bar->minimum());
                                    // A message must have arrived before the client leaves, so the
                                    // port is known to have worked.
                                    ASSERT_TRUE(processEventsUntil([&] { return !gone->messages().empty(); }, 3000));
                                    // Destroying the recorder removes its client and so its port
                                    // from the server.
                                    gone.reset();  // the client leaves: its port is gone
                                    for (int i = 0; i < 4; ++i) {
                                        bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
                                        // Each step gets 150 ms of events, time for the service to
                                        // try the send and report.
                                        processEventsUntil([] { return false; }, 150);
                                    }
                                    // Four changes after the loss give one error line, not one per
                                    // change.
                                    EXPECT_EQ(errorLines().size(), 1) << errorLines().join('\n').toStdString();
                                    // After the failure the service pauses live sending rather
                                    // than retrying each change.
                                    EXPECT_TRUE(service_.livePaused());
                                    // The window goes on: its values still change.
                                    const int before = bar->value();
                                    bar->triggerAction(QAbstractSlider::SliderSingleStepSub);
                                    // The bar still moves by one single step.
                                    EXPECT_EQ(bar->value(), before - bar->singleStep());
                                    d.reject();
                                }});
    form_->EFFECT_SettingClick();
    // The reject's effects run before the log is checked again.
    processEventsUntil([] { return false; }, 150);
    // Cancel starts the log anew; while paused it sends, and so tells, nothing more.
    EXPECT_EQ(errorLines(), QStringList{});
}

TEST_F(LiveJackTest, ASettingsWindowSendsItsChangeAndCancelPutsTheUnitBack) {
    chooseRecorder();
    Plan opening, changed;
    prompts_.windows.push_back({"TContrastForm", [&](QDialog& d) {
                                    auto& form = static_cast<settings::SettingsForm&>(d);
                                    const auto plan = [&] {
                                        model::MessageRecorder r;
                                        // Gives the messages the window would send for the values
                                        // it shows now.
                                        form.transmitShown(r);
                                        return r.messages;
                                    };
                                    opening = plan();
                                    auto* box = d.findChild<QSpinBox*>("UpDown1");
                                    ASSERT_NE(box, nullptr);
                                    // Steps down at the maximum, where a step up would change
                                    // nothing.
                                    box->stepBy(box->value() < box->maximum() ? 1 : -1);
                                    changed = plan();
                                    const Plan expected = notIn(opening, changed);
                                    // One spin box changes exactly one message.
                                    ASSERT_EQ(expected.size(), 1u);
                                    settle(1);
                                    EXPECT_EQ(recorder_.messages(), expected);
                                    d.reject();
                                }});
    form_->findChild<QToolButton*>("ContrastBt")->click();
    // The change and Cancel's message: two in all.
    settle(2);
    const Plan wire = recorder_.messages();
    ASSERT_EQ(wire.size(), 2u);
    // Cancel's message is the opening one for the address the change altered.
    EXPECT_EQ(wire.back(), notIn(changed, opening).at(0)) << "Cancel sent the opening value again";
}

}  // namespace
}  // namespace kq7::test
