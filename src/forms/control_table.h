#pragma once
// The control table of an editor window: tabs in order, per tab its on/off group, type
// combo and group boxes, per group box its controls. Plain data: the window builder of
// `editors` turns a table into widgets, and the command-line tool reads the same table
// for a patch's defaults and its shown values.

#include <map>
#include <span>
#include <string_view>
#include <vector>

#include "forms/display_rules.h"
#include "forms/item_lists.h"

namespace kq7::forms {

enum class Kind { Bar, Combo, Radio, Check, UpDown };

// Behaviours the framework runs for a control, besides showing its own value.
enum class Behaviour {
    None,
    TempoSync,    // check box: checked disables `bar` and its value box and enables `combo`
    MasterTempo,  // check box: checked disables `bar`, its value box and the `partner` check box
    LevelBand,    // bar: highlighted band from the thumb down to the bottom
    BalancePair,  // bar: frees the `partner` bar only while standing at its top end
    Position,     // radio: the tab's place in the chain, never shared with the `partner` group
    // radio: as Position in a chain whose place "2" belongs to the `fixedTab` block and is
    // never offered (items are places 1, 3..9); the window's first tab stays in front of it
    PositionPastFixed,
    EnablesAtLast,  // radio: its last item enables the `partner` bar and value box, others disable them
};

struct Control {
    std::string_view name;
    std::string_view caption = {};
    Kind kind = Kind::Bar;
    int min = -100;  // bar, up-down
    int max = 0;
    int def = 0;  // bar, up-down: position; combo, radio: item index; check box: 0 or 1
    std::span<const lists::Item> items = {};
    int columns = 0;  // radio: 0 = all items in one row
    DisplayRule rule = DisplayRule::Neg;
    std::string_view unit = {};
    Behaviour behaviour = Behaviour::None;
    std::string_view bar = {};       // the bar a control belongs to and stands below;
                                     // master tempo, tempo sync: the bar it locks
    std::string_view combo = {};     // tempo sync: the note combo
    std::string_view partner = {};   // master tempo, balance pair, position: the other control
    std::string_view valueBox = {};  // bar: value box when not the name with _Edit for _Bar;
                                     // up-down: its edit
    std::string_view label = {};     // object name of the caption label where the window names it
    std::string_view hint = {};      // tool tip: up-down's edit, bar and its caption
    bool disabled = false;           // starts disabled
    int tick = 0;                    // bar: tick interval and page step; 0 = by its range
    int page = 0;
    bool newRow = false;             // starts a new row of options, or of bars, in its group box
    // Bar with a second value box below the first, showing the position by its own rule,
    // captioned below the bar ("HORN" above, "ROTOR" below).
    std::string_view secondBox = {};
    DisplayRule secondRule = DisplayRule::Neg;
    std::string_view captionBelow = {};
    std::string_view fixedTab = {};  // PositionPastFixed: on/off group of the fixed block's tab
    // Bar: words at the ends of its scale in place of numbers ("L" at the top, "R" below).
    std::string_view scaleTop = {};
    std::string_view scaleBottom = {};
};

struct GroupBox {
    std::string_view name;
    std::string_view caption;
    std::span<const Control> controls = {};
    int variant = -1;          // type index whose box this is; -1 = always shown
    int width = 0;             // width when shown; 0 = as wide as the controls need
    std::string_view in = {};  // the enclosing group box, for boxes inside boxes
    // A page (captioned `caption`, no frame) of this page control inside the `in` box,
    // instead of a box of its own. Pages of one page control follow each other in the table.
    std::string_view pageControl = {};
    bool newRow = false;  // stands below the boxes before it on its tab, not beside them
};

enum class TypeSwitch {
    None,       // the types share one set of parameters
    Variants,   // one variant group box per type, shown at left 16, top 65
    CompLimit,  // COMPRESSOR/LIMITER: captions and the window's variant memory
    // As Variants, and the boxes of the other types are disabled as well as hidden.
    VariantsDisabling,
};

struct Tab {
    std::string_view caption;
    std::string_view onOff = {};  // "EFFECT ON/OFF" group
    std::string_view typeCombo = {};
    std::span<const lists::Item> types = {};
    TypeSwitch typeSwitch = TypeSwitch::None;
    std::span<const Control> header = {};  // beside the type combo (position groups)
    std::span<const GroupBox> boxes = {};
    std::string_view banner = {};  // a large red title above the boxes ("TAP 1")
};

struct WindowTable {
    int algorithmType;
    std::string_view className;
    std::string_view caption;
    std::span<const Tab> tabs;
    std::string_view okButton = "Ok_BitBtn";
    int startupGauge = -1;  // progress the window reports when created during start-up
    bool sizeable = false;  // the border can be dragged; every other window has a fixed size
};

// A parameter control of a table as the window shows it: its tab, and its row (on/off
// groups and type combos get a row made up for them).
struct TableControl {
    const Tab* tab;
    Control row;
    const GroupBox* box = nullptr;  // the group box that holds it; none for the tab's header
};

// Every parameter control of a window's table, in tab order: per tab its on/off group,
// its type combo, its header, then the controls of each group box.
std::vector<TableControl> tableControls(const WindowTable& table);

// Every parameter control of a window's table with its kind, by name.
std::map<std::string_view, Kind> parameterKinds(const WindowTable& table);

}  // namespace kq7::forms
