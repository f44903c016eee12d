#include "input/ndi/ndi_video_worker.h"

#include <string>
#include <variant>
#include <vector>

#include "imaging/renderer/renderer_library.h"
#include "input/ndi/ndi_enums.h"
#include "input/ndi/ndi_library.h"
#include "input/ndi/ndi_video_frame.h"
#include "input/sources/capture_render.h"
#include "input/sources/single_frame_reply.h"

namespace nrv::input {
namespace {

// A video frame the runtime lent; given back once, however the pass ends.
class LentVideoFrame {
 public:
  LentVideoFrame(NdiLibrary& library, NDIlib_recv_instance_t receiver, const NDIlib_video_frame_v2_t& record)
      : library_(library), receiver_(receiver), record_(&record) {}
  ~LentVideoFrame() { giveBack(); }
  LentVideoFrame(const LentVideoFrame&) = delete;
  LentVideoFrame& operator=(const LentVideoFrame&) = delete;

  void giveBack() noexcept {
    if (record_ == nullptr) return;
    const NDIlib_video_frame_v2_t* record = record_;
    record_ = nullptr;
    try {
      library_.recvFreeVideoV2(receiver_, record);
    } catch (...) {
      // The export went missing; the runtime keeps the frame.
    }
  }

 private:
  NdiLibrary& library_;
  NDIlib_recv_instance_t receiver_;
  const NDIlib_video_frame_v2_t* record_;
};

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

// The receiver's error frame type, said once for each run of them.
class ReceiverErrorLog {
 public:
  void failed(CaptureWorkerPort& port) {
    if (failing_) return;
    failing_ = true;
    port.error("The NDI receiver reported an error; waiting for the sender.");
  }
  void recovered() { failing_ = false; }

 private:
  bool failing_ = false;
};

// One frame: the single-frame answer, the render and the frame result. The frame goes back
// to the runtime before the result is sent.
void handleFrame(const NdiVideoFrame& frame, LentVideoFrame& lent, imaging::RendererLibrary& renderer,
                 CaptureWorkerPort& port, CaptureWorkerState& state) {
  if (state.frameRequest) {
    state.frameRequest->answer(RawFrame{std::vector<std::uint8_t>(frame.bytes.begin(), frame.bytes.end()),
                                        static_cast<int>(frame.width), static_cast<int>(frame.height),
                                        frame.pixelFormat});
    state.frameRequest.reset();
  }
  const std::int64_t renderStart = systemClockNowUs();
  CaptureRender render =
      renderCaptureFrame(renderer, state.settings, {frame.bytes, frame.width, frame.height, frame.pixelFormat});
  if (render.result != nrv_rocl_res_ok) port.error(renderFailureText(render.result));
  lent.giveBack();
  if (port.mustEnd()) return;
  port.sendFrame(FrameResult{
      .width = frame.width,
      .height = frame.height,
      .outputs = std::move(render.outputs),
      .frameRate = frame.frameRate,
      .renderStartTimeUs = renderStart,
      .timecode = core::NdiTimecode{frame.timecode100ns},
      .pixelFormatCode = static_cast<std::uint32_t>(frame.fourCc),
      .timestamp = frame.timestamp100ns,
      .aspectRatio = frame.aspectRatio,
  });
}

}  // namespace

void ndiVideoFrameLoop(CaptureWorkerPort& port, const NdiVideoStart& start) {
  NdiLibrary library(start.libraryFolder);
  imaging::RendererLibrary renderer(start.rendererLibraryFolder);
  CaptureWorkerState state{start.settings};
  {
    const NDIlib_source_t source = start.source.connectionRecord();
    library.recvConnect(start.receiver, &source);
  }
  NDIlib_video_frame_v2_t record{};  // filled by every capture
  RefusalLog refusals;
  ReceiverErrorLog receiverErrors;
  while (true) {
    port.handleControls(state, state.paused ? ndiIdleWait : std::chrono::milliseconds{0});
    if (state.ended) break;
    if (state.paused) continue;
    const NdiFrameType type = parseNdiFrameType(
        library.recvCaptureV3(start.receiver, &record, nullptr, nullptr, ndiCaptureTimeoutMs));
    if (type == NdiFrameType::error) {
      receiverErrors.failed(port);
      // An error may come back at once; it is not asked again at once.
      port.handleControls(state, ndiIdleWait);
      continue;
    }
    if (type != NdiFrameType::video) continue;
    receiverErrors.recovered();
    LentVideoFrame lent(library, start.receiver, record);
    const NdiFrameReading reading = readNdiVideoFrame(record);
    if (const auto* refusal = std::get_if<NdiFrameRefusal>(&reading)) {
      refusals.refused(port, *refusal);
      continue;
    }
    refusals.accepted();
    handleFrame(std::get<NdiVideoFrame>(reading), lent, renderer, port, state);
  }
  library.recvConnect(start.receiver, nullptr);
}

}  // namespace nrv::input
