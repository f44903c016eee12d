// The control API of the simulated network (ndi_sim_control.h).
#include <algorithm>
#include <cstring>
#include <string>

#include "demo_senders.h"
#include "guarded_call.h"
#include "ndi_sim_control.h"
#include "sim_network.h"

using nrv::sim::guarded;
using nrv::sim::guardedVoid;
using nrv::sim::SimNetwork;

namespace {

SimNetwork& network() { return SimNetwork::instance(); }

// A C caller can pass any integer as the enumeration, so the value is compared with the listed
// kinds before it is used.
bool validKind(NdiSimFrameKind kind) {
  return kind == ndisim_kind_video || kind == ndisim_kind_audio || kind == ndisim_kind_metadata;
}

// Common path of add and update. The control record is converted first, and change runs only if
// the conversion yields a sender; a null or refused record ends as ndisim_invalid_argument without
// change being called.
template <typename Change>
NdiSimResult withConfig(const NdiSimSenderConfig* config, Change change) {
  if (config == nullptr) {
    return ndisim_invalid_argument;
  }
  auto sender = nrv::sim::senderConfigFromControl(*config);
  if (!sender) {
    return ndisim_invalid_argument;
  }
  return change(std::move(*sender));
}

}  // namespace

extern "C" {

void ndisim_default_sender_config(NdiSimSenderConfig* config) {
  if (config != nullptr) {
    *config = nrv::sim::defaultControlConfig();
  }
}

void ndisim_reset(void) {
  guardedVoid([] { network().reset(); });
}

void ndisim_load_demo_senders(void) {
  guardedVoid([] {
    // The result of addSender is dropped, so a demo sender that is refused, for instance because
    // its name is already present, does not keep the following ones from being tried.
    for (nrv::sim::SenderConfig& sender : nrv::sim::demoSenders()) {
      network().addSender(std::move(sender));
    }
  });
}

NdiSimResult ndisim_add_sender(const NdiSimSenderConfig* config) {
  return guarded(
      [config] {
        return withConfig(config,
                          [](auto sender) { return network().addSender(std::move(sender)); });
      },
      ndisim_invalid_argument);
}

NdiSimResult ndisim_update_sender(const NdiSimSenderConfig* config) {
  return guarded(
      [config] {
        return withConfig(config,
                          [](auto sender) { return network().updateSender(std::move(sender)); });
      },
      ndisim_invalid_argument);
}

NdiSimResult ndisim_remove_sender(const char* name) {
  if (name == nullptr) {
    return ndisim_invalid_argument;
  }
  return guarded([name] { return network().removeSender(name); }, ndisim_invalid_argument);
}

int32_t ndisim_sender_count(void) {
  return guarded([] { return network().senderCount(); }, 0);
}

NdiSimResult ndisim_emit_frames(const char* name, NdiSimFrameKind kind, int32_t count) {
  // A count of zero is accepted and passed on; only negative counts are refused here.
  if (name == nullptr || !validKind(kind) || count < 0) {
    return ndisim_invalid_argument;
  }
  return guarded([&] { return network().emitFrames(name, kind, count); }, ndisim_invalid_argument);
}

NdiSimResult ndisim_inject_frame_type(const char* name, NdiSimFrameKind kind, int32_t frameType) {
  // Negative numbers are outside the frame-type enumeration's range in C and C++ alike.
  if (name == nullptr || !validKind(kind) || frameType < 0) {
    return ndisim_invalid_argument;
  }
  return guarded([&] { return network().injectFrameType(name, kind, frameType); },
                 ndisim_invalid_argument);
}

void ndisim_set_failure(NdiSimFailure failure, int32_t enabled) {
  // The failure is stored in the diagnostics object, so the network is told separately that a
  // control call took place. Such a call is what stops NDIlib_initialize from adding the demo
  // senders.
  network().markControlled();
  network().diagnostics().setFailure(failure, enabled != 0);
}

int64_t ndisim_outstanding_frames(NdiSimFrameKind kind) {
  return guarded([kind] { return network().frames().outstanding(kind); }, int64_t{0});
}

int64_t ndisim_frames_sent(NdiSimFrameKind kind) {
  // The range test relies on the kinds being numbered 0 to 2 without gaps. Another value gives 0,
  // as a count has no way to report an error.
  return kind >= ndisim_kind_video && kind <= ndisim_kind_metadata
             ? network().diagnostics().framesDue(kind)
             : 0;
}

int64_t ndisim_invalid_free_count(void) { return network().diagnostics().invalidFrees(); }

int32_t ndisim_connection_count(const char* name) {
  if (name == nullptr) {
    return 0;
  }
  return guarded([name] { return network().connectionCount(name); }, 0);
}

int32_t ndisim_live_finders(void) {
  return guarded([] { return network().liveFinders(); }, 0);
}

int32_t ndisim_live_receivers(void) {
  return guarded([] { return network().liveReceivers(); }, 0);
}

int32_t ndisim_initialize_depth(void) { return network().diagnostics().initializeDepth(); }

void ndisim_last_create_info(NdiSimCreateInfo* info) {
  // The whole record is copied out. The receiver name is an array inside it, so the caller's copy
  // does not depend on later create calls.
  if (info != nullptr) {
    *info = network().diagnostics().createInfo();
  }
}

int64_t ndisim_call_trace(char* buffer, int64_t capacity) {
  return guarded(
      [buffer, capacity] {
        // One local copy of the trace serves both the bytes and the returned length, so the two
        // agree.
        const std::string text = network().diagnostics().traceText();
        if (buffer != nullptr && capacity > 0) {
          // One byte is kept for the NUL. A 20-byte trace with capacity 8 copies 7 bytes, puts the
          // NUL at index 7 and returns 20, so a result of at least capacity means the text was
          // cut. Capacity 1 writes just the NUL; a null buffer only asks for the length.
          const auto copied = std::min<int64_t>(capacity - 1, static_cast<int64_t>(text.size()));
          std::memcpy(buffer, text.data(), static_cast<size_t>(copied));
          buffer[copied] = '\0';
        }
        return static_cast<int64_t>(text.size());
      },
      int64_t{0});
}

}  // extern "C"
