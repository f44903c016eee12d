/*
 * Turns a timecode into display text, choosing the format by which variant alternative is held.
 * DeckLink fields are printed as they are, while an NDI count is split into whole seconds for the
 * calendar conversion and a rest for the milliseconds.
 */
#include "core/state/timecode.h"

#include <array>
#include <cstdio>
#include <ctime>

namespace nrv::core {
namespace {

std::string deckLinkText(const DeckLinkTimecode& t) {
  std::array<char, 32> text{};
  std::snprintf(text.data(), text.size(), "%02u:%02u:%02u:%02u", unsigned{t.hours},
                unsigned{t.minutes}, unsigned{t.seconds}, unsigned{t.frames});
  return text.data();
}

std::string ndiText(const NdiTimecode& t) {
  const std::int64_t microseconds = t.units100ns / 10;
  // Floor division keeps the milliseconds positive for times before the epoch.
  std::int64_t seconds = microseconds / 1'000'000;
  std::int64_t remainderUs = microseconds % 1'000'000;
  // For -1,000 microseconds the division gives 0 seconds and a rest of -1,000; the correction
  // makes that -1 second and 999,000, shown as .999.
  if (remainderUs < 0) {
    remainderUs += 1'000'000;
    seconds -= 1;
  }
  const auto wallSeconds = static_cast<std::time_t>(seconds);
  std::tm local{};
  // A null result means the year does not fit the tm fields.
  if (localtime_r(&wallSeconds, &local) == nullptr) {
    return noTimecodeText;
  }
  std::array<char, 32> text{};
  std::snprintf(text.data(), text.size(), "%02d:%02d:%02d.%03d", local.tm_hour, local.tm_min,
                local.tm_sec, static_cast<int>(remainderUs / 1000));
  return text.data();
}

}  // namespace

std::string timecodeText(const std::optional<Timecode>& timecode) {
  if (!timecode) {
    return noTimecodeText;
  }
  if (const auto* deckLink = std::get_if<DeckLinkTimecode>(&*timecode)) {
    return deckLinkText(*deckLink);
  }
  return ndiText(std::get<NdiTimecode>(*timecode));
}

}  // namespace nrv::core
