/*
 * Fills the records the NDI finder and receiver are created from, each returned on the heap and
 * owned by the caller.
 */
#include "input/ndi/ndi_settings_records.h"

namespace nrv::input {

std::unique_ptr<NDIlib_find_settings_t> makeFindSettings() {
  auto settings = std::make_unique<NDIlib_find_settings_t>();
  settings->showLocalSources = true;
  settings->groups = nullptr;
  settings->extraIps = nullptr;
  return settings;
}

std::unique_ptr<NdiReceiverSettings> makeReceiverSettings() {
  auto settings = std::make_unique<NdiReceiverSettings>();
  NDIlib_recv_settings_t& record = settings->record;
  record.sourceToConnectTo = NDIlib_source_t{nullptr, nullptr};
  record.colorFormat = NDIlib_recv_color_format_UYVY_BGRA;
  record.bandwidth = NDIlib_recv_bandwidth_highest;
  record.allowVideoFields = false;
  // The pointer aims into the string beside the record, so assigning a new receiverName later
  // would leave it dangling.
  record.receiverName = settings->receiverName.c_str();
  return settings;
}

}  // namespace nrv::input
