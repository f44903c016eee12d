// The choices that the settings record and the application state hold. The member order
// of a stored enumeration is part of config.json (members are stored by index): never
// reorder or insert members, only append.
#pragma once

#include <cstdint>
#include <optional>

#include "core/settings/enum_table.h"

namespace nrv::core {

// The scope shown in a waveform panel; also the index of the per-kind lists of AppSettings.
enum class ScopeTypes { luma, rgbOverlayed, rgbParade, yuvParade, rgbBlackLevel };

// The scale of a waveform: percent of the signal range or 8-bit code values.
enum class WFScaleTypes { percentage, bits };

// The square scope: vectorscope, chromaticity diagram or double diamond.
enum class SquareScopeTypes { vector, chroma, diamond };

// The renderer's colour spaces; the underlying value is the renderer's code.
// nrv_rocl_colorspace_none lets the renderer pick the colour space from the source.
enum class nrv_rocl_colorspace_e : std::int32_t {
  nrv_rocl_colorspace_none = 0,
  nrv_rocl_colorspace_bt601 = 1,
  nrv_rocl_colorspace_bt709 = 2,
  nrv_rocl_colorspace_bt2020 = 3,
};

// The renderer's edge filters for focus peaking; the underlying value is the renderer's code.
enum class nrv_rocl_edge_detection_method_e : std::int32_t {
  nrv_rocl_edgedet_sobel = 0,
  nrv_rocl_edgedet_laplacian = 1,
};

// The colour standard shown for the picture (not stored).
enum class YUVColorSpaces { bt601, bt709, bt2020 };

// How the reference still is laid over the live picture (not stored).
enum class OverlayMode { opacity, splitHorizontal, splitVertical };

// The phase of the application (not stored).
enum class AppState { loading, main, shutdown };

// YUVColorSpaces matches the renderer's colour spaces member by member; "none" has no
// counterpart.
std::optional<YUVColorSpaces> yuvColorSpaceFor(nrv_rocl_colorspace_e colorSpace);
nrv_rocl_colorspace_e rendererColorSpaceFor(YUVColorSpaces colorSpace);

template <>
struct EnumTable<ScopeTypes> {
  static constexpr std::string_view name = "ScopeTypes";
  static constexpr std::array<EnumMember<ScopeTypes>, 5> members{{
      {ScopeTypes::luma, "luma"},
      {ScopeTypes::rgbOverlayed, "rgbOverlayed"},
      {ScopeTypes::rgbParade, "rgbParade"},
      {ScopeTypes::yuvParade, "yuvParade"},
      {ScopeTypes::rgbBlackLevel, "rgbBlackLevel"},
  }};
};

template <>
struct EnumTable<WFScaleTypes> {
  static constexpr std::string_view name = "WFScaleTypes";
  static constexpr std::array<EnumMember<WFScaleTypes>, 2> members{{
      {WFScaleTypes::percentage, "percentage"},
      {WFScaleTypes::bits, "bits"},
  }};
};

template <>
struct EnumTable<SquareScopeTypes> {
  static constexpr std::string_view name = "SquareScopeTypes";
  static constexpr std::array<EnumMember<SquareScopeTypes>, 3> members{{
      {SquareScopeTypes::vector, "vector"},
      {SquareScopeTypes::chroma, "chroma"},
      {SquareScopeTypes::diamond, "diamond"},
  }};
};

template <>
struct EnumTable<nrv_rocl_colorspace_e> {
  static constexpr std::string_view name = "nrv_rocl_colorspace_e";
  static constexpr std::array<EnumMember<nrv_rocl_colorspace_e>, 4> members{{
      {nrv_rocl_colorspace_e::nrv_rocl_colorspace_none, "nrv_rocl_colorspace_none"},
      {nrv_rocl_colorspace_e::nrv_rocl_colorspace_bt601, "nrv_rocl_colorspace_bt601"},
      {nrv_rocl_colorspace_e::nrv_rocl_colorspace_bt709, "nrv_rocl_colorspace_bt709"},
      {nrv_rocl_colorspace_e::nrv_rocl_colorspace_bt2020, "nrv_rocl_colorspace_bt2020"},
  }};
};

template <>
struct EnumTable<nrv_rocl_edge_detection_method_e> {
  static constexpr std::string_view name = "nrv_rocl_edge_detection_method_e";
  static constexpr std::array<EnumMember<nrv_rocl_edge_detection_method_e>, 2> members{{
      {nrv_rocl_edge_detection_method_e::nrv_rocl_edgedet_sobel, "nrv_rocl_edgedet_sobel"},
      {nrv_rocl_edge_detection_method_e::nrv_rocl_edgedet_laplacian, "nrv_rocl_edgedet_laplacian"},
  }};
};

template <>
struct EnumTable<YUVColorSpaces> {
  static constexpr std::string_view name = "YUVColorSpaces";
  static constexpr std::array<EnumMember<YUVColorSpaces>, 3> members{{
      {YUVColorSpaces::bt601, "bt601"},
      {YUVColorSpaces::bt709, "bt709"},
      {YUVColorSpaces::bt2020, "bt2020"},
  }};
};

template <>
struct EnumTable<OverlayMode> {
  static constexpr std::string_view name = "OverlayMode";
  static constexpr std::array<EnumMember<OverlayMode>, 3> members{{
      {OverlayMode::opacity, "opacity"},
      {OverlayMode::splitHorizontal, "splitHorizontal"},
      {OverlayMode::splitVertical, "splitVertical"},
  }};
};

template <>
struct EnumTable<AppState> {
  static constexpr std::string_view name = "AppState";
  static constexpr std::array<EnumMember<AppState>, 3> members{{
      {AppState::loading, "loading"},
      {AppState::main, "main"},
      {AppState::shutdown, "shutdown"},
  }};
};

}  // namespace nrv::core
