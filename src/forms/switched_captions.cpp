/*
 * Looks up the COMPRESSOR/LIMITER block's type-dependent texts in blocks::kCompLimiLabels and
 * kCompLimiBoxTitles, using the type as the index into each caption array. A type other than 0 or
 * 1 falls back to no texts, to the caller's caption, or to no captions at all.
 */
#include "forms/switched_captions.h"

#include "forms/blocks.h"

namespace kq7::forms {

namespace {
// Every caption index goes through this check first, so only 0 and 1 ever index the arrays.
bool isType(std::int32_t type) { return type == 0 || type == 1; }
}  // namespace

std::vector<SwitchedText> compLimitTexts(std::int32_t type) {
    if (!isType(type)) return {};
    const auto t = static_cast<std::size_t>(type);
    std::vector<SwitchedText> texts;
    for (const auto& switched : blocks::kCompLimiLabels) texts.push_back({switched.label, switched.captions[t]});
    // The group box entry comes last and is flagged, so a caller can set it as a box title and not
    // as a label.
    texts.push_back({blocks::kCompLimiBox, blocks::kCompLimiBoxTitles[t], true});
    return texts;
}

std::string_view compLimitBarCaption(std::string_view bar, std::int32_t type, std::string_view caption) {
    if (!isType(type)) return caption;
    for (const auto& switched : blocks::kCompLimiLabels)
        if (switched.bar == bar) return switched.captions[static_cast<std::size_t>(type)];
    return caption;
}

std::span<const std::string_view> switchedCaptions(std::string_view label) {
    for (const auto& switched : blocks::kCompLimiLabels)
        if (switched.label == label) return switched.captions;
    return {};
}

}  // namespace kq7::forms
