// The mode table. Codes are four characters: a family prefix and a rate ("4k60" is UHD at
// 60 frames per second); SD modes have names of their own.

#include "nrv_sim_decklink/display_modes.h"

#include <algorithm>

namespace nrv::sim::decklink {
namespace {

using nrv::decklink::DisplayMode;
using nrv::decklink::fourcc;
using Dominance = nrv::decklink::FieldDominance;

// The array of five takes four characters and the terminator, so a literal of any other length
// does not compile. A shorter name is padded, as in "pal ".
constexpr DisplayMode code(const char (&text)[5]) { return static_cast<DisplayMode>(fourcc(text)); }

constexpr Dominance kP = Dominance::progressive;
constexpr Dominance kUpper = Dominance::upperFieldFirst;
constexpr Dominance kLower = Dominance::lowerFieldFirst;

// Rates as frame duration / time scale.
#define RATE_2398 1001, 24000
// Each rate expands to two initialisers, the frame duration and then the time scale, so it fills
// two neighbouring fields of a table row.
#define RATE_24 1000, 24000
#define RATE_25 1000, 25000
// The 1001 durations give the fractional rates exactly: 30000 / 1001 is about 29.97 frames per
// second.
#define RATE_2997 1001, 30000
#define RATE_30 1000, 30000
#define RATE_4795 1001, 48000
#define RATE_48 1000, 48000
#define RATE_50 1000, 50000
// One frame lasts 1001 / 60000 s, about 16.68 ms.
#define RATE_5994 1001, 60000
#define RATE_60 1000, 60000
#define RATE_9590 1001, 96000
#define RATE_96 1000, 96000
#define RATE_100 1000, 100000
#define RATE_11988 1001, 120000
#define RATE_120 1000, 120000

// A family of progressive modes of one size at the fifteen standard rates.
#define PROGRESSIVE_FAMILY(prefix, label, w, h)                     \
  {code(prefix "23"), label "p23.98", w, h, RATE_2398, kP},         \
      {code(prefix "24"), label "p24", w, h, RATE_24, kP},          \
      {code(prefix "25"), label "p25", w, h, RATE_25, kP},          \
      {code(prefix "29"), label "p29.97", w, h, RATE_2997, kP},     \
      {code(prefix "30"), label "p30", w, h, RATE_30, kP},          \
      {code(prefix "47"), label "p47.95", w, h, RATE_4795, kP},     \
      {code(prefix "48"), label "p48", w, h, RATE_48, kP},          \
      {code(prefix "50"), label "p50", w, h, RATE_50, kP},          \
      {code(prefix "59"), label "p59.94", w, h, RATE_5994, kP},     \
      {code(prefix "60"), label "p60", w, h, RATE_60, kP},          \
      {code(prefix "95"), label "p95.90", w, h, RATE_9590, kP},     \
      {code(prefix "96"), label "p96", w, h, RATE_96, kP},          \
      {code(prefix "10"), label "p100", w, h, RATE_100, kP},        \
      {code(prefix "11"), label "p119.88", w, h, RATE_11988, kP}, { \
    code(prefix "12"), label "p120", w, h, RATE_120, kP             \
  }

// Codes must be unique, since a lookup returns the first match, and case counts: "Hp50" is 1080p50
// but "hp50" is 720p50. The family macro joins neighbouring literals, so "4k" and "25" become the
// code "4k25", and "2160" and "p25" the name "2160p25"; its prefix must have two characters. With
// only two left for the rate, "10", "11" and "12" stand for 100, 119.88 and 120. Interlaced rows
// hold the frame rate, not the field rate: the 50 fields of "Hi50" are 25 frames, hence RATE_25.
const DisplayModeInfo kModes[] = {
    {code("ntsc"), "NTSC", 720, 486, RATE_2997, kLower},
    {code("nt23"), "NTSC 23.98", 720, 486, RATE_2398, kLower},
    {code("pal "), "PAL", 720, 576, RATE_25, kUpper},
    {code("ntsp"), "NTSC Progressive", 720, 486, RATE_5994, kP},
    {code("palp"), "PAL Progressive", 720, 576, RATE_50, kP},
    PROGRESSIVE_FAMILY("Hp", "1080", 1920, 1080),
    {code("Hi50"), "1080i50", 1920, 1080, RATE_25, kUpper},
    {code("Hi59"), "1080i59.94", 1920, 1080, RATE_2997, kUpper},
    {code("Hi60"), "1080i60", 1920, 1080, RATE_30, kUpper},
    {code("hp50"), "720p50", 1280, 720, RATE_50, kP},
    {code("hp59"), "720p59.94", 1280, 720, RATE_5994, kP},
    {code("hp60"), "720p60", 1280, 720, RATE_60, kP},
    {code("2k23"), "2K 23.98p", 2048, 1556, RATE_2398, kP},
    {code("2k24"), "2K 24p", 2048, 1556, RATE_24, kP},
    {code("2k25"), "2K 25p", 2048, 1556, RATE_25, kP},
    PROGRESSIVE_FAMILY("2d", "2K DCI ", 2048, 1080),
    PROGRESSIVE_FAMILY("4k", "2160", 3840, 2160),
    PROGRESSIVE_FAMILY("4d", "4K DCI ", 4096, 2160),
};

}  // namespace

// The span views the static table, so it stays valid and needs no copy.
std::span<const DisplayModeInfo> displayModes() { return kModes; }

// Searches the table from the top. The result points into static storage and is not to be freed; a
// code without a row gives nullptr, which callers use as the test for an unsupported mode.
const DisplayModeInfo* findDisplayMode(DisplayMode mode) {
  const auto found =
      std::find_if(std::begin(kModes), std::end(kModes),
                   [mode](const DisplayModeInfo& info) { return info.code == mode; });
  return found == std::end(kModes) ? nullptr : &*found;
}

}  // namespace nrv::sim::decklink
