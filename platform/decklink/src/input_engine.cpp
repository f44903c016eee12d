/*
 * Plays a video signal into an input callback from a thread of its own. Control calls change the
 * shared state under mutex_ and wake run(), which on each pass first reports a changed signal,
 * then serves a delivery request, then sends a frame if the free-running clock is due. A frame
 * takes its pixels from next_, goes to the callback without the lock, and is followed by the
 * drawing of the next picture. Frames flow only after enable() and startStreams(), with a callback
 * set and the signal in the enabled mode.
 */
#include "input_engine.h"

#include <pthread.h>

#include <chrono>
#include <cmath>
#include <string>

#include "nrv_sim_decklink/display_modes.h"
#include "sim_objects.h"

namespace nrv::sim::decklink {

using com::E_ACCESSDENIED;
using com::E_INVALIDARG;
using com::S_OK;
using namespace api::detected_signal_flags;

namespace {

struct FormatTraits {
  ColorModel colorModel;
  int bitDepth;
};

// Gives the colour model and depth that a pixel format carries, for takeFormatNotice to compare
// with the signal. An unspecified or unlisted format gives nullopt, which counts there as a colour
// space change.
std::optional<FormatTraits> traitsOf(api::PixelFormat format) {
  switch (format) {
    case api::PixelFormat::yuv8:
      return FormatTraits{ColorModel::yCbCr422, 8};
    case api::PixelFormat::yuv10:
      return FormatTraits{ColorModel::yCbCr422, 10};
    case api::PixelFormat::bgra8:
    case api::PixelFormat::argb8:
      return FormatTraits{ColorModel::rgb444, 8};
    case api::PixelFormat::rgb10:
      return FormatTraits{ColorModel::rgb444, 10};
    case api::PixelFormat::rgb12:
      return FormatTraits{ColorModel::rgb444, 12};
    case api::PixelFormat::unspecified:
      break;
  }
  return std::nullopt;
}

std::uint32_t detectedFlagsOf(const SimSignal& signal) {
  std::uint32_t flags = signal.colorModel == ColorModel::yCbCr422 ? yCbCr422 : rgb444;
  // Any depth other than 12 or 10 is reported as 8 bits.
  flags |= signal.bitDepth == 12 ? bitDepth12 : signal.bitDepth == 10 ? bitDepth10 : bitDepth8;
  if (signal.dualStream3d) flags |= dualStream3d;
  return flags;
}

// Turns the start into a frame total, adds the frames and splits the sum again. At 25 frames per
// second, 10:00:00:00 plus 30 frames is 900030; the remainder by 25 is 5 and the quotient 36001
// seconds, so the result is 10:00:01:05. No frame numbers are dropped, and the hours wrap after
// 23.
SimTimecode advance(SimTimecode start, std::uint64_t frames, int framesPerSecond) {
  const std::uint64_t fps = static_cast<std::uint64_t>(std::max(1, framesPerSecond));
  std::uint64_t total =
      ((static_cast<std::uint64_t>(start.hours) * 60 + start.minutes) * 60 + start.seconds) * fps +
      start.frames + frames;
  SimTimecode result;
  result.frames = static_cast<std::uint8_t>(total % fps);
  total /= fps;
  result.seconds = static_cast<std::uint8_t>(total % 60);
  total /= 60;
  result.minutes = static_cast<std::uint8_t>(total % 60);
  result.hours = static_cast<std::uint8_t>((total / 60) % 24);
  return result;
}

}  // namespace

// Starts no thread; a running engine comes from start().
InputEngine::InputEngine(std::int64_t persistentId, SimSignal signal, bool freeRunning)
    : persistentId_(persistentId), signal_(signal), freeRunning_(freeRunning) {}

std::shared_ptr<InputEngine> InputEngine::start(std::int64_t persistentId, SimSignal signal,
                                                bool freeRunning) {
  auto engine = std::make_shared<InputEngine>(persistentId, signal, freeRunning);
  // Held until start() returns: run() needs this lock, so it cannot read threadId_ before it is
  // written below.
  std::unique_lock lock(engine->mutex_);
  // The lambda's own reference keeps the engine alive while the thread runs, so dropping the
  // returned pointer does not end it; shutdown() does.
  engine->thread_ = std::thread([engine] {
    const std::string name = "sim-decklink-" + std::to_string(engine->persistentId_ % 10000);
    // Linux refuses thread names longer than 15 characters, hence the cut.
    pthread_setname_np(pthread_self(), name.substr(0, 15).c_str());
    engine->run();
  });
  engine->threadId_ = engine->thread_.get_id();
  return engine;
}

void InputEngine::shutdown() {
  {
    std::lock_guard lock(mutex_);
    // Set under the lock so that run() cannot miss it between testing stopping_ and starting to
    // wait.
    stopping_ = true;
  }
  wake_.notify_all();
  if (!thread_.joinable()) return;
  // A thread cannot join itself, which matters when the callback gives up the last reference to
  // the device.
  if (onEngineThread()) {
    thread_.detach();
  } else {
    thread_.join();
  }
}

HRESULT InputEngine::setCallback(api::IDeckLinkInputCallback* callback) {
  com::ComPtr<api::IDeckLinkInputCallback> previous;
  {
    std::unique_lock lock(mutex_);
    previous = std::exchange(callback_, com::ComPtr<api::IDeckLinkInputCallback>::share(callback));
    // Once a clearing call from another thread returns, the old callback gets no more calls. On
    // the engine's thread the wait would be for the very call that is running, so it is skipped.
    // Setting a different callback does not wait.
    if (callback == nullptr && !onEngineThread()) {
      idle_.wait(lock, [this] { return callbacksInFlight_ == 0; });
    }
  }
  return S_OK;  // previous is released here, outside the lock
}

HRESULT InputEngine::enable(api::DisplayMode mode, api::PixelFormat format, std::uint32_t flags) {
  const DisplayModeInfo* info = findDisplayMode(mode);
  if (info == nullptr || rowBytesFor(format, info->width) == 0) return E_INVALIDARG;
  // Drawn up before the lock is taken, and new on each enable even in the same mode, so a picture
  // prepared from the old pattern no longer matches in pictureOf.
  auto pattern = std::make_shared<const TestPattern>(info->width, info->height, format);
  std::lock_guard lock(mutex_);
  enabled_ = true;
  mode_ = mode;
  format_ = format;
  flags_ = flags;
  pattern_ = std::move(pattern);
  ++enableCount_;
  return S_OK;
}

// Ends the streams as well, so startStreams is refused until the next enable().
HRESULT InputEngine::disable() {
  std::lock_guard lock(mutex_);
  enabled_ = false;
  streaming_ = false;
  pattern_.reset();
  return S_OK;
}

HRESULT InputEngine::startStreams() {
  {
    std::lock_guard lock(mutex_);
    if (!enabled_) return E_ACCESSDENIED;
    streaming_ = true;
    ++startCount_;
    // A start from outside detects the signal afresh; a restart from the callback does not
    // report the same signal again.
    if (!onEngineThread()) notifiedSignal_.reset();
  }
  wake_.notify_all();
  return S_OK;
}

HRESULT InputEngine::stopStreams() {
  std::lock_guard lock(mutex_);
  streaming_ = false;
  return S_OK;
}

// Frames are made and handed over one at a time, so there is no queue to empty.
HRESULT InputEngine::flushStreams() { return S_OK; }

void InputEngine::changeSignal(SimSignal signal) {
  {
    std::lock_guard lock(mutex_);
    // A frame already under way keeps the copy of the signal that it took.
    signal_ = signal;
  }
  wake_.notify_all();
}

// Blocks until the engine's thread has worked through the request and returns how many frames
// really went out. Call it from another thread, since the engine's thread is the one that fulfils
// the promise.
int InputEngine::deliver(int count) {
  auto request = std::make_unique<DeliveryRequest>();
  request->count = count;
  std::future<int> done = request->done.get_future();
  {
    std::lock_guard lock(mutex_);
    // Tested under the lock that run() holds while it answers the remaining requests, so a request
    // is either refused here or answered there.
    if (stopping_) return 0;
    requests_.push_back(std::move(request));
  }
  wake_.notify_all();
  return done.get();
}

void InputEngine::setFreeRunning(bool freeRunning) {
  {
    std::lock_guard lock(mutex_);
    freeRunning_ = freeRunning;
  }
  wake_.notify_all();
}

std::int64_t InputEngine::framesSent() const {
  std::lock_guard lock(mutex_);
  return framesSent_;
}

SimInputStatus InputEngine::status() const {
  std::lock_guard lock(mutex_);
  return SimInputStatus{enabled_,     streaming_, static_cast<bool>(callback_),
                        mode_,        format_,    flags_,
                        enableCount_, startCount_};
}

// Needs the lock held. Compares the signal with the enabled mode and format, once per signal: with
// Hp25 and yuv8 enabled, a 10-bit Hi50 signal sets all three events, as mode, field dominance and
// depth differ.
std::optional<InputEngine::FormatNotice> InputEngine::takeFormatNotice() {
  if (!enabled_ || !streaming_ || !callback_ ||
      (flags_ & api::video_input_flags::enableFormatDetection) == 0) {
    return std::nullopt;
  }
  if (notifiedSignal_ == signal_) return std::nullopt;
  const DisplayModeInfo* enabledMode = findDisplayMode(mode_);
  const DisplayModeInfo* signalMode = findDisplayMode(signal_.mode);
  if (enabledMode == nullptr || signalMode == nullptr) return std::nullopt;
  std::uint32_t events = 0;
  if (signal_.mode != mode_) events |= api::format_changed_events::displayModeChanged;
  if (signalMode->fieldDominance != enabledMode->fieldDominance) {
    events |= api::format_changed_events::fieldDominanceChanged;
  }
  const auto traits = traitsOf(format_);
  if (!traits || traits->colorModel != signal_.colorModel || traits->bitDepth != signal_.bitDepth) {
    events |= api::format_changed_events::colorspaceChanged;
  }
  // Remembered even when nothing differs, so a matching signal is not compared again on every
  // pass.
  notifiedSignal_ = signal_;
  if (events == 0) return std::nullopt;
  return FormatNotice{events, signal_.mode, detectedFlagsOf(signal_)};
}

// Entered without the lock and left with it. The copy goes before the count drops, so a
// setCallback(nullptr) that waited returns after this reference is gone too.
void InputEngine::callbackDone(std::unique_lock<std::mutex>& lock,
                               com::ComPtr<api::IDeckLinkInputCallback>& callback) {
  callback.reset();  // may free the callback: never under the lock
  lock.lock();
  --callbacksInFlight_;
  idle_.notify_all();
}

// Takes and returns the lock held but drops it for the call, so callers must test the state again
// afterwards.
void InputEngine::reportFormatChange(std::unique_lock<std::mutex>& lock,
                                     const FormatNotice& notice) {
  com::ComPtr<api::IDeckLinkInputCallback> callback = callback_;
  ++callbacksInFlight_;
  lock.unlock();
  if (const DisplayModeInfo* info = findDisplayMode(notice.mode)) {
    auto mode = com::makeComObject<SimDisplayMode>(*info, persistentId_);
    callback->VideoInputFormatChanged(notice.events, mode.get(), notice.detectedFlags);
  }
  callbackDone(lock, callback);
}

bool InputEngine::deliverOneFrame(std::unique_lock<std::mutex>& lock) {
  if (auto notice = takeFormatNotice()) reportFormatChange(lock, *notice);
  // Tested after the report, whose callback may have stopped the streams or enabled another mode.
  // A signal in another mode gives no frame; a difference in colour alone does not hold it back.
  if (!enabled_ || !streaming_ || !callback_ || !pattern_ || mode_ != signal_.mode) return false;
  com::ComPtr<api::IDeckLinkInputCallback> callback = callback_;
  std::shared_ptr<const TestPattern> pattern = pattern_;
  // The index, and with it the timecode, runs on through stops, restarts and mode changes. Skipped
  // ticks do not advance it.
  const std::uint64_t index = frameIndex_++;
  ++framesSent_;
  const SimSignal signal = signal_;
  const DisplayModeInfo* info = findDisplayMode(mode_);
  ++callbacksInFlight_;
  lock.unlock();

  std::optional<SimFrameTimecode> timecode;
  if (signal.hasTimecode && info != nullptr) {
    // Timecode counts whole frames, so the rate is rounded: 30000 / 1001 gives 30.
    const int fps = static_cast<int>(std::lround(static_cast<double>(info->timeScale) /
                                                 static_cast<double>(info->frameDuration)));
    timecode = SimFrameTimecode{advance(signal.startTimecode, index, fps),
                                signal.fieldMark ? api::timecode_flags::fieldMark : 0u};
  }
  std::shared_ptr<std::vector<std::uint8_t>> pixels = pictureOf(pattern, index);
  auto frame =
      com::makeComObject<SimVideoFrame>(pattern->width(), pattern->height(), pattern->rowBytes(),
                                        pattern->format(), pixels, timecode, persistentId_);
  callback->VideoInputFrameArrived(frame.get(), nullptr);
  // Dropped before prepareNext, which can draw into the same pixels only if no frame still holds
  // them.
  frame.reset();
  prepareNext(pattern, index + 1, std::move(pixels));
  callbackDone(lock, callback);
  return true;
}

std::shared_ptr<std::vector<std::uint8_t>> InputEngine::pictureOf(
    const std::shared_ptr<const TestPattern>& pattern, std::uint64_t frameIndex) {
  if (next_.pixels && next_.pattern == pattern && next_.frameIndex == frameIndex) {
    return std::exchange(next_, {}).pixels;
  }
  // The mode or the count changed since: made now.
  auto pixels = std::move(next_.pixels);
  next_ = {};
  if (!pixels || pixels.use_count() != 1) pixels = std::make_shared<std::vector<std::uint8_t>>();
  pattern->renderInto(frameIndex, *pixels);
  return pixels;
}

void InputEngine::prepareNext(const std::shared_ptr<const TestPattern>& pattern,
                              std::uint64_t frameIndex,
                              std::shared_ptr<std::vector<std::uint8_t>> used) {
  // A callback that kept the frame still reads these pixels: the next picture gets its own.
  if (used.use_count() != 1) used = std::make_shared<std::vector<std::uint8_t>>();
  pattern->renderInto(frameIndex, *used);
  next_ = {pattern, frameIndex, std::move(used)};
}

void InputEngine::run() {
  using Clock = std::chrono::steady_clock;
  std::unique_lock lock(mutex_);
  Clock::time_point nextTick = Clock::now();
  while (!stopping_) {
    if (auto notice = takeFormatNotice()) {
      reportFormatChange(lock, *notice);
      // The lock was dropped for the report, so stopping_ and the queue are looked at afresh.
      continue;
    }
    if (!requests_.empty()) {
      std::unique_ptr<DeliveryRequest> request = std::move(requests_.front());
      requests_.pop_front();
      int delivered = 0;
      // Each frame may drop the lock, so stopping_ is tested every time. Frames go out back to
      // back, without the clock, and a frame that cannot be sent lowers the result.
      for (int i = 0; i < request->count && !stopping_; ++i) {
        if (deliverOneFrame(lock)) ++delivered;
      }
      request->done.set_value(delivered);
      continue;
    }
    const DisplayModeInfo* info = findDisplayMode(mode_);
    if (freeRunning_ && streaming_ && info != nullptr) {
      const auto period = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(
          static_cast<double>(info->frameDuration) / static_cast<double>(info->timeScale)));
      const Clock::time_point now = Clock::now();
      if (now >= nextTick) {
        // A callback that held the thread past whole periods made the device skip their frames:
        // a real input sends them anyway on its own clock, so they count as sent (and never
        // arrive), and the next frame keeps to that clock.
        const auto skipped = (now - nextTick) / period;
        // At 25 frames per second the period is 40 ms: 100 ms late gives skipped = 2, so
        // framesSent_ grows by 3 in all and nextTick moves 120 ms, to 20 ms from now.
        if (deliverOneFrame(lock)) framesSent_ += skipped;
        nextTick += period * (skipped + 1);
        continue;
      }
      // Any wake ends this early; nextTick is kept and the loop looks again.
      wake_.wait_until(lock, nextTick);
    } else {
      wake_.wait(lock);
      // Idle time is not lateness: the clock restarts here, so the first frame after it is due at
      // once and none count as skipped.
      nextTick = Clock::now();
    }
  }
  // Releases the callers still blocked in deliver().
  for (auto& request : requests_) request->done.set_value(0);
  requests_.clear();
}

}  // namespace nrv::sim::decklink
