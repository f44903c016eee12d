#pragma once
// The NDI metadata receiver's body: on a worker of its own it takes the metadata frames of the
// connected sender from the shared receiver and reports each text with its timestamp. It asks
// the receiver only for metadata, so the video and audio receivers keep their frames.

#include <filesystem>
#include <optional>
#include <string>

#include "input/ndi/ndi_receiver_messages.h"
#include "ndi_runtime.h"

namespace nrv::input {

struct NdiMetadataStart {
  std::filesystem::path libraryFolder;  // the NDI runtime's
  NDIlib_recv_instance_t receiver = nullptr;
};

// Runs until the port says to end.
void ndiMetadataReceiveLoop(NdiMetadataPort& port, const NdiMetadataStart& start);

// The longest metadata text taken from a sender; a longer frame is refused whole.
inline constexpr std::int32_t kNdiMetadataMaxBytes = 1 << 20;

// The text of a metadata frame as the sender sent it: its length's bytes (a NUL that ends them
// is not part of the text). None when the frame holds no text, announces a length outside
// 0 .. kNdiMetadataMaxBytes or is not UTF-8.
std::optional<std::string> metadataFrameText(const NDIlib_metadata_frame_t& frame);

}  // namespace nrv::input
