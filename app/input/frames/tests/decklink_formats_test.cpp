// The DeckLink pixel-format and display-mode tables: codes, strict parses and texts.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/log/app_errors.h"
#include "input/frames/decklink_display_mode.h"
#include "input/frames/decklink_pixel_format.h"

namespace nrv::input {
namespace {

// Runs the parse and returns the text of its ArgumentError, so a test can compare the whole
// message. An accepted code gives "no error", which then fails the comparison; an exception of
// another type is not caught here and fails the test by itself.
template <class Parse>
std::string parseError(Parse parse, std::int64_t code) {
  try {
    parse(code);
  } catch (const core::ArgumentError& error) {
    return error.what();
  }
  return "no error";
}

TEST(DeckLinkPixelFormat, EachCodeHasItsMemberTextAndRendererLayout) {
  struct Case {
    // A reference to an array of 5 binds only to a literal of exactly four characters and its
    // terminator, so a code of the wrong length does not compile.
    const char (&code)[5];
    BMDPixelFormat format;
    const char* display;
    nrv_rocl_pixfmt_e renderer;
  };
  // A row with nrv_rocl_pixfmt_none still parses and has its text; it only lacks a layout for the
  // renderer, and capturedFrameFromRaw makes no frame from an answer with that layout.
  const Case cases[] = {
      {"2vuy", BMDPixelFormat::bmdFormat8BitYUV, "8BitYUV", nrv_rocl_pixfmt_uyvy_422},
      {"v210", BMDPixelFormat::bmdFormat10BitYUV, "10BitYUV", nrv_rocl_pixfmt_uyvy_10bit_422},
      {"BGRA", BMDPixelFormat::bmdFormat8BitBGRA, "8BitBGRA", nrv_rocl_pixfmt_bgra_8888},
      {"r210", BMDPixelFormat::bmdFormat10BitRGB, "10BitRGB", nrv_rocl_pixfmt_none},
      {"R10b", BMDPixelFormat::bmdFormat10BitRGBX, "10BitRGBX", nrv_rocl_pixfmt_none},
      {"R10l", BMDPixelFormat::bmdFormat10BitRGBXLE, "10BitRGBXLE", nrv_rocl_pixfmt_none},
      {"R12B", BMDPixelFormat::bmdFormat12BitRGB, "12BitRGB", nrv_rocl_pixfmt_none},
      {"R12L", BMDPixelFormat::bmdFormat12BitRGBLE, "12BitRGBLE", nrv_rocl_pixfmt_none},
      {"hev1", BMDPixelFormat::bmdFormatH265, "H265", nrv_rocl_pixfmt_none},
      {"AVdh", BMDPixelFormat::bmdFormatDNxHR, "DNxHR", nrv_rocl_pixfmt_none},
  };
  for (const Case& c : cases) {
    const std::uint32_t code = fourCharCode(c.code);
    EXPECT_EQ(parseBMDPixelFormat(code), c.format) << c.code;
    EXPECT_EQ(pixelFormatDisplayText(c.format), c.display) << c.code;
    EXPECT_EQ(rendererPixelFormatFor(c.format), c.renderer) << c.code;
  }
  // The codes 32 and 0 are plain numbers and cannot be spelled as four characters, so they are
  // checked outside the table.
  EXPECT_EQ(parseBMDPixelFormat(32), BMDPixelFormat::bmdFormat8BitARGB);
  EXPECT_EQ(rendererPixelFormatFor(BMDPixelFormat::bmdFormat8BitARGB), nrv_rocl_pixfmt_argb_8888);
  EXPECT_EQ(parseBMDPixelFormat(0), BMDPixelFormat::bmdFormatUnspecified);
  EXPECT_EQ(pixelFormatDisplayText(BMDPixelFormat::bmdFormatUnspecified), "Unspecified");
  // enumText gives the enumeration and the full member name, where the display text drops the
  // "bmdFormat" prefix.
  EXPECT_EQ(core::enumText(BMDPixelFormat::bmdFormat8BitYUV), "BMDPixelFormat.bmdFormat8BitYUV");
}

TEST(DeckLinkPixelFormat, AnUnlistedCodeIsAnArgumentError) {
  // 31 lies just below the listed 32, so a parse that accepted ranges or neighbours would show
  // here.
  EXPECT_EQ(parseError(parseBMDPixelFormat, 31), "Unknown value for BMDPixelFormat: 31");
  // The cast gets past the strict parse. The text function must answer for such a value as well,
  // and does so with a placeholder where the parse throws.
  EXPECT_EQ(pixelFormatDisplayText(static_cast<BMDPixelFormat>(31)), "???");
}

TEST(DeckLinkDisplayMode, HoldsTheApisHundredAndElevenModesWithDistinctCodes) {
  const auto& members = core::EnumTable<BMDDisplayMode>::members;
  EXPECT_EQ(members.size(), 111u);
  std::set<std::uint32_t> codes;
  // The set drops repeated codes, so equal sizes prove them distinct: one code used twice would
  // leave 110 beside 111 members.
  for (const auto& member : members) codes.insert(static_cast<std::uint32_t>(member.value));
  EXPECT_EQ(codes.size(), members.size());
  EXPECT_EQ(members.front().name, "bmdModeNTSC");
  EXPECT_EQ(members.back().name, "bmdModeUnknown");
}

TEST(DeckLinkDisplayMode, ParsesThePublishedCodesAndShowsTheNameWithoutItsPrefix) {
  struct Case {
    const char (&code)[5];
    const char* display;
  };
  // The space in "pal " belongs to the code and fills its fourth character.
  const Case cases[] = {
      {"ntsc", "NTSC"},      {"pal ", "PAL"},        {"23ps", "HD1080p2398"},
      {"Hp25", "HD1080p25"}, {"Hi50", "HD1080i50"},  {"hp60", "HD720p60"},
      {"2d23", "2kDCI2398"}, {"4k60", "4K2160p60"},  {"4d23", "4kDCI2398"},
      {"8d60", "8kDCI60"},   {"vga6", "640x480p60"}, {"1946", "1920x1440p60"},
      {"iunk", "Unknown"},
  };
  for (const Case& c : cases) {
    // Parse and text are checked as one chain: a code that led to the wrong member would show up
    // as the wrong name.
    EXPECT_EQ(displayModeDisplayText(parseBMDDisplayMode(fourCharCode(c.code))), c.display)
        << c.code;
  }
  EXPECT_EQ(parseError(parseBMDDisplayMode, 7), "Unknown value for BMDDisplayMode: 7");
}

}  // namespace
}  // namespace nrv::input
