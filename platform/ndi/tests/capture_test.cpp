// Receivers against simulated senders: the frame record, pacing, format changes, injected frame
// types, frames that are freed (or not) and three readers on one receiver.
#include <atomic>
#include <chrono>
#include <cstring>
#include <string>
#include <thread>

#include "sim_test_support.h"

namespace nrv::sim::testing {
namespace {

using CaptureTest = SimNetworkTest;
using Clock = std::chrono::steady_clock;

// A start other than zero, so a timecode left at zero could not pass the checks in the video and
// metadata tests.
constexpr int64_t kTimecodeStart = 36'000'000'000;  // one hour in 100 ns units

TEST_F(CaptureTest, VideoRecordDescribesTheSendersFormat) {
  auto config = senderConfig("CAM");
  config.fourCC = NDIlib_FourCC_video_type_BGRA;
  config.width = 640;
  config.height = 360;
  config.frameRateN = 30000;
  config.frameRateD = 1001;
  config.timecodeStart100ns = kTimecodeStart;
  ASSERT_EQ(ndisim_add_sender(&config), ndisim_ok);
  const ReceiverPtr receiver = connectTo("CAM");

  // The wall clock in 100 ns units, by whole-number division of nanoseconds. It has to be read
  // before captureOne emits the first frame, or the frame's timestamp could be earlier than this
  // bound.
  const int64_t before100ns = std::chrono::duration_cast<std::chrono::nanoseconds>(
                                  std::chrono::system_clock::now().time_since_epoch())
                                  .count() /
                              100;
  // Both frames stay held to the end of the test. That is why their data pointers must differ and
  // why two frames are still outstanding at the last check; a temporary would already have been
  // freed.
  const VideoFrame first = VideoFrame::captureOne(receiver.get(), "CAM");
  const VideoFrame second = VideoFrame::captureOne(receiver.get(), "CAM");
  EXPECT_EQ(first->xres, 640);
  EXPECT_EQ(first->yres, 360);
  EXPECT_EQ(first->fourCC, static_cast<uint32_t>(NDIlib_FourCC_video_type_BGRA));
  EXPECT_EQ(first->frameRateN, 30000);
  EXPECT_EQ(first->frameRateD, 1001);
  // Square pixels: the ratio is simply width over height, here about 1.778.
  EXPECT_FLOAT_EQ(first->pictureAspectRatio, 640.0F / 360.0F);
  EXPECT_EQ(first->lineStrideBytes, 640 * 4);
  EXPECT_EQ(first->timecode100ns, kTimecodeStart);
  // 10,000,000 units x 1001 / 30000 = 333,666.67; rounding up to 333,667 would fail here.
  EXPECT_EQ(second->timecode100ns, kTimecodeStart + 333'666);  // 1001/30000 s, truncated
  EXPECT_GE(first->timestamp100ns, before100ns);
  EXPECT_NE(first->data, second->data);
  EXPECT_EQ(ndisim_outstanding_frames(ndisim_kind_video), 2);
}

// Takes three silent cases in turn: a receiver without a connection, a connection without a due
// frame, and a connection that was closed again.
TEST_F(CaptureTest, NothingArrivesWithoutADueFrameOrAConnection) {
  auto config = senderConfig("CAM");
  ASSERT_EQ(ndisim_add_sender(&config), ndisim_ok);
  NDIlib_video_frame_v2_t frame{};

  // The sender does emit a frame here, so the missing connection is the reason that the capture
  // runs out its 20 ms.
  const ReceiverPtr unconnected = makeReceiver();
  ASSERT_EQ(ndisim_emit_frames("CAM", ndisim_kind_video, 1), ndisim_ok);
  EXPECT_EQ(NDIlib_recv_capture_v3(unconnected.get(), &frame, nullptr, nullptr, 20),
            NDIlib_frame_type_none);

  // The frame emitted above came before this connection, so it must not turn up here late.
  const ReceiverPtr receiver = connectTo("CAM");
  EXPECT_EQ(NDIlib_recv_capture_v3(receiver.get(), &frame, nullptr, nullptr, 20),
            NDIlib_frame_type_none)
      << "manual clock: no frame before it is emitted";
  EXPECT_EQ(ndisim_connection_count("CAM"), 1);

  // Connecting to a null source disconnects: the sender's count goes from 1 to 0, and a frame
  // emitted afterwards does not reach the receiver.
  NDIlib_recv_connect(receiver.get(), nullptr);
  EXPECT_EQ(ndisim_connection_count("CAM"), 0);
  ASSERT_EQ(ndisim_emit_frames("CAM", ndisim_kind_video, 1), ndisim_ok);
  EXPECT_EQ(NDIlib_recv_capture_v3(receiver.get(), &frame, nullptr, nullptr, 20),
            NDIlib_frame_type_none);
  // Two frames were emitted and none was handed out, so there is nothing to take back.
  EXPECT_EQ(ndisim_outstanding_frames(ndisim_kind_video), 0);
}

// The source has a null name, so the URL alone must find the sender. captureOne still needs the
// name "CAM", because it tells the control API which sender is to emit.
TEST_F(CaptureTest, ConnectsByUrlWhenTheSourceHasNoName) {
  auto config = senderConfig("CAM", "10.1.2.3:5961");
  ASSERT_EQ(ndisim_add_sender(&config), ndisim_ok);
  const ReceiverPtr receiver = makeReceiver();
  const NDIlib_source_t byUrl{nullptr, "10.1.2.3:5961"};
  NDIlib_recv_connect(receiver.get(), &byUrl);
  EXPECT_EQ(ndisim_connection_count("CAM"), 1);
  const VideoFrame frame = VideoFrame::captureOne(receiver.get(), "CAM");
  EXPECT_EQ(frame->xres, 1920);
}

// A small real-time sender "CAM" at 100 frames a second.
void addHundredFramesASecondSender() {
  // With the real-time clock frames fall due by themselves, so the tests that use this sender
  // capture directly; captureOne would emit an extra frame.
  auto config = senderConfig("CAM", "10.0.0.1:5961", ndisim_clock_real_time);
  config.width = 64;
  config.height = 32;
  config.frameRateN = 100;
  config.frameRateD = 1;
  // A failed ASSERT leaves this helper, not the test that called it.
  ASSERT_EQ(ndisim_add_sender(&config), ndisim_ok);
}

// There is no upper limit on the time, since a busy machine may stretch the run.
TEST_F(CaptureTest, RealTimeSenderIsPacedByItsFrameRate) {
  addHundredFramesASecondSender();
  const ReceiverPtr receiver = connectTo("CAM");

  const auto start = Clock::now();
  for (int i = 0; i < 6; ++i) {
    NDIlib_video_frame_v2_t frame{};
    ASSERT_EQ(NDIlib_recv_capture_v3(receiver.get(), &frame, nullptr, nullptr, 1000),
              NDIlib_frame_type_video);
    NDIlib_recv_free_video_v2(receiver.get(), &frame);
  }
  // The first frame is due at the connection, the sixth five periods later.
  EXPECT_GE(Clock::now() - start, std::chrono::milliseconds(50));
}

// A reader that falls behind gets only the newest frame; the frames it skipped were still sent.
TEST_F(CaptureTest, FramesSkippedByALateReaderCountAsSent) {
  addHundredFramesASecondSender();
  // Read before connecting, so the measured time covers the whole life of the connection and the
  // upper limit below cannot come out too low.
  const auto connected = Clock::now();
  const ReceiverPtr receiver = connectTo("CAM");
  // The lambda returns nothing because ASSERT_EQ needs a void function. It frees the frame at
  // once, so no frame is held between the two captures.
  const auto capture = [&] {
    NDIlib_video_frame_v2_t frame{};
    ASSERT_EQ(NDIlib_recv_capture_v3(receiver.get(), &frame, nullptr, nullptr, 1000),
              NDIlib_frame_type_video);
    NDIlib_recv_free_video_v2(receiver.get(), &frame);
  };
  capture();
  EXPECT_EQ(ndisim_frames_sent(ndisim_kind_video), 1);
  // Waking halfway between the frames due at 90 and 100 ms leaves some room for timer error on
  // both sides. One frame from the first capture and nine due since make the minimum of 10 below.
  std::this_thread::sleep_for(std::chrono::milliseconds(95));  // nine and a half periods
  capture();
  const auto elapsed = Clock::now() - connected;
  // Due at 10, 20, ... 90 ms: the second capture takes the newest and skips the eight before;
  // no more were due than periods have passed.
  EXPECT_GE(ndisim_frames_sent(ndisim_kind_video), 10);
  // Dividing two durations gives a whole number: 96 ms / 10 ms = 9. The added 1 is the frame due
  // at the moment of connection, so at most 10 may have been sent in that time.
  EXPECT_LE(ndisim_frames_sent(ndisim_kind_video), elapsed / std::chrono::milliseconds(10) + 1);
  EXPECT_EQ(ndisim_frames_sent(ndisim_kind_audio), 0) << "nobody asked for audio";
  ndisim_reset();
  EXPECT_EQ(ndisim_frames_sent(ndisim_kind_video), 0);
}

// One receiver stays connected throughout; the new format has to show in the next frame without
// another connect call.
TEST_F(CaptureTest, FormatAndSizeChangeMidStream) {
  auto config = senderConfig("CAM");
  ASSERT_EQ(ndisim_add_sender(&config), ndisim_ok);
  const ReceiverPtr receiver = connectTo("CAM");
  // The temporary frame lives until the end of this statement, so its fourCC is read before the
  // destructor gives the frame back.
  EXPECT_EQ(VideoFrame::captureOne(receiver.get(), "CAM")->fourCC,
            static_cast<uint32_t>(NDIlib_FourCC_video_type_UYVY));

  config.fourCC = NDIlib_FourCC_video_type_NV12;
  config.width = 3840;
  config.height = 2160;
  ASSERT_EQ(ndisim_update_sender(&config), ndisim_ok);
  const VideoFrame changed = VideoFrame::captureOne(receiver.get(), "CAM");
  EXPECT_EQ(changed->fourCC, static_cast<uint32_t>(NDIlib_FourCC_video_type_NV12));
  EXPECT_EQ(changed->xres, 3840);
  // Luma takes 3840 x 2160 = 8,294,400 bytes and the interleaved chroma half as many, 12,441,600
  // in all, so the index is 12,441,599. The value 128 is neutral chroma.
  EXPECT_EQ(changed->lineStrideBytes, 3840);
  // The last byte of the chroma plane is there (AddressSanitizer checks the reach).
  EXPECT_EQ(changed->data[3840 * 2160 * 3 / 2 - 1], 128);
}

// Padded rows: the stride grows by the padding (NV12's chroma rows keep the luma stride), the
// picture bytes stay where the stride puts them and the padding is filled, so a reader that
// ignores the stride shows it.
TEST_F(CaptureTest, PaddedRowsCarryTheStrideAndThePictureBesideIt) {
  // NV12 at 64 x 4 has four luma rows and two chroma rows: 6 x 64 = 384 bytes when tight and 6 x
  // 80 = 480 with the padding.
  auto config = senderConfig("CAM");
  config.fourCC = NDIlib_FourCC_video_type_NV12;
  config.width = 64;
  config.height = 4;
  ASSERT_EQ(ndisim_add_sender(&config), ndisim_ok);
  const ReceiverPtr receiver = connectTo("CAM");
  const VideoFrame tight = VideoFrame::captureOne(receiver.get(), "CAM");
  // This range is right just for a stride of 64, which is why it is taken before the padding is
  // switched on.
  const std::vector<uint8_t> tightBytes(tight->data, tight->data + 64 * 6);
  config.rowPaddingBytes = 16;
  ASSERT_EQ(ndisim_update_sender(&config), ndisim_ok);
  const VideoFrame padded = VideoFrame::captureOne(receiver.get(), "CAM");
  ASSERT_EQ(padded->lineStrideBytes, 80);
  for (int row = 0; row < 6; ++row) {  // four luma rows, two chroma rows
    SCOPED_TRACE(row);
    // Checks the first and the last padding byte of a row. For row 5 these are bytes 464 and 479,
    // the latter being the last byte of the padded frame.
    EXPECT_EQ(padded->data[row * 80 + 64], 0xEE);
    EXPECT_EQ(padded->data[row * 80 + 79], 0xEE);
  }
  // Rows the moving box (top half) leaves alone: luma rows 2 and 3, the second chroma row.
  for (int row : {2, 3, 5}) {
    SCOPED_TRACE(row);
    // The same row begins at a different place in the two frames: row 5 is at byte 400 in the
    // padded one and at byte 320 in the tight one.
    EXPECT_EQ(
        std::vector<uint8_t>(padded->data + row * 80, padded->data + row * 80 + 64),
        std::vector<uint8_t>(tightBytes.begin() + row * 64, tightBytes.begin() + row * 64 + 64));
  }
}

// The receiver outlives the sender it is connected to. Once a sender of the same name is added
// again, frames arrive without a second connect call.
TEST_F(CaptureTest, RemovedSenderSendsNothingUntilItComesBack) {
  auto config = senderConfig("CAM");
  ASSERT_EQ(ndisim_add_sender(&config), ndisim_ok);
  const ReceiverPtr receiver = connectTo("CAM");
  ASSERT_EQ(ndisim_remove_sender("CAM"), ndisim_ok);
  NDIlib_video_frame_v2_t frame{};
  EXPECT_EQ(NDIlib_recv_capture_v3(receiver.get(), &frame, nullptr, nullptr, 20),
            NDIlib_frame_type_none);

  ASSERT_EQ(ndisim_add_sender(&config), ndisim_ok);
  EXPECT_EQ(VideoFrame::captureOne(receiver.get(), "CAM")->yres, 1080);
}

TEST_F(CaptureTest, InjectedFrameTypesReachOnlyTheirKind) {
  auto config = senderConfig("CAM");
  ASSERT_EQ(ndisim_add_sender(&config), ndisim_ok);
  const ReceiverPtr receiver = connectTo("CAM");
  // The metadata event is queued first on purpose: the video captures below must pass over it and
  // leave it for the metadata reader.
  ASSERT_EQ(ndisim_inject_frame_type("CAM", ndisim_kind_metadata, NDIlib_frame_type_status_change),
            ndisim_ok);
  // The control call takes a plain number, so a value without a named constant in this test can be
  // sent too; a negative one is refused.
  ASSERT_EQ(ndisim_inject_frame_type("CAM", ndisim_kind_video, 5), ndisim_ok);
  EXPECT_EQ(ndisim_inject_frame_type("CAM", ndisim_kind_video, -1), ndisim_invalid_argument);

  NDIlib_video_frame_v2_t video{};
  // The result is compared as an integer so that the raw number is checked.
  EXPECT_EQ(
      static_cast<int32_t>(NDIlib_recv_capture_v3(receiver.get(), &video, nullptr, nullptr, 20)),
      5);
  // An injected type brings no picture, so there is no frame to free. The next capture finds
  // nothing, which shows that the event is delivered once.
  EXPECT_EQ(video.data, nullptr);
  EXPECT_EQ(NDIlib_recv_capture_v3(receiver.get(), &video, nullptr, nullptr, 20),
            NDIlib_frame_type_none);
  // The metadata event is still waiting after two video captures on the same receiver.
  NDIlib_metadata_frame_t metadata{};
  EXPECT_EQ(NDIlib_recv_capture_v3(receiver.get(), nullptr, nullptr, &metadata, 20),
            NDIlib_frame_type_status_change);
}

// The announced values replace xres and yres in the frame record, while the stride still follows
// the configured 1920 pixels: 1920 x 2 = 3840 bytes. Code that works out sizes from such a record
// gets numbers that do not fit the stride.
TEST_F(CaptureTest, AnnouncedSizeMayLieForFaultTests) {
  auto config = senderConfig("LIAR");
  config.announcedWidth = 100000;
  config.announcedHeight = -4;
  ASSERT_EQ(ndisim_add_sender(&config), ndisim_ok);
  const ReceiverPtr receiver = connectTo("LIAR");
  const VideoFrame frame = VideoFrame::captureOne(receiver.get(), "LIAR");
  EXPECT_EQ(frame->xres, 100000);
  EXPECT_EQ(frame->yres, -4);
  EXPECT_EQ(frame->lineStrideBytes, 1920 * 2);
}

TEST_F(CaptureTest, OnlyHandedOutFramesAreTakenBack) {
  auto config = senderConfig("CAM");
  ASSERT_EQ(ndisim_add_sender(&config), ndisim_ok);
  const ReceiverPtr receiver = connectTo("CAM");
  // A second receiver on the same sender, used to try giving back a frame that it did not hand
  // out.
  const ReceiverPtr other = connectTo("CAM");

  ASSERT_EQ(ndisim_emit_frames("CAM", ndisim_kind_video, 1), ndisim_ok);
  // A plain record instead of VideoFrame, since this test makes the free calls itself and
  // VideoFrame's destructor would add one more.
  NDIlib_video_frame_v2_t frame{};
  ASSERT_EQ(NDIlib_recv_capture_v3(receiver.get(), &frame, nullptr, nullptr, 1000),
            NDIlib_frame_type_video);
  NDIlib_recv_free_video_v2(other.get(), &frame);  // not the receiver that handed it out
  // The audio record borrows the video frame's data pointer, so the address is known to the
  // receiver but belongs to another kind.
  NDIlib_audio_frame_v2_t asAudio{};
  asAudio.data = reinterpret_cast<float*>(frame.data);
  NDIlib_recv_free_audio_v2(receiver.get(), &asAudio);  // not its kind
  // Both refused calls are counted, and neither releases the frame: it is still outstanding and
  // can be freed properly below.
  EXPECT_EQ(ndisim_invalid_free_count(), 2);
  EXPECT_EQ(ndisim_outstanding_frames(ndisim_kind_video), 1);

  NDIlib_recv_free_video_v2(receiver.get(), &frame);
  // The record still holds the old pointer after the first free. The repeat raises the invalid
  // count from 2 to 3, and the outstanding count stays at 0 instead of dropping below it.
  NDIlib_recv_free_video_v2(receiver.get(), &frame);  // twice
  EXPECT_EQ(ndisim_invalid_free_count(), 3);
  EXPECT_EQ(ndisim_outstanding_frames(ndisim_kind_video), 0);
  NDIlib_recv_free_video_v2(receiver.get(), nullptr);  // ignored
  EXPECT_EQ(ndisim_invalid_free_count(), 3);
}

// The frame is deliberately not freed by the test. A VideoFrame would not do here, because its
// destructor would run after the receiver had gone.
TEST_F(CaptureTest, DestroyingAReceiverTakesBackItsFrames) {
  auto config = senderConfig("CAM");
  ASSERT_EQ(ndisim_add_sender(&config), ndisim_ok);
  ReceiverPtr receiver = connectTo("CAM");
  ASSERT_EQ(ndisim_emit_frames("CAM", ndisim_kind_video, 1), ndisim_ok);
  NDIlib_video_frame_v2_t frame{};
  ASSERT_EQ(NDIlib_recv_capture_v3(receiver.get(), &frame, nullptr, nullptr, 1000),
            NDIlib_frame_type_video);
  receiver.reset();
  EXPECT_EQ(ndisim_outstanding_frames(ndisim_kind_video), 0);
  EXPECT_EQ(ndisim_live_receivers(), 0);
}

TEST_F(CaptureTest, MetadataFrameCarriesTheTextAsSent) {
  auto config = senderConfig("CAM");
  // The bytes FF and FE cannot occur in UTF-8, so this shows that the text is passed on without
  // checking or conversion.
  config.metadataXml = "<a x=\"1\">\xFF\xFE</a>";
  config.timecodeStart100ns = kTimecodeStart;
  ASSERT_EQ(ndisim_add_sender(&config), ndisim_ok);
  const ReceiverPtr receiver = connectTo("CAM");
  ASSERT_EQ(ndisim_emit_frames("CAM", ndisim_kind_metadata, 1), ndisim_ok);
  NDIlib_metadata_frame_t frame{};
  ASSERT_EQ(NDIlib_recv_capture_v3(receiver.get(), nullptr, nullptr, &frame, 1000),
            NDIlib_frame_type_metadata);
  // The length is 15 bytes here: 9 for the opening tag, 2 raw bytes and 4 for the closing tag. The
  // terminating zero is not counted but must be present at data[15].
  EXPECT_EQ(frame.length, static_cast<int32_t>(std::strlen(config.metadataXml)));
  EXPECT_EQ(std::string(frame.data, static_cast<size_t>(frame.length)), config.metadataXml);
  EXPECT_EQ(frame.data[frame.length], '\0');
  EXPECT_EQ(frame.timecode100ns, kTimecodeStart);
  NDIlib_recv_free_metadata(receiver.get(), &frame);
  EXPECT_EQ(ndisim_outstanding_frames(ndisim_kind_metadata), 0);
}

// Video, audio and metadata read from three threads at once, as the application's receivers do.
TEST_F(CaptureTest, ThreeReadersShareOneReceiver) {
  auto config = senderConfig("CAM", "10.0.0.1:5961", ndisim_clock_real_time);
  config.width = 320;
  config.height = 180;
  // At 200 frames a second a video frame falls due every 5 ms, and metadata has the same interval,
  // so the readers keep overlapping on the receiver.
  config.frameRateN = 200;
  config.frameRateD = 1;
  config.audioSamplesPerFrame = 240;
  config.metadataXml = "<m/>";
  config.metadataIntervalMs = 5;
  ASSERT_EQ(ndisim_add_sender(&config), ndisim_ok);
  const ReceiverPtr receiver = connectTo("CAM");

  // The readers just count, and the checks follow on the main thread; a failed ASSERT inside a
  // thread would leave that thread's lambda and not the test.
  std::atomic<int> video{0};
  std::atomic<int> audio{0};
  std::atomic<int> metadata{0};
  // Each reader passes a record for its own kind and null for the other two, so it does not take
  // frames meant for its neighbours. The 1000 ms timeout is far above the 5 ms period, so ten
  // tries should give ten frames.
  std::thread videoReader([&] {
    for (int i = 0; i < 10; ++i) {
      NDIlib_video_frame_v2_t f{};
      if (NDIlib_recv_capture_v3(receiver.get(), &f, nullptr, nullptr, 1000) ==
          NDIlib_frame_type_video) {
        ++video;
        NDIlib_recv_free_video_v2(receiver.get(), &f);
      }
    }
  });
  std::thread audioReader([&] {
    for (int i = 0; i < 10; ++i) {
      NDIlib_audio_frame_v2_t f{};
      if (NDIlib_recv_capture_v2(receiver.get(), nullptr, &f, nullptr, 1000) ==
          NDIlib_frame_type_audio) {
        ++audio;
        NDIlib_recv_free_audio_v2(receiver.get(), &f);
      }
    }
  });
  std::thread metadataReader([&] {
    for (int i = 0; i < 10; ++i) {
      NDIlib_metadata_frame_t f{};
      if (NDIlib_recv_capture_v3(receiver.get(), nullptr, nullptr, &f, 1000) ==
          NDIlib_frame_type_metadata) {
        ++metadata;
        NDIlib_recv_free_metadata(receiver.get(), &f);
      }
    }
  });
  // The threads use the receiver and the counters by reference, so they must have ended before the
  // counts are compared and before the receiver is destroyed.
  videoReader.join();
  audioReader.join();
  metadataReader.join();
  EXPECT_EQ(video.load(), 10);
  EXPECT_EQ(audio.load(), 10);
  EXPECT_EQ(metadata.load(), 10);
  EXPECT_EQ(ndisim_invalid_free_count(), 0);
  // Every captured frame was freed by the thread that took it, so the three kinds together must
  // come to zero.
  EXPECT_EQ(ndisim_outstanding_frames(ndisim_kind_video) +
                ndisim_outstanding_frames(ndisim_kind_audio) +
                ndisim_outstanding_frames(ndisim_kind_metadata),
            0);
}

}  // namespace
}  // namespace nrv::sim::testing
