#pragma once
// The input of one simulated device: its enabled mode and streams, the callback, and the
// device's own thread ("sim-decklink-<id>") that reports format changes and delivers frames.
//
// Locking: mutex_ guards every field below it. The callback is never called under mutex_: the
// thread takes a counted copy, marks a call in flight and unlocks, so the callback may call
// back into the input (a restart after a format change). Clearing the callback from another
// thread waits until no call is in flight.

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "nrv_com/com_ptr.h"
#include "nrv_decklink_api/decklink_interfaces.h"
#include "nrv_sim_decklink/sim_control.h"
#include "test_pattern.h"

namespace nrv::sim::decklink {

namespace api = nrv::decklink;

class InputEngine {
 public:
  // The thread holds the engine too, so the engine outlives a shutdown begun on its thread.
  static std::shared_ptr<InputEngine> start(std::int64_t persistentId, SimSignal signal,
                                            bool freeRunning);
  // Ends the thread: joins it, or lets it finish alone when called on it.
  void shutdown();

  HRESULT setCallback(api::IDeckLinkInputCallback* callback);
  HRESULT enable(api::DisplayMode mode, api::PixelFormat format, std::uint32_t flags);
  HRESULT disable();
  HRESULT startStreams();
  HRESULT stopStreams();
  HRESULT flushStreams();

  void changeSignal(SimSignal signal);
  int deliver(int count);
  void setFreeRunning(bool freeRunning);
  SimInputStatus status() const;
  std::int64_t framesSent() const;

  InputEngine(std::int64_t persistentId, SimSignal signal, bool freeRunning);

 private:
  struct FormatNotice {
    std::uint32_t events;
    api::DisplayMode mode;
    std::uint32_t detectedFlags;
  };
  struct DeliveryRequest {
    int count;
    std::promise<int> done;
  };
  // A frame's picture, made ahead of its frame.
  struct Picture {
    std::shared_ptr<const TestPattern> pattern;
    std::uint64_t frameIndex = 0;
    std::shared_ptr<std::vector<std::uint8_t>> pixels;
  };

  void run();
  bool onEngineThread() const { return std::this_thread::get_id() == threadId_; }
  std::optional<FormatNotice> takeFormatNotice();
  void reportFormatChange(std::unique_lock<std::mutex>& lock, const FormatNotice& notice);
  bool deliverOneFrame(std::unique_lock<std::mutex>& lock);
  void callbackDone(std::unique_lock<std::mutex>& lock,
                    com::ComPtr<api::IDeckLinkInputCallback>& callback);
  std::shared_ptr<std::vector<std::uint8_t>> pictureOf(
      const std::shared_ptr<const TestPattern>& pattern, std::uint64_t frameIndex);
  void prepareNext(const std::shared_ptr<const TestPattern>& pattern, std::uint64_t frameIndex,
                   std::shared_ptr<std::vector<std::uint8_t>> used);

  const std::int64_t persistentId_;
  std::thread thread_;
  std::thread::id threadId_;

  mutable std::mutex mutex_;
  std::condition_variable wake_;  // work for the thread
  std::condition_variable idle_;  // a callback call has finished
  bool stopping_ = false;
  com::ComPtr<api::IDeckLinkInputCallback> callback_;
  int callbacksInFlight_ = 0;
  SimSignal signal_;
  std::optional<SimSignal> notifiedSignal_;
  bool freeRunning_;
  bool enabled_ = false;
  bool streaming_ = false;
  api::DisplayMode mode_{};
  api::PixelFormat format_{};
  std::uint32_t flags_ = 0;
  int enableCount_ = 0;
  int startCount_ = 0;
  std::uint64_t frameIndex_ = 0;
  std::int64_t framesSent_ = 0;  // handed to the callback, and the ticks skipped while it was busy
  std::shared_ptr<const TestPattern> pattern_;
  std::deque<std::unique_ptr<DeliveryRequest>> requests_;

  // Only the engine's thread touches next_: the next frame's picture, made right after a
  // delivery (in the memory of the last one when nobody holds that any more), so a frame is
  // ready the moment it is due, as a real input's is.
  Picture next_;
};

}  // namespace nrv::sim::decklink
