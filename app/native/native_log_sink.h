// Handing a native library's log entries on. Each entry is read (its strict level and its
// text) and given to a sink: the application's log implements it, so this layer needs nothing
// of the layers above. The callbacks and the log worker of the application feed their entries
// through here.
#pragma once

#include <string>
#include <utility>

#include "native/native_log_binding.h"
#include "nrv_native_log/native_log_abi.h"

namespace nrv::native {

class NativeLogSink {
 public:
  virtual ~NativeLogSink() = default;
  // One entry read from a library.
  virtual void logNativeEntry(nrv_com_log_level_e level, std::string text) = 0;
  // Why an entry could not be read ("Unknown value for nrv_com_log_level_e: 7").
  virtual void logUnreadableEntry(std::string reason) = 0;
  // A UTF-8 entry with malformed sequences, each already replaced by U+FFFD. It is logged like
  // any other, so one bad byte never loses a line; a sink whose library promises well-formed
  // text reports the entry instead.
  virtual void logMalformedEntry(nrv_com_log_level_e level, std::string text) {
    logNativeEntry(level, std::move(text));
  }
};

// Reads one entry and hands it to the sink: nothing for an entry without text, the reason for
// one that cannot be read, a UTF-8 text with malformed sequences as malformed. Throws only what
// the sink throws.
void relayNativeLogEntry(const NativeLogEntry& entry, bool utf16, NativeLogSink& sink);

struct NativeLogQueues {
  bool utf8 = true;
  bool utf16 = true;
};

// One pass over a library's log queues: takes the entries each queue held at the start, hands
// each to the sink and frees its text. A sink that throws loses that entry only.
void drainNativeLogQueues(NativeLogBinding& binding, NativeLogQueues queues, NativeLogSink& sink);

}  // namespace nrv::native
