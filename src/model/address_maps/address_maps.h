/*
 * Declares one accessor per address table, which address_map.cpp gathers into its algorithm array.
 * The shown definitions return a span over a constant row array that a static_assert has checked
 * with isWellFormed.
 */
#pragma once
// The address map of each algorithm, one file per map.

#include <span>

#include "model/address_map.h"

namespace kq7::model::address_maps {

// The algorithm accessors run from guitarMulti1Rows (0) to delayChorusRows (35). kMaps lists them
// in the same order, so swapping two entries there would hand one algorithm's table to another
// with no error.
std::span<const AddressRow> guitarMulti1Rows();
std::span<const AddressRow> guitarMulti2Rows();
std::span<const AddressRow> bassMultiRows();
std::span<const AddressRow> acousticMultiRows();
std::span<const AddressRow> keyboardMultiRows();
std::span<const AddressRow> rotaryMultiRows();
std::span<const AddressRow> vocalMultiRows();
std::span<const AddressRow> vocoderRows();
std::span<const AddressRow> voiceTransformRows();
std::span<const AddressRow> isolatorRows();
std::span<const AddressRow> lofiProcessorRows();
std::span<const AddressRow> reverb1Rows();
std::span<const AddressRow> reverb2Rows();
std::span<const AddressRow> gateReverbRows();
std::span<const AddressRow> rss2chRows();
std::span<const AddressRow> delayRssRows();
std::span<const AddressRow> chorusRssRows();
std::span<const AddressRow> reverbRssRows();
std::span<const AddressRow> rssPannerRows();
std::span<const AddressRow> delayRows();
std::span<const AddressRow> multiTapDelayRows();
std::span<const AddressRow> tapeEcho201Rows();
std::span<const AddressRow> micSimulatorRows();
std::span<const AddressRow> spaceChorusRows();
std::span<const AddressRow> stFlangerDlyRows();
std::span<const AddressRow> stPhaserDlyRows();
std::span<const AddressRow> stChorusDlyRows();
std::span<const AddressRow> stereoPsDlyRows();
std::span<const AddressRow> stereoMultiRows();
std::span<const AddressRow> graphicEqRows();
std::span<const AddressRow> humCancelerRows();
std::span<const AddressRow> vocalCancelerRows();
std::span<const AddressRow> reverbReverbRows();
std::span<const AddressRow> chorusReverbRows();
std::span<const AddressRow> delayReverbRows();
std::span<const AddressRow> delayChorusRows();
// Not part of the algorithm sequence. In the shown code it is reached only through
// numberUpDownAddressMap.
std::span<const AddressRow> numberUDRows();

}  // namespace kq7::model::address_maps
