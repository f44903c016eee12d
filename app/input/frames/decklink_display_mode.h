// The DeckLink display modes, with the API's published four-character codes.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/settings/enum_table.h"
#include "input/frames/four_char_code.h"

// X(member, code) for every mode, in the API's order.
// clang-format off
#define NRV_BMD_DISPLAY_MODES(X)                                                                                     \
  X(bmdModeNTSC, "ntsc") X(bmdModeNTSC2398, "nt23") X(bmdModePAL, "pal ") X(bmdModeNTSCp, "ntsp")                    \
  X(bmdModePALp, "palp")                                                                                             \
  X(bmdModeHD1080p2398, "23ps") X(bmdModeHD1080p24, "24ps") X(bmdModeHD1080p25, "Hp25")                              \
  X(bmdModeHD1080p2997, "Hp29") X(bmdModeHD1080p30, "Hp30") X(bmdModeHD1080p4795, "Hp47")                            \
  X(bmdModeHD1080p48, "Hp48") X(bmdModeHD1080p50, "Hp50") X(bmdModeHD1080p5994, "Hp59")                              \
  X(bmdModeHD1080p6000, "Hp60") X(bmdModeHD1080p9590, "Hp95") X(bmdModeHD1080p96, "Hp96")                            \
  X(bmdModeHD1080p100, "Hp10") X(bmdModeHD1080p11988, "Hp11") X(bmdModeHD1080p120, "Hp12")                           \
  X(bmdModeHD1080i50, "Hi50") X(bmdModeHD1080i5994, "Hi59") X(bmdModeHD1080i6000, "Hi60")                            \
  X(bmdModeHD720p50, "hp50") X(bmdModeHD720p5994, "hp59") X(bmdModeHD720p60, "hp60")                                 \
  X(bmdMode2k2398, "2k23") X(bmdMode2k24, "2k24") X(bmdMode2k25, "2k25")                                             \
  X(bmdMode2kDCI2398, "2d23") X(bmdMode2kDCI24, "2d24") X(bmdMode2kDCI25, "2d25") X(bmdMode2kDCI2997, "2d29")        \
  X(bmdMode2kDCI30, "2d30") X(bmdMode2kDCI4795, "2d47") X(bmdMode2kDCI48, "2d48") X(bmdMode2kDCI50, "2d50")          \
  X(bmdMode2kDCI5994, "2d59") X(bmdMode2kDCI60, "2d60") X(bmdMode2kDCI9590, "2d95") X(bmdMode2kDCI96, "2d96")        \
  X(bmdMode2kDCI100, "2d10") X(bmdMode2kDCI11988, "2d11") X(bmdMode2kDCI120, "2d12")                                 \
  X(bmdMode4K2160p2398, "4k23") X(bmdMode4K2160p24, "4k24") X(bmdMode4K2160p25, "4k25")                              \
  X(bmdMode4K2160p2997, "4k29") X(bmdMode4K2160p30, "4k30") X(bmdMode4K2160p4795, "4k47")                            \
  X(bmdMode4K2160p48, "4k48") X(bmdMode4K2160p50, "4k50") X(bmdMode4K2160p5994, "4k59")                              \
  X(bmdMode4K2160p60, "4k60") X(bmdMode4K2160p9590, "4k95") X(bmdMode4K2160p96, "4k96")                              \
  X(bmdMode4K2160p100, "4k10") X(bmdMode4K2160p11988, "4k11") X(bmdMode4K2160p120, "4k12")                           \
  X(bmdMode4kDCI2398, "4d23") X(bmdMode4kDCI24, "4d24") X(bmdMode4kDCI25, "4d25") X(bmdMode4kDCI2997, "4d29")        \
  X(bmdMode4kDCI30, "4d30") X(bmdMode4kDCI4795, "4d47") X(bmdMode4kDCI48, "4d48") X(bmdMode4kDCI50, "4d50")          \
  X(bmdMode4kDCI5994, "4d59") X(bmdMode4kDCI60, "4d60") X(bmdMode4kDCI9590, "4d95") X(bmdMode4kDCI96, "4d96")        \
  X(bmdMode4kDCI100, "4d10") X(bmdMode4kDCI11988, "4d11") X(bmdMode4kDCI120, "4d12")                                 \
  X(bmdMode8K4320p2398, "8k23") X(bmdMode8K4320p24, "8k24") X(bmdMode8K4320p25, "8k25")                              \
  X(bmdMode8K4320p2997, "8k29") X(bmdMode8K4320p30, "8k30") X(bmdMode8K4320p4795, "8k47")                            \
  X(bmdMode8K4320p48, "8k48") X(bmdMode8K4320p50, "8k50") X(bmdMode8K4320p5994, "8k59")                              \
  X(bmdMode8K4320p60, "8k60")                                                                                        \
  X(bmdMode8kDCI2398, "8d23") X(bmdMode8kDCI24, "8d24") X(bmdMode8kDCI25, "8d25") X(bmdMode8kDCI2997, "8d29")        \
  X(bmdMode8kDCI30, "8d30") X(bmdMode8kDCI4795, "8d47") X(bmdMode8kDCI48, "8d48") X(bmdMode8kDCI50, "8d50")          \
  X(bmdMode8kDCI5994, "8d59") X(bmdMode8kDCI60, "8d60")                                                              \
  X(bmdMode640x480p60, "vga6") X(bmdMode800x600p60, "svg6") X(bmdMode1440x900p50, "wxg5")                            \
  X(bmdMode1440x900p60, "wxg6") X(bmdMode1440x1080p50, "sxg5") X(bmdMode1440x1080p60, "sxg6")                        \
  X(bmdMode1600x1200p50, "uxg5") X(bmdMode1600x1200p60, "uxg6") X(bmdMode1920x1200p50, "wux5")                       \
  X(bmdMode1920x1200p60, "wux6") X(bmdMode1920x1440p50, "1945") X(bmdMode1920x1440p60, "1946")                       \
  X(bmdMode2560x1440p50, "wqh5") X(bmdMode2560x1440p60, "wqh6") X(bmdMode2560x1600p50, "wqx5")                       \
  X(bmdMode2560x1600p60, "wqx6") X(bmdModeUnknown, "iunk")
// clang-format on

namespace nrv::input {

// The members are generated from the list above, so a mode is added there and nowhere else. Each
// value is its code read as a big-endian number: "ntsc" gives 0x6E747363, or 1853125475, which is
// the number a parse of that mode receives. The compiler accepts two members with the same value,
// so a code repeated by mistake in the list would go unnoticed here.
enum class BMDDisplayMode : std::uint32_t {
// The first entry expands to bmdModeNTSC = fourCharCode("ntsc"), with the comma that separates it
// from the next. fourCharCode takes an array of exactly five chars, terminator included, so a code
// of another length fails to compile. That is why "pal " carries its trailing space, giving
// 0x70616C20.
#define NRV_BMD_DISPLAY_MODE_MEMBER(member, code) member = fourCharCode(code),
  // The list macro applies the helper to each entry. The helper is undefined straight after, but
  // the list stays defined because the table below expands it again.
  NRV_BMD_DISPLAY_MODES(NRV_BMD_DISPLAY_MODE_MEMBER)
#undef NRV_BMD_DISPLAY_MODE_MEMBER
};

// Strict: an unlisted code throws core::ArgumentError "Unknown value for BMDDisplayMode: <code>".
BMDDisplayMode parseBMDDisplayMode(std::int64_t code);

// The member name without "bmdMode": "NTSC", "HD1080p2398", "4kDCI2398", "Unknown".
std::string_view displayModeDisplayText(BMDDisplayMode mode);

}  // namespace nrv::input

// This specialisation is what lets the core helpers parse and name the modes. It has to follow the
// enum, whose members it uses, and it stands in the header so that code using those helpers on a
// mode sees the same table.
template <>
struct nrv::core::EnumTable<nrv::input::BMDDisplayMode> {
  // This is the type name that appears in the error for an unlisted code, so changing it changes
  // that message.
  static constexpr std::string_view name = "BMDDisplayMode";
// Here the code argument is ignored, as the enum member already holds the value. #member turns the
// identifier itself into text, so bmdModeNTSC is stored as "bmdModeNTSC" and displayed as "NTSC";
// renaming a member therefore changes what is displayed. The enum needs its full name because it
// lives in another namespace than the table template.
#define NRV_BMD_DISPLAY_MODE_ENTRY(member, code) \
  EnumMember<nrv::input::BMDDisplayMode>{nrv::input::BMDDisplayMode::member, #member},
  static constexpr std::array members{NRV_BMD_DISPLAY_MODES(NRV_BMD_DISPLAY_MODE_ENTRY)};
#undef NRV_BMD_DISPLAY_MODE_ENTRY
};
