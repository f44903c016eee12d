#pragma once
// What each scope kind is called in its selector and which texture slots show it. A kind
// without an entry (a value from outside the enumeration) reads "???" and shows no texture.
#include "core/settings/settings_enums.h"

#include <QString>

#include <array>

namespace nrv::ui {

// The waveform kinds in the order the panel's selector lists them.
inline constexpr std::array<core::ScopeTypes, 5> waveformKindsInOrder{
    core::ScopeTypes::luma, core::ScopeTypes::rgbOverlayed, core::ScopeTypes::rgbParade,
    core::ScopeTypes::yuvParade, core::ScopeTypes::rgbBlackLevel};

inline constexpr std::array<core::SquareScopeTypes, 3> squareKindsInOrder{
    core::SquareScopeTypes::vector, core::SquareScopeTypes::chroma, core::SquareScopeTypes::diamond};

inline constexpr int kNoTextureSlot = -1;

// The slots of one scope kind: the live scope and the reference frame's scope.
struct ScopeTextureSlots {
  int live = kNoTextureSlot;
  int reference = kNoTextureSlot;

  friend bool operator==(const ScopeTextureSlots&, const ScopeTextureSlots&) = default;
};

QString waveformTypeLabel(core::ScopeTypes kind);
ScopeTextureSlots waveformTextureSlots(core::ScopeTypes kind);
// Parades show three sections side by side (the reference overlay and the separators follow them).
bool isParadeLayout(core::ScopeTypes kind);

QString vectorscopeTypeLabel(core::SquareScopeTypes kind);
ScopeTextureSlots squareScopeTextureSlots(core::SquareScopeTypes kind);

}  // namespace nrv::ui
