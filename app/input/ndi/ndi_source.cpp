/*
 * Turns the runtime's source records into values that own their texts, and back into records for
 * connecting. Each text is kept twice: as the sender's raw bytes, and as a repaired copy for
 * display.
 */
#include "input/ndi/ndi_source.h"

#include "nrv_text/utf_text.h"

namespace nrv::input {

namespace {

// Null stays apart from an empty text, so connectionRecord can hand back null where the sender's
// record had null.
std::optional<std::string> copyOf(const char* text) {
  return text == nullptr ? std::nullopt : std::optional<std::string>(text);
}

std::string shown(const std::optional<std::string>& text) {
  return text ? text::sanitizeUtf8(*text) : std::string("Unknown");
}

}  // namespace

NdiSource NdiSource::fromRecord(const NDIlib_source_t& record) {
  NdiSource source;
  source.senderName_ = copyOf(record.name);
  source.senderUrl_ = copyOf(record.urlAddress);
  source.name_ = shown(source.senderName_);
  source.url_ = shown(source.senderUrl_);
  return source;
}

NDIlib_source_t NdiSource::connectionRecord() const {
  return NDIlib_source_t{senderName_ ? senderName_->c_str() : nullptr,
                         senderUrl_ ? senderUrl_->c_str() : nullptr};
}

std::string toText(const NdiSource& source) {
  return "NdiSource(name: " + source.name() + ", url: " + source.url() + ")";
}

}  // namespace nrv::input
