// Undo and redo, A/B, block copy and paste, reset and randomize of an editor window's
// edit, checked on the captured store of every registered window.

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QPushButton>
#include <QTest>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "../../support/scripted_prompts.h"
#include "editor_test_support.h"
#include "editors/edit_comfort.h"
#include "editors/editors.h"
#include "every_window_support.h"
#include "forms/patch_edits.h"
#include "forms/patch_values.h"
#include "forms/windows.h"
#include "model/slot_maps.h"

namespace kq7::editors {
namespace {
using namespace test;

// Each call fills a fresh store from the window, so every snapshot stays as it was while later
// edits go on.
model::ParameterStore captureOf(const EditorWindow& w) {
    model::ParameterStore store;
    w.capture(store);
    return store;
}

// The slots where two stores differ, for a failure message: "slot 12: 5, not 7".
std::string differences(const model::ParameterStore& got, const model::ParameterStore& wanted) {
    std::string out;
    // Walks every slot and adds nothing where the stores agree, so an empty result means equal
    // stores; callers compare it with "" so that a failure prints each differing slot.
    for (int slot = 0; slot < model::kStoreSlots; ++slot)
        if (got.get(slot) != wanted.get(slot)) {
            out += "slot ";
            out += std::to_string(slot);
            out += ": ";
            out += std::to_string(got.get(slot));
            out += ", not ";
            out += std::to_string(wanted.get(slot));
            out += "; ";
        }
    return out;
}

// Lets the window's edited() and the steps it makes run.
void settle() {
    // Handling one event can post others, and a single pass may leave them waiting; three passes
    // give such chained posts the room to run before the test looks at the window.
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
}

// The window is shown and settled before it is returned, because the showing starts the edit whose
// history and A values the tests then check.
std::unique_ptr<EditorWindow> openWindow(int type) {
    auto w = createEditorWindow(type);
    w->show();
    settle();
    return w;
}

// Changes a control to another value as the user does it.
void changeAsUser(EditorWindow& w, const Control& row) {
    // Each branch picks a value that differs from the current one where the control allows it.
    // Bars and up-downs go to the maximum from the minimum and to the minimum otherwise. Lists and
    // radio groups go to the next item and wrap around, so with three items index 2 goes to 0.
    // Anything else is clicked as a check box or button.
    QWidget* widget = w.widget(row.name);
    if (auto* bar = qobject_cast<TrackBar*>(widget)) {
        bar->setValue(bar->value() == bar->minimum() ? bar->maximum() : bar->minimum());
    } else if (auto* upDown = qobject_cast<UpDown*>(widget)) {
        upDown->setValue(upDown->value() == upDown->minimum() ? upDown->maximum() : upDown->minimum());
    } else if (auto* combo = qobject_cast<ComboBox*>(widget)) {
        combo->setCurrentIndex((combo->currentIndex() + 1) % combo->count());
    } else if (auto* radio = qobject_cast<RadioGroup*>(widget)) {
        // Goes through the radio button's own click, the path a user takes.
        click(w, row.name, (radio->itemIndex() + 1) % radio->itemCount());
    } else {
        click(w, row.name);
    }
}

class EveryWindowEdit : public ::testing::TestWithParam<int> {
protected:
    int type() const { return GetParam(); }
    // Dereferenced without a check, since the parameters come only from registered tables.
    const WindowTable& table() const { return *forms::windowTable(type()); }
};

// Each control changed in turn is a step; undoing them one by one brings back each
// capture before, down to the one the window opened with, and redoing them each after.
TEST_P(EveryWindowEdit, UndoOfEachChangeRestoresTheCaptureAndRedoReappliesIt) {
    auto w = openWindow(type());
    EditComfort& edit = w->comfort();
    EXPECT_FALSE(edit.canUndo());
    // The first entry is the capture the window opened with, the state that the last undo must
    // bring back.
    std::vector<model::ParameterStore> captures{captureOf(*w)};
    for (const auto& c : forms::tableControls(table())) {
        // Controls of the table that this window does not have are passed over.
        if (!w->widget(c.row.name)) continue;
        changeAsUser(*w, c.row);
        settle();
        const auto now = captureOf(*w);
        // Only changes that alter the capture are kept as expected steps, so the list has one
        // entry per state the undo loop must reach.
        if (now != captures.back()) captures.push_back(now);
    }
    // Without at least one change, the undo and redo loops would check nothing.
    ASSERT_GT(captures.size(), 1U);
    // The i-- > 0 form counts down through 0 without wrapping an unsigned index. With four
    // captures, the undos reach steps 2, 1 and 0.
    for (std::size_t i = captures.size() - 1; i-- > 0;) {
        ASSERT_TRUE(edit.canUndo()) << "step " << i;
        edit.undo();
        settle();
        ASSERT_EQ(differences(captureOf(*w), captures[i]), "") << "after undoing to step " << i;
    }
    EXPECT_FALSE(edit.canUndo());
    // Redo climbs back from step 1 to the last capture.
    for (std::size_t i = 1; i < captures.size(); ++i) {
        ASSERT_TRUE(edit.canRedo()) << "step " << i;
        edit.redo();
        settle();
        ASSERT_EQ(differences(captureOf(*w), captures[i]), "") << "after redoing step " << i;
    }
    EXPECT_FALSE(edit.canRedo());
}

TEST_P(EveryWindowEdit, ABShowsTheOpeningAndTheEditedValuesExactly) {
    auto w = openWindow(type());
    const auto a = captureOf(*w);
    scramble(*w);
    settle();
    const auto b = captureOf(*w);
    // If scramble left the capture unchanged, A and B could not be told apart.
    ASSERT_NE(a, b);
    // Two rounds show that repeated toggling keeps both sets of values exact, not just the first
    // switch.
    for (int round = 0; round < 2; ++round) {
        w->comfort().toggleAB();
        settle();
        EXPECT_TRUE(w->comfort().showingA());
        EXPECT_EQ(differences(captureOf(*w), a), "");
        w->comfort().toggleAB();
        settle();
        EXPECT_FALSE(w->comfort().showingA());
        EXPECT_EQ(differences(captureOf(*w), b), "");
    }
    // Comparing is no step of the edit: one undo goes back to A.
    w->comfort().undo();
    settle();
    EXPECT_EQ(differences(captureOf(*w), a), "");
    EXPECT_FALSE(w->comfort().canUndo());
}

// The window randomizes as kq7-tool does: the same seed and amount give the same patch.
TEST_P(EveryWindowEdit, RandomizeGivesTheToolsPatchAndResetTheDefaults) {
    auto w = openWindow(type());
    const auto defaults = *forms::windowDefaults(type());
    const auto block = forms::windowBlock(table());
    // The seed 4000000000 lies beyond the signed int range, so the full unsigned seed is
    // exercised. The amounts run from 100 % down to 10 %.
    for (const auto& [seed, amount] : {std::pair{1U, 100}, {2U, 50}, {4000000000U, 25}, {77U, 10}}) {
        // The expected patch is built from the defaults, which is why the window is reset before
        // each randomize.
        model::ParameterStore expected = defaults;
        forms::randomizeBlock(type(), block, seed, amount, expected);
        w->comfort().resetWindow();
        settle();
        ASSERT_EQ(differences(captureOf(*w), defaults), "");
        w->comfort().randomize(block, seed, amount);
        settle();
        EXPECT_EQ(differences(captureOf(*w), expected), "") << "seed " << seed << ", " << amount << " %";
    }
    // Reset and randomize are a step each.
    const auto random = captureOf(*w);
    w->comfort().resetWindow();
    settle();
    EXPECT_EQ(differences(captureOf(*w), defaults), "");
    // The first undo takes back the reset. The second takes back the randomize and lands on the
    // defaults set by the previous reset.
    w->comfort().undo();
    settle();
    EXPECT_EQ(differences(captureOf(*w), random), "");
    w->comfort().undo();
    settle();
    EXPECT_EQ(differences(captureOf(*w), defaults), "");
}

INSTANTIATE_TEST_SUITE_P(Registry, EveryWindowEdit, ::testing::ValuesIn(registeredAlgorithms()), windowClassName);

// Boxes holding the same control names may still differ in kind, range, rule, unit, second box or
// items, so pastes are tried only where every row matches in order.
bool sameRows(const std::vector<forms::TableControl>& a, const std::vector<forms::TableControl>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const Control& x = a[i].row;
        const Control& y = b[i].row;
        if (x.name != y.name || x.kind != y.kind || x.min != y.min || x.max != y.max || x.rule != y.rule ||
            x.unit != y.unit || x.secondBox != y.secondBox || x.secondRule != y.secondRule ||
            !std::ranges::equal(x.items, y.items))
            return false;
    }
    return true;
}

// Every group box that two windows share, copied from one and pasted into the other,
// leaves the target's capture with the source's values for the box's controls and every
// other slot as it was; undo takes the paste back.
TEST(EditComfortBlocks, SharedBlocksPasteBetweenEveryPairOfWindows) {
    struct Box {
        int type;
        std::string_view name;
        std::string title;
        std::vector<forms::TableControl> block;
    };
    // Keyed by the set of control names, so boxes from different windows with the same controls
    // fall together whatever their order.
    std::map<std::set<std::string_view>, std::vector<Box>> shared;
    for (const WindowTable* table : forms::windowTables())
        for (const auto& tab : table->tabs)
            for (const auto& box : tab.boxes) {
                auto block = forms::boxBlock(*table, box.name);
                std::set<std::string_view> names;
                for (const auto& c : block) names.insert(c.row.name);
                // Boxes without controls take no part.
                if (!names.empty())
                    shared[names].push_back({table->algorithmType, box.name, std::string(box.caption), block});
            }
    std::map<int, std::unique_ptr<EditorWindow>> windows;
    // Opens each window once, on first use, and randomizes all of it at 100 % with a seed of its
    // own per type, so that the pastes start from values other than the defaults.
    auto window = [&](int type) -> EditorWindow& {
        // operator[] inserts an empty pointer for a new type. The returned reference stays valid
        // as the map grows, because std::map nodes do not move.
        auto& w = windows[type];
        if (!w) {
            w = openWindow(type);
            w->comfort().randomize(forms::windowBlock(w->table()), static_cast<std::uint32_t>(type) + 5, 100);
            settle();
        }
        return *w;
    };
    int pairs = 0;
    for (const auto& [names, boxes] : shared)
        for (const auto& from : boxes)
            for (const auto& to : boxes) {
                // A box is never pasted into its own window, nor into a box whose rows differ.
                if (from.type == to.type || !sameRows(from.block, to.block)) continue;
                SCOPED_TRACE(std::string(forms::windowTable(from.type)->className) + " " + std::string(from.name) +
                             " -> " + std::string(forms::windowTable(to.type)->className));
                EditorWindow& source = window(from.type);
                EditorWindow& target = window(to.type);
                const QString text = source.comfort().copyBlock(from.block);
                // copyBlock both returns the text and puts it on the clipboard.
                EXPECT_EQ(QGuiApplication::clipboard()->text(), text);
                const auto before = captureOf(target);
                // An empty string means the paste was accepted; a refusal comes back as text, as
                // the refused-paste test shows.
                ASSERT_EQ(target.comfort().pasteBlock(to.block, QString::fromStdString(to.title), text), QString());
                settle();
                const auto after = captureOf(target);
                const auto sourceValues = captureOf(source);
                // Gathers every target slot that a pasted control fills. A control can have
                // several entries, and each of them must take the value of the source's slot for
                // that control.
                std::set<int> inside;
                const auto fromMap = model::slotMap(from.type);
                const auto toMap = model::slotMap(to.type);
                for (const auto& c : to.block)
                    for (const auto& entry : toMap)
                        if (entry.control == c.row.name) {
                            inside.insert(entry.slot);
                            EXPECT_EQ(after.get(entry.slot), sourceValues.get(model::slotOf(fromMap, c.row.name)))
                                << c.row.name;
                        }
                // Every slot outside the box must keep the value it had before the paste.
                for (int slot = 0; slot < model::kStoreSlots; ++slot)
                    if (!inside.contains(slot)) {
                        EXPECT_EQ(after.get(slot), before.get(slot)) << "slot " << slot;
                    }
                // A paste that changes nothing is not assumed to make a step, so undo is called
                // only when the capture moved.
                if (after != before) {
                    target.comfort().undo();
                    settle();
                }
                // Restoring the target means later pairs that paste into the same window start
                // from its randomized values.
                EXPECT_EQ(differences(captureOf(target), before), "");
                ++pairs;
            }
    // Guards against the test passing with no pair checked at all.
    EXPECT_GT(pairs, 0);
}

class EditComfortWindow : public ::testing::Test {
protected:
    void SetUp() override {
        w_ = openWindow(0);  // GUITAR MULTI 1
        // Sharing the scripted prompts means the window's errors and questions are recorded in
        // calls, and its questions take their replies from answers.
        w_->setPrompts(prompts_);
    }
    EditComfort& edit() { return w_->comfort(); }

    kq7::testing::ScriptedPrompts prompts_;
    std::unique_ptr<EditorWindow> w_;
};

TEST_F(EditComfortWindow, RefusedPasteSaysWhyAndChangesNothing) {
    const auto eq = forms::boxBlock(w_->table(), "GroupBox2");
    const auto before = captureOf(*w_);
    struct Case {
        QString text;
        QString says;
    };
    // The cases are a text with no parsable line, a line naming a control outside this box, and a
    // line for this box's bar whose value text the refusal must quote.
    const Case cases[] = {
        {QStringLiteral("hello"), QStringLiteral("no line of the form")},
        {QStringLiteral("MASTER | BPM | Master_BPM_Bar | 120"), QStringLiteral("Master_BPM_Bar")},
        {QStringLiteral("4BAND EQ | LOW EQ | EQ_Low_Eq_Bar | 30 dB"), QStringLiteral("30 dB")},
    };
    for (const auto& c : cases) {
        // Cleared so that each case counts only its own prompts.
        prompts_.calls.clear();
        const QString refusal = edit().pasteBlock(eq, QStringLiteral("4BAND EQ"), c.text);
        settle();
        EXPECT_TRUE(refusal.contains(c.says)) << refusal.toStdString();
        EXPECT_TRUE(refusal.contains(QStringLiteral("4BAND EQ"))) << refusal.toStdString();
        // Each case must show exactly one error, and that error's text must be the refusal that is
        // returned.
        EXPECT_EQ(prompts_.textsOf(QStringLiteral("error")), QStringList{refusal});
        EXPECT_EQ(differences(captureOf(*w_), before), "");
        EXPECT_FALSE(edit().canUndo());
    }
}

// A drag of a bar and a held key are one step each, however many values they pass.
TEST_F(EditComfortWindow, DragAndHeldKeyAreOneStepEach) {
    auto* bar = w_->find<TrackBar>("EQ_Low_Eq_Bar");
    ASSERT_NE(bar, nullptr);
    const auto start = captureOf(*w_);
    // Holding the slider down stands for the user's drag, so the values set in between must make
    // no step.
    bar->setSliderDown(true);
    for (int v : {-1, -5, -9, -12}) {
        bar->setValue(v);
        settle();
    }
    EXPECT_FALSE(edit().canUndo()) << "no step while the bar is held";
    // Letting go is what closes the drag into one step.
    bar->setSliderDown(false);  // let go
    settle();
    const auto dragged = captureOf(*w_);
    ASSERT_NE(dragged, start);

    bar->setFocus();
    // One plain press, then four marked as auto-repeat (the last argument), then the release: a
    // held key. Five presses of one each take the bar from -12 to -7.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(bar, &press);
    settle();
    for (int i = 0; i < 4; ++i) {
        QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier, QString(), true);
        QApplication::sendEvent(bar, &repeat);
        settle();
    }
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(bar, &release);
    settle();
    ASSERT_EQ(bar->value(), -7);  // down the bar: towards its bottom end
    // Two undos suffice: the first takes back the held key, the second the drag.
    edit().undo();
    settle();
    EXPECT_EQ(differences(captureOf(*w_), dragged), "");
    edit().undo();
    settle();
    EXPECT_EQ(differences(captureOf(*w_), start), "");
    EXPECT_FALSE(edit().canUndo());
}

// A type switch is one step with the boxes it hides and shows; undo shows the old type's.
TEST_F(EditComfortWindow, UndoOfATypeSwitchShowsTheOldTypesBox) {
    w_->tabWidget()->setCurrentIndex(1);  // WAH
    settle();
    auto* pedal = w_->widget("WAH_GroupBox1");
    auto* autoWah = w_->widget("WAH_GroupBox2");
    ASSERT_TRUE(pedal && autoWah);
    ASSERT_TRUE(pedal->isVisible());
    // Item 1 of the type list hides the pedal box and shows the auto-wah box.
    pick(*w_, "EffectType_Select_2", 1);
    settle();
    EXPECT_TRUE(autoWah->isVisible());
    EXPECT_FALSE(pedal->isVisible());
    edit().undo();
    settle();
    EXPECT_TRUE(pedal->isVisible());
    EXPECT_FALSE(autoWah->isVisible());
    EXPECT_FALSE(edit().canUndo());
    edit().redo();
    settle();
    EXPECT_TRUE(autoWah->isVisible());
    EXPECT_FALSE(pedal->isVisible());
}

// Editing while A is shown makes A the new edit; when B holds changes the window asks
// first, and No puts A back as it was.
TEST_F(EditComfortWindow, EditingAMakesItTheNewEditAfterAsking) {
    auto* bar = w_->find<TrackBar>("EQ_Level_Bar");
    const auto a = captureOf(*w_);
    // This change makes B, the edit that is held when A is shown.
    bar->setValue(-10);
    settle();
    const auto b = captureOf(*w_);

    edit().toggleAB();
    settle();
    // Answering No must leave A showing and put the bar back to A's value.
    prompts_.answers = {false};
    bar->setValue(-3);
    settle();
    EXPECT_EQ(prompts_.callsOf(QStringLiteral("question")).size(), 1U);
    EXPECT_TRUE(edit().showingA());
    EXPECT_EQ(differences(captureOf(*w_), a), "");

    prompts_.answers = {true};
    // The same value is set again, since No put the bar back and -3 is a change once more.
    bar->setValue(-3);
    settle();
    EXPECT_TRUE(prompts_.allAnswered());
    EXPECT_FALSE(edit().showingA());
    auto expected = a;
    // Only the bar's own slot differs from A.
    expected.set(model::slotOf(model::slotMap(0), "EQ_Level_Bar"), -3);
    EXPECT_EQ(differences(captureOf(*w_), expected), "");
    edit().undo();
    settle();
    EXPECT_EQ(differences(captureOf(*w_), b), "") << "B's changes stay in the history";

    // With B as it opened there is nothing to lose: no question.
    auto fresh = openWindow(0);
    fresh->setPrompts(prompts_);
    prompts_.calls.clear();
    fresh->comfort().toggleAB();
    fresh->find<TrackBar>("EQ_Level_Bar")->setValue(-7);
    settle();
    EXPECT_TRUE(prompts_.calls.empty());
    EXPECT_FALSE(fresh->comfort().showingA());
    EXPECT_TRUE(fresh->comfort().canUndo());
}

// The keys and the buttons reach the same functions; the history ends with the edit.
TEST_F(EditComfortWindow, KeysAndButtonsAndTheEditsEnd) {
    // The window is made active so that its shortcuts reach it.
    w_->activateWindow();
    QApplication::setActiveWindow(w_.get());
    auto* bar = w_->find<TrackBar>("EQ_Level_Bar");
    const auto start = captureOf(*w_);
    bar->setValue(-10);
    settle();
    const auto changed = captureOf(*w_);
    auto* undo = w_->findChild<QPushButton*>("Undo_Button");
    auto* redo = w_->findChild<QPushButton*>("Redo_Button");
    auto* ab = w_->findChild<QPushButton*>("AB_Button");
    ASSERT_TRUE(undo && redo && ab);
    // Each of the five buttons must carry an accessible name.
    for (auto* button :
         {undo, redo, ab, w_->findChild<QPushButton*>("Reset_Button"), w_->findChild<QPushButton*>("Random_Button")})
        EXPECT_FALSE(button->accessibleName().isEmpty());
    // One change enables undo and leaves nothing to redo.
    EXPECT_TRUE(undo->isEnabled());
    EXPECT_FALSE(redo->isEnabled());

    struct Step {
        const char* what;
        std::function<void()> act;
        // Bound by reference to start and changed, which outlive the steps.
        const model::ParameterStore& expected;
    };
    // The keys go to the bar, so the shortcuts work while a control has focus. Each step flips
    // between start and changed: both Ctrl+Shift+Z and Ctrl+Y redo, while Ctrl+B and the A/B
    // button switch between A (start) and B (changed).
    const Step steps[] = {
        {"Ctrl+Z", [&] { QTest::keyClick(bar, Qt::Key_Z, Qt::ControlModifier); }, start},
        {"Ctrl+Shift+Z", [&] { QTest::keyClick(bar, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier); }, changed},
        {"Undo button", [&] { undo->click(); }, start},
        {"Ctrl+Y", [&] { QTest::keyClick(bar, Qt::Key_Y, Qt::ControlModifier); }, changed},
        {"Ctrl+B", [&] { QTest::keyClick(bar, Qt::Key_B, Qt::ControlModifier); }, start},
        {"A/B button", [&] { ab->click(); }, changed},
    };
    for (const auto& s : steps) {
        s.act();
        settle();
        EXPECT_EQ(differences(captureOf(*w_), s.expected), "") << s.what;
    }

    // OK or Cancel ends the edit: the next showing starts a history of its own.
    w_->hide();
    settle();
    EXPECT_FALSE(edit().canUndo());
    w_->show();
    settle();
    EXPECT_FALSE(edit().canUndo());
    EXPECT_EQ(differences(captureOf(*w_), changed), "");
}

}  // namespace
}  // namespace kq7::editors
