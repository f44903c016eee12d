#pragma once
// The shared state of one source reader: stream selection, current media types, the read
// requests waiting for a sample, and the callback. The reader object owns it; tasks on the
// framework thread (free-running frames, deliveries asked for by tests) hold it only while
// they run, so closing the reader ends them.

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <vector>

#include "device_objects.h"
#include "nrv_mf/sim_camera_control.h"
#include "work_queue.h"

namespace nrv::sim {

enum class CallbackKind { sample, streamError, endOfStream, streamTick };

class ReaderCore : public std::enable_shared_from_this<ReaderCore> {
 public:
  ReaderCore(com::ComPtr<MediaSource> source, com::ComPtr<mf::IMFSourceReaderCallback> callback);

  const SimCamera& camera() const { return source_->camera(); }
  bool isAsync() const { return asyncMode_; }
  bool validStream(mf::DWORD stream) const { return stream < camera().streams.size(); }
  bool sourceShutDown() const { return source_->isShutDown(); }

  HRESULT setSelection(mf::DWORD stream, bool selected);
  HRESULT selection(mf::DWORD stream, bool& selected);
  HRESULT setCurrentType(mf::DWORD stream, const SimMediaType& type);
  HRESULT currentType(mf::DWORD stream, SimMediaType& type);
  HRESULT requestRead(mf::DWORD stream);
  void flush(mf::DWORD stream);
  void close();

  // Starts the frame timer of a free-running camera.
  void startFreeRunning();

  // Runs on the framework thread: answers the oldest read request with a callback of this kind.
  Delivery deliverNow(CallbackKind kind, const SampleOptions& options);
  // For tests: waits until a read request is pending (false after the time-out or on close).
  bool waitForPendingRead(std::chrono::milliseconds timeout);
  Delivery deliverEventNow(MediaEventType type, HRESULT status);
  ReaderState state();

  // A sample of frame `frameIndex` of this media type, at the length the options ask for.
  static com::ComPtr<mf::IMFSample> makeSample(const SimMediaType& type, std::uint64_t frameIndex,
                                               const SampleOptions& options);

 private:
  void scheduleFrame(WorkClock::time_point due);
  std::optional<mf::DWORD> firstSelectedStream() const;  // mutex_ held

  const com::ComPtr<MediaSource> source_;
  const bool asyncMode_;

  std::mutex mutex_;
  std::condition_variable changed_;
  // Guarded by mutex_.
  com::ComPtr<mf::IMFSourceReaderCallback> callback_;  // emptied on close
  bool closed_ = false;
  std::vector<bool> selected_;
  std::vector<SimMediaType> currentTypes_;
  std::deque<mf::DWORD> pendingReads_;
  std::uint64_t nextFrame_ = 0;
  std::uint64_t delivered_ = 0;
  std::uint64_t dropped_ = 0;
  std::uint64_t flushes_ = 0;
};

}  // namespace nrv::sim
