// The names of the program's own threads. Linux keeps 15 characters of a thread's name, so
// each name fits in those and no two are alike: top, debuggers and crash reports tell every
// thread apart. A new thread takes its name from here.
#pragma once

#include <array>
#include <string_view>

namespace nrv::core::thread_names {

inline constexpr std::size_t maxLength = 15;

inline constexpr std::string_view settingsSaver = "NRV settings";
inline constexpr std::string_view referenceRenderer = "NRV reference";
inline constexpr std::string_view deckLinkLog = "NRV DL log";
inline constexpr std::string_view deckLinkCapture = "NRV DL capture";
inline constexpr std::string_view cameraLog = "NRV cam log";
inline constexpr std::string_view cameraCapture = "NRV cam capture";
inline constexpr std::string_view cameraEnumeration = "NRV cam list";
inline constexpr std::string_view ndiVideo = "NRV NDI video";
inline constexpr std::string_view ndiSearch = "NRV NDI search";
inline constexpr std::string_view ndiAudio = "NRV NDI audio";
inline constexpr std::string_view ndiMetadata = "NRV NDI meta";
inline constexpr std::string_view audioLog = "NRV audio log";
inline constexpr std::string_view stills = "NRV stills";
inline constexpr std::string_view apiListener = "NRV API listen";
inline constexpr std::string_view apiRequests = "NRV API serve";  // every thread of the pool
inline constexpr std::string_view signalWatcher = "NRV signals";

inline constexpr std::array all{
    settingsSaver, referenceRenderer, deckLinkLog,       deckLinkCapture,
    cameraLog,     cameraCapture,     cameraEnumeration, ndiVideo,
    ndiSearch,     ndiAudio,          ndiMetadata,       audioLog,
    stills,        apiListener,       apiRequests,       signalWatcher};

constexpr bool fitAndDiffer() {
  for (std::size_t i = 0; i < all.size(); ++i) {
    if (all[i].empty() || all[i].size() > maxLength) return false;
    for (std::size_t j = i + 1; j < all.size(); ++j) {
      if (all[i] == all[j]) return false;
    }
  }
  return true;
}
static_assert(fitAndDiffer(), "every thread name fits in 15 characters and no two are alike");

}  // namespace nrv::core::thread_names
