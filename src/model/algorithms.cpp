/*
 * Holds a constant table of the 36 algorithms, one entry per type, and answers lookups and display
 * texts over it. Each entry's type equals its position in the table, so a type is used directly as
 * an index once isValidAlgorithm has passed it. The lookup returns a copied entry in an optional,
 * and both text builders go through it, giving an empty string for any type outside 0..35. Each
 * entry carries the store slots it uses in the first half; only the last four entries (types 32 to
 * 35) also use a range in the second half, from slot 256.
 */
#include "model/algorithms.h"

namespace kq7::model {

namespace {
// clang-format off
constexpr std::array<Algorithm, kAlgorithmCount> kAlgorithms{{
    {.type = 0, .listName = "GUITAR MULTI 1", .nameText = "GUITAR MULTI 1", .window = "TGuitarMulti1Form",
     .blocks = "compressor/limiter, wah, preamp/speaker simulator, 4-band EQ, noise suppressor, mod, delay, chorus, reverb, master", .first = {0, 188}, .second = {}},
    {.type = 1, .listName = "GUITAR MULTI 2", .nameText = "GUITAR MULTI 2", .window = "TGuitarMulti2Form",
     .blocks = "compressor/limiter, SFX, preamp/speaker simulator, wah, 4-band EQ, noise suppressor, delay, chorus, reverb, master", .first = {0, 107}, .second = {}},
    {.type = 2, .listName = "BASS MULTI", .nameText = "BASS MULTI", .window = "TBassMultiForm",
     .blocks = "compressor/limiter, octave, preamp/speaker simulator, distortion, 4-band EQ / T-wah, noise suppressor, delay, mod, reverb, master", .first = {0, 101}, .second = {}},
    {.type = 3, .listName = "ACOUSTIC MULTI", .nameText = "ACOUSTIC MULTI", .window = "TAcousticMultiForm",
     .blocks = "acoustic, compressor/limiter, preamp/speaker simulator, AFB, noise suppressor, 2x2 chorus, reverb, master", .first = {0, 52}, .second = {}},
    {.type = 4, .listName = "KEYBOARD MULTI", .nameText = "KEYBOARD MULTI", .window = "TKeyboardMultiForm",
     .blocks = "ring mod, EQ, noise suppressor, pitch shifter, mod, delay, chorus, tremolo/pan, reverb, master", .first = {0, 75}, .second = {}},
    {.type = 5, .listName = "ROTARY MULTI", .nameText = "ROTARY MULTI", .window = "TRotaryMultiForm",
     .blocks = "EQ, overdrive, rotary, noise suppressor, reverb, master", .first = {0, 45}, .second = {}},
    {.type = 6, .listName = "VOCAL MULTI", .nameText = "VOCAL MULTI", .window = "TVocalMultiForm",
     .blocks = "compressor/limiter, de-esser, EQ, enhancer, noise suppressor, mod, delay, chorus, reverb, master", .first = {0, 91}, .second = {}},
    {.type = 7, .listName = "VOCODER", .nameText = "VOCODER", .window = "TVocoderForm",
     .blocks = "vocoder (with 10 character levels), stereo chorus, reverb, master", .first = {0, 42}, .second = {}},
    {.type = 8, .listName = "VOICE TRANSFORMER", .nameText = "VoiceTRANSFORM", .window = "TVoiceTransformForm",
     .blocks = "voice transformer, chorus, reverb, master", .first = {0, 29}, .second = {}},
    {.type = 9, .listName = "ISOLATOR", .nameText = "ISOLATOR", .window = "TIsolatorForm",
     .blocks = "3-band isolator, mod, stereo delay (L and R channel), master", .first = {0, 60}, .second = {}},
    {.type = 10, .listName = "LOFI PROCESSOR", .nameText = "LOFI PROCESSOR", .window = "TLofiProcessorForm",
     .blocks = "EQ, lo-fi box, noise suppressor, master", .first = {0, 34}, .second = {}},
    {.type = 11, .listName = "REVERB 1", .nameText = "REVERB 1", .window = "TReverb1Form",
     .blocks = "EQ, reverb, delay, master", .first = {0, 52}, .second = {}},
    {.type = 12, .listName = "REVERB 2", .nameText = "REVERB 2", .window = "TReverb2Form",
     .blocks = "EQ, chorus, reverb, master", .first = {0, 101}, .second = {}},
    {.type = 13, .listName = "GATE REVERB", .nameText = "GATE REBERB", .window = "TGateReverbForm",
     .blocks = "EQ, reverb, gate, master", .first = {0, 48}, .second = {}},
    {.type = 14, .listName = "2CH RSS", .nameText = "2CH RSS", .window = "TRss2chForm",
     .blocks = "EQ, RSS 2-channel processor, master", .first = {0, 16}, .second = {}},
    {.type = 15, .listName = "DELAY RSS", .nameText = "DELAY RSS", .window = "TDelayRssForm",
     .blocks = "EQ, delay, master", .first = {0, 102}, .second = {}},
    {.type = 16, .listName = "CHORUS RSS", .nameText = "CHORUS RSS", .window = "TChorusRssForm",
     .blocks = "EQ, chorus, master", .first = {0, 101}, .second = {}},
    {.type = 17, .listName = "REVERB RSS", .nameText = "REVERB RSS", .window = "TReverbRssForm",
     .blocks = "EQ, reverb, master", .first = {0, 102}, .second = {}},
    {.type = 18, .listName = "RSS PANNER", .nameText = "RSS PANNER", .window = "TRssPannerForm",
     .blocks = "EQ, flanger, RSS panner, master", .first = {0, 28}, .second = {}},
    {.type = 19, .listName = "DELAY", .nameText = "DELAY", .window = "TDelayForm",
     .blocks = "EQ, delay, master", .first = {0, 102}, .second = {}},
    {.type = 20, .listName = "MULTI TAP DELAY", .nameText = "MultiTAP DELAY", .window = "TMultiTapDelayForm",
     .blocks = "EQ, delay, taps 1..20, master", .first = {0, 159}, .second = {}},
    {.type = 21, .listName = "TAPE ECHO 201", .nameText = "TAPE ECHO201", .window = "TTapeEcho201Form",
     .blocks = "tape echo, master", .first = {0, 15}, .second = {}},
    {.type = 22, .listName = "MIC SIMULATOR", .nameText = "MIC SIMULATOR", .window = "TMicSimulatorForm",
     .blocks = "mic converter, bass cut filter, distance, limiter (each for L and R), master", .first = {0, 202}, .second = {}},
    {.type = 23, .listName = "SPACE CHORUS", .nameText = "SPACE CHORUS", .window = "TSpaceChorusForm",
     .blocks = "space chorus, EQ, master", .first = {0, 104}, .second = {}},
    {.type = 24, .listName = "STEREO FLANGER DELAY", .nameText = "StFLANGER DLY", .window = "TStFlangerDlyForm",
     .blocks = "stereo delay (L and R), stereo flanger, EQ, master", .first = {0, 59}, .second = {}},
    {.type = 25, .listName = "STEREO PHASER DELAY", .nameText = "StPHASER DLY", .window = "TStPhaserDlyForm",
     .blocks = "stereo delay (L and R), stereo phaser, EQ, master", .first = {0, 59}, .second = {}},
    {.type = 26, .listName = "STEREO CHORUS DELAY", .nameText = "StCHORUS DLY", .window = "TStChorusDlyForm",
     .blocks = "stereo delay (L and R), stereo chorus, EQ, master", .first = {0, 59}, .second = {}},
    {.type = 27, .listName = "STEREO PITCH SHIFT DELAY", .nameText = "STEREO PS DLY", .window = "TStereoPsDlyForm",
     .blocks = "stereo pitch shift delay (L and R), EQ, master", .first = {0, 118}, .second = {}},
    {.type = 28, .listName = "STEREO MULTI", .nameText = "STEREO MULTI", .window = "TStereoMultiForm",
     .blocks = "compressor/limiter, noise suppressor, enhancer, EQ, delay (L and R), master", .first = {0, 102}, .second = {}},
    {.type = 29, .listName = "10BAND GRAPHIC EQ", .nameText = "10GRAPHIC EQ", .window = "TGraphicEqForm",
     .blocks = "compressor/limiter, noise suppressor, enhancer, 10-band EQ, delay (L and R), master", .first = {0, 212}, .second = {}},
    {.type = 30, .listName = "HUM CANCELER", .nameText = "HUM CANCELER", .window = "THumCancelerForm",
     .blocks = "hum canceler, noise suppressor, master", .first = {0, 11}, .second = {}},
    {.type = 31, .listName = "VOCAL CANCELER", .nameText = "VOCAL CANCELER", .window = "TVocalCancelerForm",
     .blocks = "vocal canceler, noise suppressor, EQ, master", .first = {0, 103}, .second = {}},
    {.type = 32, .listName = "REVERB REVERB", .nameText = "REVERB+REVERB", .window = "TReverbReverbForm",
     .blocks = "EQ L, EQ R, reverb L, reverb R, master", .first = {0, 101}, .second = {256, 275}},
    {.type = 33, .listName = "CHORUS REVERB", .nameText = "CHORUS+REVERB", .window = "TChorusReverbForm",
     .blocks = "EQ L, EQ R, chorus L, reverb R, master", .first = {0, 29}, .second = {256, 275}},
    {.type = 34, .listName = "DELAY REVERB", .nameText = "DELAY+REVERB", .window = "TDelayReverbForm",
     .blocks = "EQ L, EQ R, delay L, reverb R, master", .first = {0, 150}, .second = {256, 275}},
    {.type = 35, .listName = "DELAY CHORUS", .nameText = "DELAY+CHORUS", .window = "TDelayChorusForm",
     .blocks = "EQ L, EQ R, delay L, chorus R, master", .first = {0, 150}, .second = {256, 265}},
}};
// clang-format on
}  // namespace

// Hands out the table itself by reference, so callers can walk all entries in type order without
// copying; the table lives for the whole program.
const std::array<Algorithm, kAlgorithmCount>& algorithms() { return kAlgorithms; }

std::optional<Algorithm> algorithm(int type) {
    // Any type outside 0..35 gives an empty optional, kNoAlgorithm (-1) included, so callers need
    // no range check of their own.
    if (!isValidAlgorithm(type)) return std::nullopt;
    // Indexing by type is right only because every entry's type field equals its position. The
    // copy's string_views still point at string literals, which live as long as the program.
    return kAlgorithms[static_cast<std::size_t>(type)];
}

std::string algorithmListEntry(int type) {
    // Shares the range check with the other lookups.
    const auto a = algorithm(type);
    // An unknown type gives an empty string rather than a number with no name.
    if (!a) return {};
    // The list counts from 1, so type 0 is shown as entry 1.
    const int number = type + 1;
    // One-digit numbers get two spaces after the dot and two-digit numbers one, so the names line
    // up in a column: type 0 gives "1.  GUITAR MULTI 1" and type 35 gives "36. DELAY CHORUS".
    return std::to_string(number) + (number < 10 ? ".  " : ". ") + std::string(a->listName);
}

// Builds the wizard's label from listName, not nameText. For example, type 8 gives "AlgorithmType
// : VOICE TRANSFORMER", not the status-line spelling "VoiceTRANSFORM".
std::string algorithmLabel(int type) {
    const auto a = algorithm(type);
    // An invalid type gives an empty string, with no "AlgorithmType : " prefix.
    return a ? "AlgorithmType : " + std::string(a->listName) : std::string{};
}

}  // namespace kq7::model
