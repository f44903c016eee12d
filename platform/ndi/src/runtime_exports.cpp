// The runtime's exported C functions. Handles are checked against the live instances, so a stale
// or foreign handle does nothing instead of crashing.
#include <memory>

#include "audio_interleave.h"
#include "guarded_call.h"
#include "ndi_runtime.h"
#include "sim_finder.h"
#include "sim_network.h"
#include "sim_receiver.h"

using nrv::sim::guarded;
using nrv::sim::guardedVoid;
using nrv::sim::SimNetwork;

// The member types are taken from the exported functions, so a changed signature carries over by
// itself. The order does not: NDIlib_v5_load fills the table by position, and members of equal
// type, such as initialize and isSupportedCpu, could be swapped there without a compile error.
struct NDIlib_v5_table {
  decltype(&NDIlib_initialize) initialize;
  decltype(&NDIlib_destroy) destroy;
  decltype(&NDIlib_version) version;
  decltype(&NDIlib_is_supported_CPU) isSupportedCpu;
  decltype(&NDIlib_find_create2) findCreate2;
  decltype(&NDIlib_find_destroy) findDestroy;
  decltype(&NDIlib_find_get_current_sources) findGetCurrentSources;
  decltype(&NDIlib_find_wait_for_sources) findWaitForSources;
  decltype(&NDIlib_recv_create_v3) recvCreateV3;
  decltype(&NDIlib_recv_destroy) recvDestroy;
  decltype(&NDIlib_recv_connect) recvConnect;
  decltype(&NDIlib_recv_capture_v2) recvCaptureV2;
  decltype(&NDIlib_recv_capture_v3) recvCaptureV3;
  decltype(&NDIlib_recv_free_video_v2) recvFreeVideoV2;
  decltype(&NDIlib_recv_free_audio_v2) recvFreeAudioV2;
  decltype(&NDIlib_recv_free_metadata) recvFreeMetadata;
  decltype(&NDIlib_util_audio_to_interleaved_32f_v2) utilAudioToInterleaved32fV2;
};

namespace {

SimNetwork& network() { return SimNetwork::instance(); }

NDIlib_frame_type_e asFrameType(int32_t value) { return static_cast<NDIlib_frame_type_e>(value); }

// Shared by both capture versions. An unknown handle reports "no frame" at once, without waiting
// out the timeout, and is thereby distinct from the error value the exports return after an
// exception.
NDIlib_frame_type_e capture(NDIlib_recv_instance_t handle, const nrv::sim::CaptureRequest& request,
                            uint32_t timeoutMs) {
  const auto receiver = network().receiver(handle);
  if (receiver == nullptr) {
    return NDIlib_frame_type_none;
  }
  return asFrameType(receiver->capture(request, timeoutMs));
}

// With no receiver there is nobody to judge the address, so the call is counted as an invalid free
// here. This also covers a frame freed after its receiver was destroyed. For a live handle the
// decision is left to the receiver.
void release(NDIlib_recv_instance_t handle, NdiSimFrameKind kind, const void* data) {
  const auto receiver = network().receiver(handle);
  if (receiver == nullptr) {
    network().diagnostics().countInvalidFree();
    return;
  }
  receiver->release(kind, data);
}

}  // namespace

extern "C" {

bool NDIlib_initialize(void) {
  return guarded(
      [] {
        // Tested first, so a faked failure leaves no demo senders, no raised depth and no trace
        // entry.
        if (network().diagnostics().fails(ndisim_fail_initialize)) {
          return false;
        }
        network().addDemoSendersUnlessControlled();
        network().diagnostics().initialized();
        network().diagnostics().trace("initialize");
        return true;
      },
      false);
}

// Only bookkeeping: finders and receivers that still exist are not touched here. A surplus call
// still shows up in the trace, although the depth stays at 0.
void NDIlib_destroy(void) {
  guardedVoid([] {
    network().diagnostics().destroyed();
    network().diagnostics().trace("destroy");
  });
}

// The text is a string literal, so the pointer stays valid for the life of the program and the
// caller must not free it. Null is returned only when the version failure is switched on.
const char* NDIlib_version(void) {
  if (network().diagnostics().fails(ndisim_fail_version)) {
    return nullptr;
  }
  return "NDI runtime stand-in 5.6 (simulated network)";
}

// The flag means "fail the check", hence the negation: with nothing set, the CPU counts as
// supported.
bool NDIlib_is_supported_CPU(void) { return !network().diagnostics().fails(ndisim_fail_cpu_check); }

// The table is a function-local static: it is built once, on the first call, even when several
// threads arrive together, and later calls return the same address. The entries must follow the
// member order of NDIlib_v5_table.
const NDIlib_v5_table* NDIlib_v5_load(void) {
  static const NDIlib_v5_table table{NDIlib_initialize,
                                     NDIlib_destroy,
                                     NDIlib_version,
                                     NDIlib_is_supported_CPU,
                                     NDIlib_find_create2,
                                     NDIlib_find_destroy,
                                     NDIlib_find_get_current_sources,
                                     NDIlib_find_wait_for_sources,
                                     NDIlib_recv_create_v3,
                                     NDIlib_recv_destroy,
                                     NDIlib_recv_connect,
                                     NDIlib_recv_capture_v2,
                                     NDIlib_recv_capture_v3,
                                     NDIlib_recv_free_video_v2,
                                     NDIlib_recv_free_audio_v2,
                                     NDIlib_recv_free_metadata,
                                     NDIlib_util_audio_to_interleaved_32f_v2};
  return &table;
}

NDIlib_find_instance_t NDIlib_find_create2(const NDIlib_find_settings_t* settings) {
  return guarded(
      [settings]() -> NDIlib_find_instance_t {
        // Traced before the failure test, unlike in NDIlib_initialize, so a faked failure still
        // leaves the attempt and its settings on record.
        network().diagnostics().trace("find_create2");
        // Null settings are allowed; the recorded values of an earlier call then stay in place.
        if (settings != nullptr) {
          network().diagnostics().recordFindCreate(*settings);
        }
        if (network().diagnostics().fails(ndisim_fail_find_create)) {
          return nullptr;
        }
        auto finder = std::make_shared<nrv::sim::SimFinder>(network());
        return static_cast<NDIlib_find_instance_t>(network().addFinder(std::move(finder)));
      },
      nullptr);
}

void NDIlib_find_destroy(NDIlib_find_instance_t finder) {
  guardedVoid([finder] {
    // Traced only when a finder was really removed, so destroying the same handle twice adds one
    // entry.
    if (network().removeFinder(finder)) {
      network().diagnostics().trace("find_destroy");
    }
  });
}

const NDIlib_source_t* NDIlib_find_get_current_sources(NDIlib_find_instance_t handle,
                                                       uint32_t* count) {
  // Set before the lookup and outside guarded(), so an unknown handle yields a null list with a
  // count of 0, not whatever the caller's variable held.
  if (count != nullptr) {
    *count = 0;
  }
  return guarded(
      [handle, count]() -> const NDIlib_source_t* {
        const auto finder = network().finder(handle);
        return finder == nullptr ? nullptr : finder->currentSources(count);
      },
      nullptr);
}

bool NDIlib_find_wait_for_sources(NDIlib_find_instance_t handle, uint32_t timeout_ms) {
  return guarded(
      [handle, timeout_ms] {
        const auto finder = network().finder(handle);
        // An unknown handle returns false immediately, which a caller cannot tell from a false
        // result of the wait itself.
        return finder != nullptr && finder->waitForChange(timeout_ms);
      },
      false);
}

// Follows the order of NDIlib_find_create2: trace, settings, failure test, then the instance. The
// lambda names its return type because nullptr and the handle have different types and could not
// be deduced together.
NDIlib_recv_instance_t NDIlib_recv_create_v3(const NDIlib_recv_settings_t* settings) {
  return guarded(
      [settings]() -> NDIlib_recv_instance_t {
        network().diagnostics().trace("recv_create_v3");
        if (settings != nullptr) {
          network().diagnostics().recordRecvCreate(*settings);
        }
        if (network().diagnostics().fails(ndisim_fail_recv_create)) {
          return nullptr;
        }
        auto receiver = std::make_shared<nrv::sim::SimReceiver>(network());
        // Either a name or an address is enough to connect. With both null the receiver starts
        // unconnected and waits for NDIlib_recv_connect.
        const bool connectNow =
            settings != nullptr && (settings->sourceToConnectTo.name != nullptr ||
                                    settings->sourceToConnectTo.urlAddress != nullptr);
        if (connectNow) {
          // Done before the receiver is added to the network, so the handle is handed out with the
          // connection already requested. It bypasses NDIlib_recv_connect, so the trace shows
          // recv_create_v3 but no recv_connect.
          receiver->connect(&settings->sourceToConnectTo);
        }
        return static_cast<NDIlib_recv_instance_t>(network().addReceiver(std::move(receiver)));
      },
      nullptr);
}

void NDIlib_recv_destroy(NDIlib_recv_instance_t receiver) {
  guardedVoid([receiver] {
    if (network().removeReceiver(receiver)) {
      network().diagnostics().trace("recv_destroy");
    }
  });
}

void NDIlib_recv_connect(NDIlib_recv_instance_t handle, const NDIlib_source_t* source) {
  guardedVoid([handle, source] {
    const auto receiver = network().receiver(handle);
    if (receiver != nullptr) {
      receiver->connect(source);
      // A null source is traced as a disconnect. The entry is written after connect() has
      // returned, so a call that throws leaves none, and neither does an unknown handle.
      network().diagnostics().trace(source != nullptr ? "recv_connect" : "recv_disconnect");
    }
  });
}

// The by-reference lambda is fine because guarded() runs it before returning. Any of the three
// record pointers may be passed on as null; they go into the request unchecked.
NDIlib_frame_type_e NDIlib_recv_capture_v2(NDIlib_recv_instance_t receiver,
                                           NDIlib_video_frame_v2_t* video,
                                           NDIlib_audio_frame_v2_t* audio,
                                           NDIlib_metadata_frame_t* metadata, uint32_t timeout_ms) {
  return guarded(
      [&] {
        return capture(receiver, {video, audio, metadata}, timeout_ms);
      },
      NDIlib_frame_type_error);
}

NDIlib_frame_type_e NDIlib_recv_capture_v3(NDIlib_recv_instance_t receiver,
                                           NDIlib_video_frame_v2_t* video, NDIlib_audio_frame_v3_t*,
                                           NDIlib_metadata_frame_t* metadata, uint32_t timeout_ms) {
  // Audio is delivered through capture_v2 only; a v3 audio record is never filled.
  return guarded(
      [&] {
        return capture(receiver, {video, nullptr, metadata}, timeout_ms);
      },
      NDIlib_frame_type_error);
}

// A null frame is not an early return: it goes on as a null address, so with an unknown handle it
// still counts as an invalid free.
void NDIlib_recv_free_video_v2(NDIlib_recv_instance_t receiver,
                               const NDIlib_video_frame_v2_t* frame) {
  guardedVoid(
      [&] { release(receiver, ndisim_kind_video, frame == nullptr ? nullptr : frame->data); });
}

void NDIlib_recv_free_audio_v2(NDIlib_recv_instance_t receiver,
                               const NDIlib_audio_frame_v2_t* frame) {
  // The kind has to fit the function, since FrameStore::take gives a buffer back only under the
  // kind it was held as.
  guardedVoid(
      [&] { release(receiver, ndisim_kind_audio, frame == nullptr ? nullptr : frame->data); });
}

void NDIlib_recv_free_metadata(NDIlib_recv_instance_t receiver,
                               const NDIlib_metadata_frame_t* frame) {
  guardedVoid(
      [&] { release(receiver, ndisim_kind_metadata, frame == nullptr ? nullptr : frame->data); });
}

// Works on the two records alone, with no handle or network involved. An exception is swallowed,
// so the caller gets no sign that the conversion failed.
void NDIlib_util_audio_to_interleaved_32f_v2(const NDIlib_audio_frame_v2_t* source,
                                             NDIlib_audio_frame_interleaved_32f_t* target) {
  guardedVoid([&] { nrv::sim::interleaveAudio(source, target); });
}

}  // extern "C"
