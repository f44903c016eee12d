#pragma once
// What each scope kind is called in its selector and which texture slots show it. A kind
// without an entry (a value from outside the enumeration) reads "???" and shows no texture.
#include "core/settings/settings_enums.h"

#include <QString>
#include <QStringList>

#include <algorithm>
#include <array>
#include <optional>

namespace nrv::ui {

// The waveform kinds in the order the panel's selector lists them.
inline constexpr std::array<core::ScopeTypes, 5> waveformKindsInOrder{
    core::ScopeTypes::luma, core::ScopeTypes::rgbOverlayed, core::ScopeTypes::rgbParade,
    core::ScopeTypes::yuvParade, core::ScopeTypes::rgbBlackLevel};

inline constexpr std::array<core::SquareScopeTypes, 3> squareKindsInOrder{
    core::SquareScopeTypes::vector, core::SquareScopeTypes::chroma,
    core::SquareScopeTypes::diamond};

inline constexpr int kNoTextureSlot = -1;

// The slots of one scope kind: the live scope and the reference frame's scope.
struct ScopeTextureSlots {
  int live = kNoTextureSlot;
  int reference = kNoTextureSlot;

  friend bool operator==(const ScopeTextureSlots&, const ScopeTextureSlots&) = default;
};

// A kind's place in a selector's order, or -1 when it is not listed.
template <class Kind, std::size_t N>
int indexInOrder(const std::array<Kind, N>& order, Kind kind) {
  const auto found = std::find(order.begin(), order.end(), kind);
  return found == order.end() ? -1 : static_cast<int>(found - order.begin());
}

// The kind at a selector's index; none for an index outside the list (an empty choice).
template <class Kind, std::size_t N>
std::optional<Kind> kindInOrder(const std::array<Kind, N>& order, int index) {
  if (index < 0 || index >= static_cast<int>(N)) {
    return std::nullopt;
  }
  return order[static_cast<std::size_t>(index)];
}

QString waveformTypeLabel(core::ScopeTypes kind);
// The labels of waveformKindsInOrder.
QStringList waveformTypeLabels();
ScopeTextureSlots waveformTextureSlots(core::ScopeTypes kind);
// Parades show three sections side by side (the reference overlay and the separators follow them).
bool isParadeLayout(core::ScopeTypes kind);

QString vectorscopeTypeLabel(core::SquareScopeTypes kind);
// The labels of squareKindsInOrder.
QStringList vectorscopeTypeLabels();
ScopeTextureSlots squareScopeTextureSlots(core::SquareScopeTypes kind);

}  // namespace nrv::ui
