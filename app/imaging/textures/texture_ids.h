#pragma once

// Texture slots of the scope views. Each output of the renderer has a live slot (even) for
// the running source and the odd slot above it for the reference still.
namespace nrv::imaging::texture_ids {

inline constexpr int picture = 0;
inline constexpr int pictureReference = 1;
inline constexpr int falseColor = 2;
inline constexpr int falseColorReference = 3;
inline constexpr int lumaWaveform = 4;
inline constexpr int lumaWaveformReference = 5;
inline constexpr int rgbWaveform = 6;
inline constexpr int rgbWaveformReference = 7;
inline constexpr int rgbParade = 8;
inline constexpr int rgbParadeReference = 9;
inline constexpr int vectorscope = 10;
inline constexpr int vectorscopeReference = 11;
inline constexpr int yuvParade = 12;
inline constexpr int yuvParadeReference = 13;
inline constexpr int blackLevel = 14;
inline constexpr int blackLevelReference = 15;
inline constexpr int chromaticity = 16;
inline constexpr int chromaticityReference = 17;
inline constexpr int diamond = 18;
inline constexpr int diamondReference = 19;

inline constexpr int count = 20;

constexpr bool isValidSlot(int slot) { return slot >= 0 && slot < count; }
constexpr bool isReferenceSlot(int slot) { return slot % 2 == 1; }
constexpr int referenceSlotOf(int liveSlot) { return liveSlot + 1; }

}  // namespace nrv::imaging::texture_ids
