#include "input/decklink/decklink_capture_worker.h"

#include <string>
#include <utility>
#include <variant>

#include "input/decklink/decklink_binding.h"
#include "input/decklink/decklink_frame_reading.h"
#include "input/decklink/decklink_stream_format.h"
#include "input/sources/capture_loop.h"

namespace nrv::input {
namespace {

// Refused before anything was set up (not initialised, no such device, a capture runs).
constexpr std::int32_t deckLinkAbort = static_cast<std::int32_t>(0x80004004u);

// One DeckLink device: the library owns each frame until releaseVideoFrame.
class DeckLinkCaptureSource final : public CaptureSource {
 public:
  explicit DeckLinkCaptureSource(const DeckLinkCaptureStart& start)
      : binding_(start.libraryFolder), persistentId_(start.persistentId) {}

  bool open(CaptureWorkerPort& port) override {
    const std::int32_t started = binding_.startCapture(persistentId_);
    if (started == 0) return true;
    if (started == deckLinkGeneralFailure) {
      port.error("ERROR starting DeckLink capture: Device already in use.");
      return false;
    }
    port.error("ERROR starting DeckLink capture: " + formatDeckLinkError(binding_, started));
    // A start that failed after it chose the device leaves the capture set up; stopping it
    // frees the device for the next start.
    if (started != deckLinkAbort) binding_.stopCapture();
    return false;
  }

  FrameWait waitForFrame(CaptureWorkerPort& port) override {
    readStreamState(port);
    DeckLinkFrame* frame = nullptr;
    const std::int32_t waited = binding_.requestWaitFrame(deckLinkFrameWaitMs, &frame);
    if (waited != 0) {
      if (!failing_)
        port.error("Failed to wait for a DeckLink frame: " + formatDeckLinkError(binding_, waited));
      failing_ = true;
      return FrameWait::retryLater;
    }
    failing_ = false;
    frame_ = frame;
    return frame != nullptr ? FrameWait::ready : FrameWait::none;
  }

  std::optional<LentFrame> lendFrame(CaptureWorkerPort& port) override {
    const DeckLinkFrame* frame = std::exchange(frame_, nullptr);
    if (frame == nullptr) return std::nullopt;
    std::variant<CaptureFrameView, std::string> reading = readDeckLinkFrame(*frame);
    // What the result needs of the record is read now, before the record goes back.
    const auto* view = std::get_if<CaptureFrameView>(&reading);
    LentFrame lent(view != nullptr ? *view : CaptureFrameView{}, figuresOf(*frame),
                   [this] { binding_.releaseVideoFrame(); });
    if (view != nullptr) return lent;
    port.error(std::move(std::get<std::string>(reading)));
    return std::nullopt;
  }

  void stop(CaptureWorkerPort& port) override {
    const std::int32_t stopped = binding_.stopCapture();
    if (stopped != 0)
      port.error("Failed to stop DeckLink Capture: " + formatDeckLinkError(binding_, stopped));
  }

 private:
  void readStreamState(CaptureWorkerPort& port) {
    DeckLinkStreamState s;
    const std::int32_t read =
        binding_.getStreamState(&s.changed, &s.fieldDominance, &s.inputFlags, &s.pixelFormat,
                                &s.frameDuration, &s.timeScale, &s.displayMode);
    if (read != 0) {
      if (!stateFailing_)
        port.error("Failed to get DeckLink Stream Format: " + formatDeckLinkError(binding_, read));
      stateFailing_ = true;
      frameRate_ = 0.0;
      return;
    }
    stateFailing_ = false;
    if (s.changed) port.info(streamFormatText(s));
    frameRate_ = frameRateOf(s);
  }

  FrameFigures figuresOf(const DeckLinkFrame& frame) const {
    const double width = frame.width;
    const double height = frame.height;
    return FrameFigures{
        .frameSize = {width, height},
        .frameRate = frameRate_,
        .fourCC = frame.pixelFormat,
        .aspectRatio = height == 0.0 ? 0.0 : width / height,
        .timecode = core::DeckLinkTimecode{frame.timecodeHours, frame.timecodeMinutes,
                                           frame.timecodeSeconds, frame.timecodeFrames},
    };
  }

  const DeckLinkBinding binding_;
  const std::int64_t persistentId_;
  const DeckLinkFrame* frame_ = nullptr;  // ready and not lent yet
  double frameRate_ = 0.0;                // of the stream state read before the last wait
  // The last wait or stream-state read failed: each is said once a run of failures.
  bool failing_ = false;
  bool stateFailing_ = false;
};

}  // namespace

void deckLinkCaptureLoop(CaptureWorkerPort& port, const DeckLinkCaptureStart& start) {
  DeckLinkCaptureSource source(start);
  runCaptureLoop(port, source, {start.rendererLibraryFolder, start.settings, deckLinkIdleWait});
}

}  // namespace nrv::input
