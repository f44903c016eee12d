// An NDI sender as the application lists it: texts copied out of the runtime's source array when
// it is made, so the list never points into memory the runtime may free on its next search.
#pragma once

#include <optional>
#include <string>

#include "ndi_runtime.h"

namespace nrv::input {

class NdiSource {
 public:
  // Copies the record's texts; a null text reads as "Unknown", ill-formed UTF-8 is replaced.
  static NdiSource fromRecord(const NDIlib_source_t& record);

  const std::string& name() const { return name_; }
  const std::string& url() const { return url_; }
  // The record has one address field, so ip and url carry the same text.
  const std::string& ip() const { return url_; }

  // A record for NDIlib_recv_connect with the sender's own bytes (not the repaired texts, which
  // the runtime would not recognise). It points into this object, which must outlive the call.
  NDIlib_source_t connectionRecord() const;

  bool operator==(const NdiSource&) const = default;

 private:
  std::string name_;
  std::string url_;
  std::optional<std::string> senderName_;
  std::optional<std::string> senderUrl_;
};

// "NdiSource(name: CAMERA 1 (Studio), url: 10.0.0.1:5961)"
std::string toText(const NdiSource& source);

}  // namespace nrv::input
