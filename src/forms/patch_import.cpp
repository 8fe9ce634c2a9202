#include "forms/patch_import.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <optional>
#include <utility>

#include "forms/control_texts.h"
#include "forms/patch_values.h"
#include "forms/windows.h"
#include "model/algorithms.h"
#include "model/decoder.h"
#include "model/map_plan.h"
#include "model/slot_maps.h"
#include "model/utility_decoding.h"
#include "protocol/message_check.h"
#include "protocol/midi_stream.h"

namespace kq7::forms {

namespace {

using model::AddressRow;
using model::Conversion;
using model::MapPlan;
using model::ParameterStore;
using model::PlannedRow;
using model::Truth;
using Slots = std::bitset<model::kStoreSlots>;

// What the import needs of each algorithm's window: the control each slot of its store
// mirrors, its defaults, and the copies of a control kept in several slots.
struct SlotControls {
    const ControlsBySlot* bySlot = nullptr;
    ParameterStore defaults;
    // A control kept in several slots: each earlier copy and the slot it is read from.
    std::vector<std::pair<int, int>> copies;
};

const SlotControls& slotControls(int type) {
    static const std::array<SlotControls, model::kAlgorithmCount> all = [] {
        std::array<SlotControls, model::kAlgorithmCount> a;
        for (int t = 0; t < model::kAlgorithmCount; ++t) {
            SlotControls& s = a[static_cast<std::size_t>(t)];
            s.bySlot = &windowSlotControls(t);
            if (!windowTable(t)) continue;
            s.defaults = windowDefaults(t).value_or(ParameterStore{});
            const auto map = model::slotMap(t);
            for (const auto& e : map)
                if (!model::isReadSlot(map, e)) s.copies.emplace_back(e.slot, model::slotOf(map, e.control));
        }
        return a;
    }();
    return all[static_cast<std::size_t>(type)];
}

// Whether the window keeps `raw` as it is once a restore sets it (a slot no control
// mirrors keeps anything).
bool holdable(const SlotControls& controls, int slot, std::int32_t raw) {
    if (!ParameterStore::isValidSlot(slot)) return true;
    const Control* c = (*controls.bySlot)[static_cast<std::size_t>(slot)];
    return !c || heldValue(*c, raw) == raw;
}

// The number the transmit walker sends for these raw values.
std::int32_t sentNumber(const AddressRow& row, std::int32_t raw, std::int32_t withRaw) {
    const model::SentRange range = model::sentRange(row);
    return std::clamp(model::sentValue(row, raw, withRaw), range.lo, range.hi);
}

// "TAB | CAPTION | Name", as `show` names a control.
std::string controlName(const ShownValue& v) {
    std::string name = v.tab;
    name += " | ";
    name += v.caption;
    name += " | ";
    name += v.name;
    return name;
}

// A parameter message of a patch.
struct Incoming {
    std::uint16_t at = 0;
    std::int32_t value = 0;
    int nibbles = 0;
    std::size_t unit = 0;  // which unit of the stream it is
};

// What a message sets when it comes from `row`: its control's raw value (and a balance's
// direct bar); nothing set for a fixed value.
struct Setting {
    int slot = -1;
    std::int32_t raw = 0;
    int withSlot = -1;
    std::int32_t withRaw = 0;
};

std::optional<Setting> settingOf(const PlannedRow& pr, std::int32_t value, const SlotControls& controls) {
    const AddressRow& row = *pr.row;
    const model::SentRange range = model::sentRange(row);
    if (value < range.lo || value > range.hi) return std::nullopt;
    Setting s;
    if (row.value.kind == Conversion::Fixed) return s;
    if (row.value.kind == Conversion::Balance) {
        const model::BalanceRaws raws = model::balanceRaws(value);
        s = {pr.slot, raws.effect, pr.withSlot, raws.direct};
        if (holdable(controls, s.slot, s.raw) && holdable(controls, s.withSlot, s.withRaw) &&
            sentNumber(row, s.raw, s.withRaw) == value)
            return s;
        return std::nullopt;
    }
    // The value the store holds after the send, or else the window's own value that a
    // replacement left in the store turns into this number (ROTARY's MIC SETTING, whose
    // second item is sent as a third the window does not have).
    s.slot = pr.slot;
    for (const std::optional<std::int32_t> raw :
         {model::rawOfSent(row, value), row.replace.active() && value == row.replace.as
                                            ? std::optional<std::int32_t>(model::rawFor(row.value, row.replace.sent))
                                            : std::nullopt}) {
        if (!raw || !holdable(controls, s.slot, *raw) || sentNumber(row, *raw, 0) != value) continue;
        s.raw = *raw;
        return s;
    }
    return std::nullopt;
}

// The store and which slots the stream has told, with a trail to take choices back.
class Knowledge {
public:
    explicit Knowledge(const ParameterStore& start) : store_(start) {}

    bool known(int slot) const { return ParameterStore::isValidSlot(slot) && known_.test(index(slot)); }
    // A slot outside the store reads as 0, as the walker reads it.
    std::optional<std::int32_t> valueOf(int slot) const {
        if (!ParameterStore::isValidSlot(slot)) return 0;
        return known(slot) ? std::optional<std::int32_t>(store_.get(slot)) : std::nullopt;
    }
    // `replacement`: the walker's replacement of the value it sent, which the window never holds.
    void set(int slot, std::int32_t value, bool replacement = false) {
        if (!ParameterStore::isValidSlot(slot)) return;
        trail_.push_back({slot, store_.get(slot), known(slot), replacement});
        store_.set(slot, value);
        known_.set(index(slot));
    }
    std::size_t mark() const { return trail_.size(); }
    void undo(std::size_t mark) {
        while (trail_.size() > mark) {
            const Step& s = trail_.back();
            store_.set(s.slot, s.value);
            known_.set(index(s.slot), s.known);
            trail_.pop_back();
        }
    }
    const ParameterStore& store() const { return store_; }
    // The store as the window holds it: the values before any replacement.
    ParameterStore windowStore() const {
        ParameterStore out = store_;
        for (auto s = trail_.rbegin(); s != trail_.rend(); ++s)
            if (s->replacement) out.set(s->slot, s->value);
        return out;
    }

private:
    static std::size_t index(int slot) { return static_cast<std::size_t>(slot); }
    struct Step {
        int slot;
        std::int32_t value;
        bool known;
        bool replacement;
    };
    ParameterStore store_;
    Slots known_;
    std::vector<Step> trail_;
};

Truth truthOf(const MapPlan& plan, const PlannedRow& row, const Knowledge& k) {
    return model::evaluate(plan, row, [&](int slot) { return k.valueOf(slot); });
}

// Walks the algorithm's map as the transmit walker does, beside the patch's messages:
// a row the known values send must send the next message, a row they do not send is
// passed by, and a row whose conditions read controls no message has told (yet) decides
// them: those values that send the next message if it comes from this row, or those that
// pass the row by. Choices that lead nowhere are taken back.
class TransmitMatch {
public:
    TransmitMatch(const MapPlan& plan, std::span<const Incoming> messages, const SlotControls& controls,
                  Knowledge& knowledge)
        : plan_(plan), messages_(messages), controls_(controls), k_(knowledge) {}

    bool run() { return walk(0, 0); }

private:
    bool walk(std::size_t r, std::size_t m) {
        for (; r < plan_.rows.size(); ++r) {
            if (--budget_ < 0) return false;
            const PlannedRow& pr = plan_.rows[r];
            if (!pr.row->isMessage()) continue;
            const Truth truth = truthOf(plan_, pr, k_);
            if (truth == Truth::False) continue;
            if (truth == Truth::Unknown) return decide(r, m);
            if (m >= messages_.size() || !sends(pr, messages_[m])) return false;
            ++m;
        }
        return m == messages_.size();
    }

    // Whether the row sends the message, telling its control's value from it when no
    // earlier message has.
    bool sends(const PlannedRow& pr, const Incoming& in) {
        const AddressRow& row = *pr.row;
        if (row.at != in.at || row.nibbles != in.nibbles) return false;
        if (row.value.kind != Conversion::Fixed && (!k_.known(pr.slot) || (pr.withSlot >= 0 && !k_.known(pr.withSlot)))) {
            const std::optional<Setting> s = settingOf(pr, in.value, controls_);
            if (!s) return false;
            if (!k_.known(s->slot)) k_.set(s->slot, s->raw);
            if (s->withSlot >= 0 && !k_.known(s->withSlot)) k_.set(s->withSlot, s->withRaw);
        }
        const ParameterStore& store = k_.store();
        const std::int32_t raw = store.get(pr.slot);
        if (sentNumber(row, raw, store.get(pr.withSlot)) != in.value) return false;
        // The walker leaves a replacement in the store, where later conditions read it.
        if (row.replace.active() && !row.replace.restore && model::convert(row.value, raw) == row.replace.sent)
            k_.set(pr.slot, model::rawFor(row.value, row.replace.as), true);
        return true;
    }

    bool decide(std::size_t r, std::size_t m) {
        const PlannedRow& pr = plan_.rows[r];
        std::vector<int> open;
        for (const model::PlanTerm& t : std::span(plan_.terms).subspan(pr.firstTerm, pr.termCount))
            if (t.relation != model::Relation::Or && !k_.known(t.slot) && ParameterStore::isValidSlot(t.slot) &&
                std::ranges::find(open, t.slot) == open.end())
                open.push_back(t.slot);
        std::vector<std::vector<std::int32_t>> domains;
        for (int slot : open) domains.push_back(domainOf(slot, pr, m));

        const bool mayCome = m < messages_.size() && messages_[m].at == pr.row->at;
        for (const Truth wanted : {Truth::True, Truth::False}) {
            if (wanted == Truth::True && !mayCome) continue;
            std::vector<std::size_t> pick(open.size(), 0);
            while (true) {
                const std::size_t mark = k_.mark();
                for (std::size_t i = 0; i < open.size(); ++i) k_.set(open[i], domains[i][pick[i]]);
                if (truthOf(plan_, pr, k_) == wanted) {
                    if (wanted == Truth::False ? walk(r + 1, m) : sends(pr, messages_[m]) && walk(r + 1, m + 1))
                        return true;
                }
                k_.undo(mark);
                if (budget_ < 0) return false;
                std::size_t i = 0;
                while (i < pick.size() && ++pick[i] == domains[i].size()) pick[i++] = 0;
                if (i == pick.size()) break;
            }
        }
        return false;
    }

    // The values worth trying for a slot: its default first, then every number its
    // conditions compare it with and the numbers beside them, as far as the window holds
    // them; the row's own control also the value the message would give it.
    std::vector<std::int32_t> domainOf(int slot, const PlannedRow& pr, std::size_t m) {
        std::vector<std::int32_t> values{k_.store().get(slot)};
        const auto add = [&](std::int32_t v) {
            if (holdable(controls_, slot, v) && std::ranges::find(values, v) == values.end()) values.push_back(v);
        };
        if (slot == pr.slot && m < messages_.size())
            if (const auto s = settingOf(pr, messages_[m].value, controls_)) add(s->raw);
        for (const model::PlanTerm& t : plan_.terms)
            if (t.slot == slot && t.relation != model::Relation::Or)
                for (std::int32_t v : {t.value, t.value - 1, t.value + 1}) add(v);
        return values;
    }

    const MapPlan& plan_;
    std::span<const Incoming> messages_;
    const SlotControls& controls_;
    Knowledge& k_;
    long budget_ = 20000;  // rows looked at before the stream is taken for no whole transmit
};

// One patch of the stream: its algorithm and its parameter messages.
struct PatchMessages {
    int type = 0;
    std::vector<Incoming> messages;
};

// Why a unit cannot be part of a patch, where the decoder's line does not say it.
enum class Misfit {
    Told,         // the decoder's line says what is wrong
    NoHeldValue,  // a number the row sends, but for a value its control cannot hold
    Setting,      // a setting of the unit, or the patch's name or category
};

ImportedPatch importPatch(const PatchMessages& p, std::vector<std::pair<std::size_t, Misfit>>& misfits) {
    const SlotControls& controls = slotControls(p.type);
    const MapPlan& plan = model::algorithmPlan(p.type);

    // Each message by itself: the rows at its address that can send it.
    std::vector<std::vector<std::pair<const PlannedRow*, Setting>>> fits(p.messages.size());
    for (std::size_t i = 0; i < p.messages.size(); ++i) {
        const Incoming& in = p.messages[i];
        bool anyRow = false, decoderTells = true;
        for (const PlannedRow* pr : plan.rowsAt(in.at)) {
            if (pr->row->nibbles != in.nibbles) continue;
            anyRow = true;
            if (const auto s = settingOf(*pr, in.value, controls)) {
                fits[i].emplace_back(pr, *s);
                continue;
            }
            // The decoder names a number outside the row's range or one no raw value becomes.
            const model::SentRange range = model::sentRange(*pr->row);
            const bool inRange = in.value >= range.lo && in.value <= range.hi;
            const Conversion kind = pr->row->value.kind;
            if (inRange && (kind == Conversion::Balance || model::rawOfSent(*pr->row, in.value))) decoderTells = false;
        }
        if (!anyRow)
            misfits.emplace_back(in.unit, Misfit::Told);
        else if (fits[i].empty())
            misfits.emplace_back(in.unit, decoderTells ? Misfit::Told : Misfit::NoHeldValue);
    }
    if (!misfits.empty()) return {};

    // The values the messages tell: where several rows can send a message, the one whose
    // conditions the other messages bear out. A message that leaves a choice tells nothing
    // for certain and is decided by the walk below.
    Knowledge told(controls.defaults);
    const auto apply = [](Knowledge& k, const Setting& s) {
        k.set(s.slot, s.raw);
        if (s.withSlot >= 0) k.set(s.withSlot, s.withRaw);
    };
    for (std::size_t i = 0; i < fits.size(); ++i)
        if (fits[i].size() == 1) apply(told, fits[i].front().second);
    Knowledge certain = told;
    std::vector<const PlannedRow*> chosen(fits.size());
    for (std::size_t i = 0; i < fits.size(); ++i) {
        std::size_t best = 0;
        Truth bestTruth = Truth::False;
        for (std::size_t j = 0; j < fits[i].size() && bestTruth != Truth::True; ++j) {
            const auto& [pr, s] = fits[i][j];
            Knowledge k = told;
            if (s.slot >= 0) k.set(s.slot, s.raw);  // a mode may select its own row
            const Truth t = truthOf(plan, *pr, k);
            if (t != Truth::False && (bestTruth == Truth::False || t == Truth::True)) {
                best = j;
                bestTruth = t;
            }
        }
        chosen[i] = fits[i][best].first;
        apply(told, fits[i][best].second);
    }

    // A whole transmit tells the controls that choose rows; any other stream leaves them
    // as the rows it holds require where they say so plainly.
    Knowledge walked = certain;
    Knowledge* result = &walked;
    if (!TransmitMatch(plan, p.messages, controls, walked).run()) {
        result = &told;
        for (const PlannedRow* pr : chosen) {
            bool single = true;
            for (const auto& t : std::span(plan.terms).subspan(pr->firstTerm, pr->termCount))
                single = single && t.relation != model::Relation::Or;
            if (!single) continue;
            for (const auto& t : std::span(plan.terms).subspan(pr->firstTerm, pr->termCount))
                if (t.relation == model::Relation::Equal && !told.known(t.slot) && holdable(controls, t.slot, t.value))
                    told.set(t.slot, t.value);
        }
    }

    ImportedPatch patch{.algorithmType = p.type, .store = result->windowStore()};
    // A control kept in several slots is written to all of them, as a capture does.
    for (const auto& [copy, read] : controls.copies) patch.store.set(copy, patch.store.get(read));
    for (const ShownValue& v : shownValues(p.type, patch.store))
        if (!result->known(v.slot)) patch.defaulted.push_back(controlName(v));
    return patch;
}

// The units of a stream as the import sees them: the parameter messages of each patch,
// and the units that belong to none (by their place among the units).
struct StreamReader {
    std::vector<PatchMessages> patches;
    std::vector<std::pair<std::size_t, Misfit>> misfits;
    std::size_t units = 0;

    void operator()(const protocol::MidiUnit& unit) {
        if (unit.kind == protocol::UnitKind::RealTime) return;
        const std::size_t index = units++;
        if (unit.kind != protocol::UnitKind::Sysex) return misfit(index, Misfit::Told);
        const protocol::MessageCheck check = protocol::checkSysexMessage(unit.bytes);
        if (check.verdict != protocol::Verdict::Ok) return misfit(index, Misfit::Told);
        const protocol::Address a = check.address;
        if (a == protocol::Address{protocol::kPatchArea, 0x00, 0x00}) {
            if (check.nibbles != protocol::kForm4 || !model::isValidAlgorithm(check.value))
                return misfit(index, Misfit::Told);
            patches.push_back({check.value, {}});
            return;
        }
        // A system setting, the patch name and category: nothing a patch file keeps.
        if (a.a1 != protocol::kPatchArea || model::utilitySettingText(a, check.value, check.nibbles))
            return misfit(index, Misfit::Setting);
        if (patches.empty()) return misfit(index, Misfit::Told);  // no algorithm before it
        patches.back().messages.push_back(
            {static_cast<std::uint16_t>(a.a2 << 8 | a.a3), check.value, check.nibbles, index});
    }
    void misfit(std::size_t index, Misfit why) { misfits.emplace_back(index, why); }
};

template <class Read, class Decode>
ImportResult importUnits(Read&& read, Decode&& decode) {
    StreamReader reader;
    read(reader);
    ImportResult result;
    std::vector<std::pair<std::size_t, Misfit>> misfits = std::move(reader.misfits);
    for (const PatchMessages& p : reader.patches) {
        std::vector<std::pair<std::size_t, Misfit>> own;
        ImportedPatch patch = importPatch(p, own);
        if (own.empty())
            result.patches.push_back(std::move(patch));
        else
            misfits.insert(misfits.end(), own.begin(), own.end());
    }
    if (reader.units == 0) {
        result.problems.emplace_back("no message, so no patch");
        return result;
    }
    if (misfits.empty()) return result;

    // The decoder's line for each misfit, in stream order.
    result.patches.clear();
    std::ranges::sort(misfits);
    const WindowControlTexts texts;
    model::Decoder decoder(model::kNoAlgorithm, &texts);
    std::size_t index = 0, next = 0;
    decode(decoder, [&](const model::DecodedMessage& m) {
        const std::size_t unit = index++;
        for (; next < misfits.size() && misfits[next].first == unit; ++next) {
            std::string line = model::decodedLine(m);
            if (misfits[next].second == Misfit::NoHeldValue) line += " (no value its control holds sends this)";
            if (misfits[next].second == Misfit::Setting) line += " (not part of a patch file)";
            result.problems.push_back(std::move(line));
        }
    });
    return result;
}

}  // namespace

ImportResult importPatches(std::span<const std::uint8_t> stream) {
    return importUnits([&](StreamReader& r) { protocol::readMidiBytes(stream, r); },
                       [&](model::Decoder& d, const model::Decoder::LineSink& line) {
                           for (const model::DecodedMessage& m : d.decodeStream(stream)) line(m);
                       });
}

ImportResult importPatchText(std::string_view text) {
    return importUnits([&](StreamReader& r) { protocol::readMidiText(text, r); },
                       [&](model::Decoder& d, const model::Decoder::LineSink& line) { d.decodeText(text, line); });
}

std::vector<std::string> patchDifferences(int typeA, const model::ParameterStore& a, int typeB,
                                          const model::ParameterStore& b) {
    std::vector<std::string> out;
    if (typeA != typeB) {
        const auto name = [](int type) {
            const auto algo = model::algorithm(type);
            return algo ? std::string(algo->listName) : std::to_string(type);
        };
        std::string line = "AlgorithmType : ";
        line += name(typeA);
        line += " -> ";
        line += name(typeB);
        out.push_back(std::move(line));
        return out;
    }
    const std::vector<ShownValue> shownA = shownValues(typeA, a);
    const std::vector<ShownValue> shownB = shownValues(typeB, b);
    for (std::size_t i = 0; i < shownA.size() && i < shownB.size(); ++i) {
        if (shownA[i].text == shownB[i].text) continue;
        std::string line = controlName(shownA[i]);
        line += " | ";
        line += shownA[i].text;
        line += " -> ";
        line += shownB[i].text;
        out.push_back(std::move(line));
    }
    return out;
}

}  // namespace kq7::forms
