// The two settings records the service hands the runtime when it creates its finder and its
// receiver. Each lives in its own allocation, so the pointers inside stay valid while it lives.
#pragma once

#include <memory>
#include <string>

#include "ndi_runtime.h"

namespace nrv::input {

inline constexpr const char* kNdiReceiverName = "Norvanta PRO NDI Receiver";

// Local sources shown, no groups, no extra addresses.
std::unique_ptr<NDIlib_find_settings_t> makeFindSettings();

struct NdiReceiverSettings {
  std::string receiverName = kNdiReceiverName;
  NDIlib_recv_settings_t record{};
};

// Unconnected, UYVY or BGRA, highest bandwidth, no video fields, named kNdiReceiverName.
std::unique_ptr<NdiReceiverSettings> makeReceiverSettings();

}  // namespace nrv::input
