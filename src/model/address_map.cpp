/*
 * Picks the row table for an algorithm number and pairs it with the first address byte its
 * messages use. kMaps holds one rows function per algorithm, in the order of the algorithm
 * numbers, and addressMap calls the chosen one on each request. A patch table gets the patch area
 * byte. The NUMBER U/D table is not indexed by algorithm and gets the utility area byte.
 */
#include "model/address_map.h"

#include <array>

#include "model/address_maps/address_maps.h"
#include "model/algorithms.h"
#include "protocol/message.h"

namespace kq7::model {

namespace {
using RowsOf = std::span<const AddressRow> (*)();

// In AlgorithmType order.
constexpr std::array<RowsOf, kAlgorithmCount> kMaps{
    address_maps::guitarMulti1Rows,
    address_maps::guitarMulti2Rows,
    address_maps::bassMultiRows,
    address_maps::acousticMultiRows,
    address_maps::keyboardMultiRows,
    address_maps::rotaryMultiRows,
    address_maps::vocalMultiRows,
    address_maps::vocoderRows,
    address_maps::voiceTransformRows,
    address_maps::isolatorRows,
    address_maps::lofiProcessorRows,
    address_maps::reverb1Rows,
    address_maps::reverb2Rows,
    address_maps::gateReverbRows,
    address_maps::rss2chRows,
    address_maps::delayRssRows,
    address_maps::chorusRssRows,
    address_maps::reverbRssRows,
    address_maps::rssPannerRows,
    address_maps::delayRows,
    address_maps::multiTapDelayRows,
    address_maps::tapeEcho201Rows,
    address_maps::micSimulatorRows,
    address_maps::spaceChorusRows,
    address_maps::stFlangerDlyRows,
    address_maps::stPhaserDlyRows,
    address_maps::stChorusDlyRows,
    address_maps::stereoPsDlyRows,
    address_maps::stereoMultiRows,
    address_maps::graphicEqRows,
    address_maps::humCancelerRows,
    address_maps::vocalCancelerRows,
    address_maps::reverbReverbRows,
    address_maps::chorusReverbRows,
    address_maps::delayReverbRows,
    address_maps::delayChorusRows,
};
}  // namespace

AddressMap addressMap(int algorithmType) {
    // A number that isValidAlgorithm rejects gets a default AddressMap: area 0x20 and an empty
    // span, so a caller walking the rows sends nothing.
    if (!isValidAlgorithm(algorithmType)) return {};
    // The check above keeps a negative number from reaching the size_t cast and the index. For
    // example, 3 selects acousticMultiRows and 16 selects chorusRssRows.
    return {protocol::kPatchArea, kMaps[static_cast<std::size_t>(algorithmType)]()};
}

// A system setting rather than a patch parameter, so its rows are addressed in the utility area.
AddressMap numberUpDownAddressMap() { return {protocol::kUtilityArea, address_maps::numberUDRows()}; }

}  // namespace kq7::model
