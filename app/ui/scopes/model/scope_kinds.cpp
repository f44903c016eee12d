/*
 * Maps each scope kind to its selector label and to its pair of live and reference textures, for
 * the waveform and the square scopes alike. The label lists are produced by running the order
 * arrays through the single-label functions, so list positions and kinds stay in step. A new kind
 * needs a case in both of its switches and a place in its order array.
 */
#include "ui/scopes/model/scope_kinds.h"

#include "imaging/textures/texture_ids.h"

namespace nrv::ui {

namespace ids = imaging::texture_ids;
using core::ScopeTypes;
using core::SquareScopeTypes;

namespace {

const QString kUnknownLabel = QStringLiteral("???");

// Entry i of the result names order[i], so a selector index can be turned back into a kind with
// kindInOrder on the same array. Reordering the array moves labels and kinds together.
template <class Kind, std::size_t N>
QStringList labelsOf(const std::array<Kind, N>& order, QString (*label)(Kind)) {
  QStringList labels;
  for (Kind kind : order) {
    labels.append(label(kind));
  }
  return labels;
}

}  // namespace

QString waveformTypeLabel(ScopeTypes kind) {
  // With no default case, compilers can warn when an enumerator is left out; a value outside the
  // enumeration falls through to the return after the switch.
  switch (kind) {
    case ScopeTypes::luma:
      return QStringLiteral("Luminance Waveform");
    case ScopeTypes::rgbOverlayed:
      return QStringLiteral("RGB Waveform");
    case ScopeTypes::rgbParade:
      return QStringLiteral("RGB Parade");
    case ScopeTypes::yuvParade:
      return QStringLiteral("YUV Parade");
    case ScopeTypes::rgbBlackLevel:
      return QStringLiteral("Black Level");
  }
  return kUnknownLabel;
}

QStringList waveformTypeLabels() { return labelsOf(waveformKindsInOrder, waveformTypeLabel); }

ScopeTextureSlots waveformTextureSlots(ScopeTypes kind) {
  switch (kind) {
    case ScopeTypes::luma:
      // In each pair the live slot comes first and the reference slot second, following the member
      // order of ScopeTextureSlots.
      return {ids::lumaWaveform, ids::lumaWaveformReference};
    case ScopeTypes::rgbOverlayed:
      return {ids::rgbWaveform, ids::rgbWaveformReference};
    case ScopeTypes::rgbParade:
      return {ids::rgbParade, ids::rgbParadeReference};
    case ScopeTypes::yuvParade:
      return {ids::yuvParade, ids::yuvParadeReference};
    case ScopeTypes::rgbBlackLevel:
      return {ids::blackLevel, ids::blackLevelReference};
  }
  // Value initialisation applies the member defaults, so both slots are kNoTextureSlot.
  return {};
}

bool isParadeLayout(ScopeTypes kind) {
  // rgbOverlayed is not a parade: it is a single plot, although it shows the same channels as
  // rgbParade.
  return kind == ScopeTypes::rgbParade || kind == ScopeTypes::yuvParade;
}

QString vectorscopeTypeLabel(SquareScopeTypes kind) {
  switch (kind) {
    case SquareScopeTypes::vector:
      return QStringLiteral("UV Vectorscope");
    case SquareScopeTypes::chroma:
      return QStringLiteral("CIE 1931 Chromaticity");
    case SquareScopeTypes::diamond:
      return QStringLiteral("Double Diamond");
  }
  return kUnknownLabel;
}

QStringList vectorscopeTypeLabels() { return labelsOf(squareKindsInOrder, vectorscopeTypeLabel); }

ScopeTextureSlots squareScopeTextureSlots(SquareScopeTypes kind) {
  switch (kind) {
    case SquareScopeTypes::vector:
      return {ids::vectorscope, ids::vectorscopeReference};
    case SquareScopeTypes::chroma:
      return {ids::chromaticity, ids::chromaticityReference};
    case SquareScopeTypes::diamond:
      return {ids::diamond, ids::diamondReference};
  }
  return {};
}

}  // namespace nrv::ui
