#include "input/ndi/ndi_video_worker.h"

#include <string>
#include <variant>
#include <vector>

#include "input/ndi/ndi_enums.h"
#include "input/ndi/ndi_library.h"
#include "input/ndi/ndi_video_frame.h"
#include "input/sources/capture_loop.h"

namespace nrv::input {
namespace {

// Says why frames are refused once for each new look of the stream, not once a frame.
class RefusalLog {
 public:
  void refused(CaptureWorkerPort& port, const NdiFrameRefusal& refusal) {
    if (refusing_ && last_ == refusal.format) return;
    refusing_ = true;
    last_ = refusal.format;
    port.error(refusal.reason);
  }
  void accepted() { refusing_ = false; }

 private:
  bool refusing_ = false;
  NdiFrameFormat last_;
};

// The service's receiver connected to one sender. The runtime lends each video frame until
// recvFreeVideoV2; every frame is checked before a byte of it is read.
class NdiVideoSource final : public CaptureSource {
 public:
  explicit NdiVideoSource(const NdiVideoStart& start)
      : library_(start.libraryFolder), start_(start) {}

  bool open(CaptureWorkerPort&) override {
    const NDIlib_source_t source = start_.source.connectionRecord();
    library_.recvConnect(start_.receiver, &source);
    return true;
  }

  FrameWait waitForFrame(CaptureWorkerPort& port) override {
    const NdiFrameType type = parseNdiFrameType(
        library_.recvCaptureV3(start_.receiver, &record_, nullptr, nullptr, ndiCaptureTimeoutMs));
    if (type == NdiFrameType::error) {
      if (!receiverFailing_)
        port.error("The NDI receiver reported an error; waiting for the sender.");
      receiverFailing_ = true;
      return FrameWait::retryLater;  // an error may come back at once
    }
    if (type != NdiFrameType::video) return FrameWait::none;
    receiverFailing_ = false;
    return FrameWait::ready;
  }

  std::optional<LentFrame> lendFrame(CaptureWorkerPort& port) override {
    // Held before the checks, so a refused frame (or one whose checks throw) goes back too.
    LentFrame lent(
        {}, {}, [this, record = record_] { library_.recvFreeVideoV2(start_.receiver, &record); });
    const NdiFrameReading reading = readNdiVideoFrame(record_);
    if (const auto* refusal = std::get_if<NdiFrameRefusal>(&reading)) {
      refusals_.refused(port, *refusal);
      return std::nullopt;
    }
    refusals_.accepted();
    const NdiVideoFrame& frame = std::get<NdiVideoFrame>(reading);
    lent.describe(
        {tightNdiFrameBytes(frame, packedRows_), frame.width, frame.height, frame.pixelFormat},
        FrameFigures{
            .frameSize = {static_cast<double>(frame.width), static_cast<double>(frame.height)},
            .frameRate = frame.frameRate.value_or(0.0),
            .fourCC = static_cast<std::uint32_t>(frame.fourCc),
            .aspectRatio = frame.aspectRatio,                    // as the sender gave it
            .timecode = core::NdiTimecode{frame.timecode100ns},  // 0 when the sender left it out
        });
    return lent;
  }

  void stop(CaptureWorkerPort&) override { library_.recvConnect(start_.receiver, nullptr); }

 private:
  NdiLibrary library_;
  const NdiVideoStart& start_;
  NDIlib_video_frame_v2_t record_{};  // filled by every capture
  // A padded frame's rows without the padding; what the lent frame shows until the next one.
  std::vector<std::uint8_t> packedRows_;
  RefusalLog refusals_;
  bool receiverFailing_ = false;  // said once for each run of error frames
};

}  // namespace

void ndiVideoFrameLoop(CaptureWorkerPort& port, const NdiVideoStart& start) {
  NdiVideoSource source(start);
  runCaptureLoop(port, source, {start.rendererLibraryFolder, start.settings, ndiIdleWait});
}

}  // namespace nrv::input
