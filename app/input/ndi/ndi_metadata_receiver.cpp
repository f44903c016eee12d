#include "input/ndi/ndi_metadata_receiver.h"

#include <chrono>
#include <string_view>
#include <thread>

#include "core/log/escaped_bytes.h"
#include "input/ndi/ndi_library.h"

namespace nrv::input {
namespace {

// A capture waits at most this long, so a stop is seen soon.
constexpr std::uint32_t kCaptureWaitMs = 200;

}  // namespace

std::optional<std::string> metadataFrameText(const NDIlib_metadata_frame_t& frame) {
  if (frame.data == nullptr || frame.length < 0 || frame.length > kNdiMetadataMaxBytes) {
    return std::nullopt;
  }
  std::string_view text(frame.data, static_cast<std::size_t>(frame.length));
  if (!text.empty() && text.back() == '\0') text.remove_suffix(1);
  if (!core::isValidUtf8(text)) return std::nullopt;
  return std::string(text);
}

void ndiMetadataReceiveLoop(NdiMetadataPort& port, const NdiMetadataStart& start) {
  NdiLibrary ndi(start.libraryFolder);
  bool refusedBefore = false;  // a sender that keeps sending bad text is said once a run of it
  while (!port.mustEnd()) {
    while (port.nextControl()) {
    }
    NDIlib_metadata_frame_t frame{};
    const std::int32_t type =
        ndi.recvCaptureV3(start.receiver, nullptr, nullptr, &frame, kCaptureWaitMs);
    switch (type) {
      case NDIlib_frame_type_metadata: {
        std::optional<std::string> text = metadataFrameText(frame);
        ndi.recvFreeMetadata(start.receiver, &frame);
        if (text) {
          refusedBefore = false;
          port.report(NdiMetadataFrame{std::move(*text), frame.timecode100ns});
        } else if (!refusedBefore) {
          refusedBefore = true;
          port.log(core::LogLevel::error, "Metadata that is not UTF-8 text (or longer than " +
                                              std::to_string(kNdiMetadataMaxBytes) +
                                              " bytes) was skipped.");
        }
        break;
      }
      case NDIlib_frame_type_error:
        port.log(core::LogLevel::info, "Received error frame.");
        // An error comes back at once: the next look waits, so it never spins.
        std::this_thread::sleep_for(std::chrono::milliseconds(kCaptureWaitMs));
        break;
      case NDIlib_frame_type_status_change:
        port.log(core::LogLevel::info, "Received status frame.");
        break;
      case NDIlib_frame_type_max:
        port.log(core::LogLevel::info, "Received max frame.");
        break;
      default:
        break;
    }
  }
}

}  // namespace nrv::input
