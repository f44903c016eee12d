/*
 * Keeps the state of one source reader and answers its read requests through the application's
 * callback. requestRead queues a stream number; deliverNow, run by the frame timer or for a test,
 * takes the oldest one, builds the sample and calls back. One mutex guards the queue, selection,
 * types and counters, but the callback is called without it, so it can ask for the next read
 * straight away. After close(), deliveries return an empty result and the timer stops scheduling
 * itself.
 */
#include "reader_core.h"

#include <algorithm>
#include <cstring>

#include "media_objects.h"
#include "nrv_mf/test_pattern.h"
#include "sim_camera_catalog.h"

namespace nrv::sim {
namespace {

mf::DWORD flagsOf(CallbackKind kind) {
  switch (kind) {
    case CallbackKind::streamError:
      return mf::MF_SOURCE_READERF_ERROR;
    case CallbackKind::endOfStream:
      return mf::MF_SOURCE_READERF_ENDOFSTREAM;
    case CallbackKind::streamTick:
      return mf::MF_SOURCE_READERF_STREAMTICK;
    case CallbackKind::sample:
      break;
  }
  return 0;
}

// At 30 frames a second the period is 33,333,333 ns, cut to 333,333 units of 100 ns, so frame 3 is
// stamped 999,999. Rounding the period before multiplying keeps the spacing even.
mf::LONGLONG sampleTime100ns(const SimMediaType& type, std::uint64_t frameIndex) {
  return static_cast<mf::LONGLONG>(frameIndex) * (framePeriod(type).count() / 100);
}

}  // namespace

// Members are initialized in declaration order: asyncMode_ must stay declared before callback_,
// since it tests the parameter that callback_ then moves from. It stays true after close() has
// emptied callback_.
ReaderCore::ReaderCore(com::ComPtr<MediaSource> source,
                       com::ComPtr<mf::IMFSourceReaderCallback> callback)
    : source_(std::move(source)),
      asyncMode_(static_cast<bool>(callback)),
      callback_(std::move(callback)) {
  const auto& streams = camera().streams;
  selected_.assign(streams.size(), false);
  if (!selected_.empty()) selected_[0] = true;  // the first stream starts selected
  for (const SimStream& stream : streams) {
    // Each stream gets an entry, even one without media types, so selected_ and currentTypes_ have
    // the same size and one index check serves both.
    currentTypes_.push_back(stream.mediaTypes.empty() ? SimMediaType{} : stream.mediaTypes[0]);
  }
}

HRESULT ReaderCore::setSelection(mf::DWORD stream, bool selected) {
  std::lock_guard lock(mutex_);
  if (stream == mf::MF_SOURCE_READER_ALL_STREAMS) {
    std::fill(selected_.begin(), selected_.end(), selected);
    return com::S_OK;
  }
  if (stream == mf::MF_SOURCE_READER_FIRST_VIDEO_STREAM) stream = 0;
  if (stream >= selected_.size()) return mf::MF_E_INVALIDSTREAMNUMBER;
  selected_[stream] = selected;
  return com::S_OK;
}

HRESULT ReaderCore::selection(mf::DWORD stream, bool& selected) {
  std::lock_guard lock(mutex_);
  if (stream >= selected_.size()) return mf::MF_E_INVALIDSTREAMNUMBER;
  selected = selected_[stream];
  return com::S_OK;
}

HRESULT ReaderCore::setCurrentType(mf::DWORD stream, const SimMediaType& type) {
  // Needs no lock, because the camera's stream list is const; only currentTypes_ below is shared,
  // changing state.
  if (!validStream(stream)) return mf::MF_E_INVALIDSTREAMNUMBER;
  const auto& natives = camera().streams[stream].mediaTypes;
  if (std::find(natives.begin(), natives.end(), type) == natives.end()) {
    return mf::MF_E_INVALIDMEDIATYPE;
  }
  std::lock_guard lock(mutex_);
  currentTypes_[stream] = type;
  return com::S_OK;
}

HRESULT ReaderCore::currentType(mf::DWORD stream, SimMediaType& type) {
  std::lock_guard lock(mutex_);
  if (stream >= currentTypes_.size()) return mf::MF_E_INVALIDSTREAMNUMBER;
  type = currentTypes_[stream];
  return com::S_OK;
}

HRESULT ReaderCore::requestRead(mf::DWORD stream) {
  {
    std::lock_guard lock(mutex_);
    if (stream == mf::MF_SOURCE_READER_FIRST_VIDEO_STREAM) stream = 0;
    if (stream == mf::MF_SOURCE_READER_ANY_STREAM) {
      // The stream is settled when the request is made: with streams 1 and 2 selected, 1 is
      // queued, and a later change of selection does not move the request.
      const auto first = firstSelectedStream();
      if (!first) return mf::MF_E_INVALIDREQUEST;
      stream = *first;
    }
    if (stream >= selected_.size()) return mf::MF_E_INVALIDSTREAMNUMBER;
    if (closed_ || source_->isShutDown()) return mf::MF_E_SHUTDOWN;
    if (!selected_[stream]) return mf::MF_E_INVALIDREQUEST;
    pendingReads_.push_back(stream);
  }
  // Wakes waitForPendingRead, after the lock is released so that the waiter can take it at once.
  changed_.notify_all();
  return com::S_OK;
}

void ReaderCore::flush(mf::DWORD stream) {
  com::ComPtr<mf::IMFSourceReaderCallback> callback;
  {
    std::lock_guard lock(mutex_);
    std::erase_if(pendingReads_, [stream](mf::DWORD pending) {
      return stream == mf::MF_SOURCE_READER_ALL_STREAMS || pending == stream;
    });
    ++flushes_;
    // The task gets its own reference, so OnFlush still arrives if close() empties callback_
    // before the task runs.
    callback = callback_;
  }
  // The flush completes asynchronously, as it does in the real framework.
  if (callback) postWork([callback, stream] { callback->OnFlush(stream); });
}

void ReaderCore::close() {
  // Releasing the last reference can run the application's destructor, which may call back into
  // this reader; under mutex_ that would lock it twice on one thread.
  com::ComPtr<mf::IMFSourceReaderCallback> callback;
  {
    std::lock_guard lock(mutex_);
    closed_ = true;
    pendingReads_.clear();
    callback = std::move(callback_);
  }
  changed_.notify_all();
  // `callback` is released here, outside the lock.
}

void ReaderCore::startFreeRunning() {
  if (asyncMode_ && camera().delivery == SampleDelivery::freeRunning) {
    scheduleFrame(WorkClock::now());
  }
}

void ReaderCore::scheduleFrame(WorkClock::time_point due) {
  // The queued task holds only a weak pointer, so a waiting frame does not keep the reader alive.
  // Each run queues the next one until the reader is gone, closed or its source is shut down.
  postWorkAt(due, [weak = weak_from_this(), due] {
    const std::shared_ptr<ReaderCore> core = weak.lock();
    if (!core) return;
    SimMediaType type;
    bool readPending = false;
    {
      std::lock_guard lock(core->mutex_);
      if (core->closed_ || core->source_->isShutDown()) return;
      readPending = !core->pendingReads_.empty();
      // A dropped frame does not advance nextFrame_: if one is dropped after sample 4, the next
      // sample is still 5, with no gap in the time stamps.
      if (!readPending) ++core->dropped_;
      type = core->currentTypes_.at(core->firstSelectedStream().value_or(0));
    }
    // The lock is released by now, since deliverNow takes it again. A flush may have emptied the
    // queue in between, so deliverNow checks once more and may deliver nothing.
    if (readPending) core->deliverNow(CallbackKind::sample, SampleOptions{});
    // Late frames are not made up for: the next one is due a period from now at the latest.
    const auto period = framePeriod(type);
    // With a frame due at 0 ms and a period of 33 ms, a run that gets here at 50 ms schedules the
    // next for 50, not 33, and later frames count on from there.
    core->scheduleFrame(std::max(due + period, WorkClock::now()));
  });
}

std::optional<mf::DWORD> ReaderCore::firstSelectedStream() const {
  for (std::size_t i = 0; i < selected_.size(); ++i) {
    if (selected_[i]) return static_cast<mf::DWORD>(i);
  }
  return std::nullopt;
}

com::ComPtr<mf::IMFSample> ReaderCore::makeSample(const SimMediaType& type,
                                                  std::uint64_t frameIndex,
                                                  const SampleOptions& options) {
  const PixelLayout layout = layoutForSubtype(type.subtype);
  std::vector<std::uint8_t> bytes(patternFrameBytes(layout, type.width, type.height));
  renderTestPattern(layout, type.width, type.height, frameIndex, bytes);
  // The picture is rendered at its full size first; a smaller length then cuts off its end and a
  // larger one appends zero bytes.
  if (options.bytes) bytes.resize(*options.bytes);
  auto buffer = com::makeComObject<MediaBuffer>(std::move(bytes));
  return com::makeComObject<Sample>(std::move(buffer), sampleTime100ns(type, frameIndex));
}

Delivery ReaderCore::deliverNow(CallbackKind kind, const SampleOptions& options) {
  mf::DWORD stream = 0;
  std::uint64_t frameIndex = 0;
  SimMediaType type;
  com::ComPtr<mf::IMFSourceReaderCallback> callback;
  {
    std::lock_guard lock(mutex_);
    if (closed_ || !callback_ || pendingReads_.empty() || source_->isShutDown()) return {};
    stream = pendingReads_.front();
    pendingReads_.pop_front();
    type = currentTypes_.at(stream);
    // Only samples use up a frame number. The other kinds report index 0 and time 0.
    if (kind == CallbackKind::sample) frameIndex = nextFrame_++;
    // This reference keeps the callback alive if close() runs during OnReadSample.
    callback = callback_;
  }
  changed_.notify_all();
  com::ComPtr<mf::IMFSample> sample;
  if (kind == CallbackKind::sample) sample = makeSample(type, frameIndex, options);
  // End of stream and stream ticks report S_OK, whatever status the options hold.
  const bool carriesStatus = kind == CallbackKind::sample || kind == CallbackKind::streamError;
  const HRESULT status = carriesStatus ? options.status : com::S_OK;
  const HRESULT result = callback->OnReadSample(status, stream, flagsOf(kind) | options.extraFlags,
                                                sampleTime100ns(type, frameIndex), sample.get());
  {
    std::lock_guard lock(mutex_);
    // Counted once the callback has returned, so a count of 3 means three finished sample
    // callbacks.
    if (kind == CallbackKind::sample) ++delivered_;
  }
  changed_.notify_all();
  return Delivery{true, result, frameIndex};
}

// True reserves nothing: the request can be flushed before the delivery runs, which is why
// deliverNow checks the queue itself.
bool ReaderCore::waitForPendingRead(std::chrono::milliseconds timeout) {
  std::unique_lock lock(mutex_);
  return changed_.wait_for(lock, timeout, [this] { return closed_ || !pendingReads_.empty(); }) &&
         !closed_;
}

// Uses up no read request, so an event can arrive while none is pending. It goes out under the
// first selected stream, or 0 when none is selected.
Delivery ReaderCore::deliverEventNow(MediaEventType type, HRESULT status) {
  com::ComPtr<mf::IMFSourceReaderCallback> callback;
  mf::DWORD stream = 0;
  {
    std::lock_guard lock(mutex_);
    if (closed_ || !callback_) return {};
    callback = callback_;
    stream = firstSelectedStream().value_or(0);
  }
  auto event = com::makeComObject<MediaEvent>(type, status);
  return Delivery{true, callback->OnEvent(stream, event.get()), 0};
}

ReaderState ReaderCore::state() {
  // One lock covers the whole copy, so the fields belong to the same moment. With no stream
  // selected, currentType keeps its default.
  std::lock_guard lock(mutex_);
  ReaderState state;
  state.open = !closed_;
  state.readPending = !pendingReads_.empty();
  state.selectedStream = firstSelectedStream();
  if (state.selectedStream) state.currentType = currentTypes_.at(*state.selectedStream);
  state.samplesDelivered = delivered_;
  state.samplesDropped = dropped_;
  state.flushes = flushes_;
  return state;
}

}  // namespace nrv::sim
