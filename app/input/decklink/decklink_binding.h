// The binding of the DeckLink capture library bin/libnorvantapro_decklink.so: the log exports
// of the base and the capture exports, each looked up at its first call. Every thread that
// calls the library builds a binding of its own; the loader shares the loaded module.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "native/native_log_binding.h"
#include "nrv_decklink/decklink_abi.h"

namespace nrv::input {

// The API's general failure (E_FAIL): what starting a capture answers for a device that
// another program uses.
inline constexpr std::int32_t deckLinkGeneralFailure = static_cast<std::int32_t>(0x80004005u);

class DeckLinkBinding : public native::NativeLogBinding {
 public:
  static constexpr const char* libraryName = "norvantapro_decklink";

  // Throws native::NativeLibraryError when the file cannot be opened.
  explicit DeckLinkBinding(
      const std::filesystem::path& libraryFolder = native::programLibraryFolder())
      : native::NativeLogBinding(libraryFolder, libraryName) {}

  // Every result is a COM result code: 0 is success, negative a failure.
  native::NativeExport<std::int32_t(bool verbose)> initialize{library(), "initialize"};
  native::NativeExport<void()> dispose{library(), "dispose"};
  native::NativeExport<std::int32_t(std::int64_t* version)> getVersion{library(), "getVersion"};
  native::NativeExport<std::int32_t(std::int32_t* count, DeckLinkDeviceInfo** devices)> enumerate{
      library(), "enumerate"};
  native::NativeExport<std::int32_t(std::int64_t persistentId)> startCapture{library(),
                                                                             "startCapture"};
  native::NativeExport<std::int32_t()> stopCapture{library(), "stopCapture"};
  native::NativeExport<std::int32_t(bool*, std::int32_t*, std::int32_t*, std::int32_t*,
                                    std::int64_t*, std::int64_t*, std::int32_t*)>
      getStreamState{library(), "getStreamState"};
  native::NativeExport<std::int32_t(std::int32_t timeoutMs, DeckLinkFrame** frame)>
      requestWaitFrame{library(), "requestWaitFrame"};
  native::NativeExport<std::int32_t()> releaseVideoFrame{library(), "releaseVideoFrame"};
  native::NativeExport<void(std::int32_t result, char** text)> hrToString{library(), "hrToString"};
};

// The library's text for a result code; none when it gives none or cannot be asked.
std::optional<std::string> deckLinkErrorText(const DeckLinkBinding& binding,
                                             std::int32_t code) noexcept;

// How every DeckLink failure shows its code: "[-2147467259] \"Unspecified error\"", with
// "Unknown Error" when the library has no text for it.
std::string formatDeckLinkError(const DeckLinkBinding& binding, std::int32_t code);

}  // namespace nrv::input
