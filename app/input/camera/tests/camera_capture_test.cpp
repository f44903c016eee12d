// The camera capture worker with the real camera library on the simulated framework and the
// real renderer: a camera source opened through the source switcher shows as picture and
// scopes, updates the statistics and stops; what cannot be captured is refused with its
// reason; every failure the library reports reaches the worker, which logs it and ends.

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

#include "imaging/renderer/renderer_library.h"
#include "imaging/textures/texture_ids.h"
#include "imaging/textures/texture_registry.h"
#include "imaging/textures/texture_startup.h"
#include "input/camera/camera_capture_worker.h"
#include "input/camera/camera_service.h"
#include "input/sources/source_control.h"
#include "input/sources/tests/capture_test_support.h"
#include "nrv_mf/sim_camera_control.h"
#include "nrv_mf/test_pattern.h"

namespace nrv::input {
namespace {

using core::LogLevel;
using core::LogServices;
using testing::LogWatch;
using namespace std::chrono_literals;
namespace ids = imaging::texture_ids;

// Falls back to ./bin, relative to the working directory, when NRV_BUILD_DIR is not set.
std::filesystem::path binFolder() {
  const char* build = std::getenv("NRV_BUILD_DIR");
  return std::filesystem::path(build ? build : ".") / "bin";
}

// qWaitFor handles Qt events while it waits. The completions these tests wait for run on this same
// thread, so a plain sleep would hold them up. Returns false when the timeout passes first.
bool waitFor(const std::function<bool()>& done, std::chrono::milliseconds timeout = 10s) {
  return QTest::qWaitFor(done, static_cast<int>(timeout.count()));
}

// At 64 x 8 a YUY2 frame takes 64 * 8 * 2 = 1024 bytes and the aspect ratio is 8.0; tests below
// rely on both numbers.
constexpr std::uint32_t kWidth = 64;
constexpr std::uint32_t kHeight = 8;

// The defaults describe a 64x8 type at 30/1. Tests pass a zero denominator or a zero width to get
// types that are listed but incomplete.
sim::SimMediaType simType(const mf::Guid& subtype, std::uint32_t width = kWidth,
                          std::uint32_t height = kHeight, std::uint32_t numerator = 30,
                          std::uint32_t denominator = 1) {
  return sim::SimMediaType{mf::MFMediaType_Video, subtype, width, height, numerator, denominator};
}

// Camera 0, stream 0: the media types the tests open, by index.
enum DeskType : std::int64_t { yuy2, uyvy, nv12, rgb24, yuy2NoRate, mjpg, rgb32, yuy2NoWidth };

std::vector<sim::SimCamera> testCameras(
    sim::SampleDelivery delivery = sim::SampleDelivery::onDemand) {
  // The order must follow DeskType, whose values are used as media type indexes. There are eight
  // entries, so index 8 is the first one outside.
  const sim::SimStream desk{{simType(mf::MFVideoFormat_YUY2), simType(mf::MFVideoFormat_UYVY),
                             simType(mf::MFVideoFormat_NV12), simType(mf::MFVideoFormat_RGB24),
                             simType(mf::MFVideoFormat_YUY2, kWidth, kHeight, 30, 0),
                             simType(mf::MFVideoFormat_MJPG), simType(mf::MFVideoFormat_RGB32),
                             simType(mf::MFVideoFormat_YUY2, 0, kHeight)}};
  // The gaps are deliberate test data: stream 1 of "Desk" has no media types and "Empty" has no
  // streams, which gives the refusal test a case for each level of the check.
  return {
      sim::SimCamera{u"Desk", u"link:desk", {desk, sim::SimStream{}}, delivery},
      sim::SimCamera{u"Empty", u"link:empty", {}, delivery},
  };
}

// Member order matters here: holders_ reads its folder from supportFolder_, and switcher_ refers
// to holders_ and captures_. Being declared last, service_ would also be destroyed first.
class CameraCaptureTest : public ::testing::Test {
 protected:
  // The live program, as "initialize_gpu" loads it for the whole process.
  static void SetUpTestSuite() { imaging::testing::startRendererOnMainThread(); }

  void SetUp() override {
    // A frame this small would otherwise be decoded as BT.601; the pattern is BT.709.
    holders_.settings.update([](core::AppSettings settings) {
      settings.colorSpaceOverride = core::nrv_rocl_colorspace_e::nrv_rocl_colorspace_bt709;
      return settings;
    });
    setUpWith(testCameras());
  }

  // SetUp calls this with the standard cameras, and a test may call it again with its own. The
  // cameras must be in the simulation before makeService, because the service lists them there.
  void setUpWith(std::vector<sim::SimCamera> cameras) {
    sim::resetSimulation();
    sim::setCameras(std::move(cameras));
    imaging::shutdownTextures(captures_.textures.channel);
    core::Observable<core::UIState> uiState;
    ASSERT_TRUE(imaging::initializeRenderer(captures_.textures.channel, uiState));
    makeService(imaging::testing::builtLibraryFolder());
  }

  void makeService(const std::filesystem::path& rendererFolder) {
    // Destroys the old service before the new one is built; make_unique alone would have both
    // alive, and both registered with the same services, for a moment.
    service_.reset();
    service_ = std::make_unique<CameraService>(captures_.contextFor(holders_),
                                               CameraServiceOptions{
                                                   .libraryFolder = binFolder(),
                                                   .rendererLibraryFolder = rendererFolder,
                                               });
    bool listed = false;
    // Opening a source is checked against the device list, so the fixture waits here until the
    // list has been filled.
    service_->enumerateCameraDevices([&](std::exception_ptr error) {
      EXPECT_EQ(error, nullptr);
      listed = true;
    });
    ASSERT_TRUE(waitFor([&] { return listed; }));
  }

  // The service goes first, which stops a capture still running before the textures are shut down.
  // The source count is read before resetSimulation, so that it reflects what the test left
  // behind.
  void TearDown() override {
    service_.reset();
    imaging::shutdownTextures(captures_.textures.channel);
    EXPECT_EQ(sim::activeMediaSourceCount(), 0u) << "a capture was left running";
    sim::resetSimulation();
  }

  // Opens the media type through the source switcher, as the source selector does.
  void open(CameraSourceKey key) {
    // Returning from here means the switcher has finished, not that a capture runs: a refused
    // choice completes as well. Tests that need a running capture also wait for started().
    bool done = false;
    switcher_.openSource({.camera = key}, [&] { done = true; });
    ASSERT_TRUE(waitFor([&] { return done; }));
  }
  void open(std::int64_t mediaTypeIndex) { open(CameraSourceKey{0, 0, mediaTypeIndex}); }

  void stopAll() {
    bool done = false;
    switcher_.stopAllSources([&] { done = true; });
    ASSERT_TRUE(waitFor([&] { return done; }));
  }

  bool started(const LogWatch& log) const {
    return waitFor(
        [&] { return log.has(LogLevel::info, LogServices::camera, "Start Capturing device: 0"); });
  }
  // This text is the endedText that the service gives its capture host; the two must be changed
  // together.
  bool ended(const LogWatch& log) const {
    return waitFor(
        [&] { return log.has(LogLevel::info, LogServices::camera, "Ended Capture Isolate"); });
  }

  // Hands samples to camera 0 until `arrived` holds: a sample that comes while the worker is
  // not waiting (just started, or rendering) is not copied, as with a real camera.
  std::vector<std::uint64_t> deliverUntil(const std::function<bool()>& arrived,
                                          sim::SampleOptions options = {}) {
    // Collects the indexes of the samples that were delivered, so a test can work out which frames
    // the worker may have received. Up to 50 attempts of 200 ms each give a limit of about 10 s.
    std::vector<std::uint64_t> delivered;
    for (int attempt = 0; attempt < 50 && !arrived(); ++attempt) {
      const sim::Delivery delivery = sim::deliverSample(0, options);
      if (delivery.delivered) delivered.push_back(delivery.frameIndex);
      waitFor(arrived, 200ms);
    }
    return delivered;
  }

  std::uint64_t frameCount() const { return holders_.frameTiming.value().frameCount; }
  // Compares with a count taken earlier instead of with zero, so it also works after frames of a
  // previous capture.
  bool frameArrived(std::uint64_t before) const { return frameCount() > before; }

  const imaging::TextureSlot& slot(int id) const {
    return captures_.textures.registry.find(id)->value();
  }

  QTemporaryDir supportFolder_;  // config.json of the settings the tests change
  core::StateHolders holders_{[this] { return std::optional<QString>(supportFolder_.path()); }};
  testing::CaptureTestServices captures_;
  SourceSwitcher switcher_{holders_, captures_.services};
  std::unique_ptr<CameraService> service_;
};

// The tolerance applies to each channel by itself: with 12, an expected 191 accepts 179 to 203.
void expectColor(const QImage& image, int x, int y, QColor expected, int tolerance,
                 const char* format) {
  const QColor got = image.pixelColor(x, y);
  EXPECT_NEAR(got.red(), expected.red(), tolerance) << format << " at " << x << "," << y;
  EXPECT_NEAR(got.green(), expected.green(), tolerance) << format << " at " << x << "," << y;
  EXPECT_NEAR(got.blue(), expected.blue(), tolerance) << format << " at " << x << "," << y;
}

TEST_F(CameraCaptureTest, EachRenderableFormatShowsAsPictureAndStops) {
  struct Case {
    DeskType type;
    const char* name;
    int tolerance;  // the YUV formats come back through the renderer's colour conversion
    double frameRate;
  };
  const Case cases[] = {
      {yuy2, "YUY2", 12, 30.0},  {uyvy, "UYVY", 12, 30.0},           {nv12, "NV12", 12, 30.0},
      {rgb24, "RGB24", 1, 30.0}, {yuy2NoRate, "YUY2 30/0", 12, 0.0},
  };
  // All formats go through the same service and switcher, so each round has to stop its capture
  // before the next one opens.
  for (const Case& c : cases) {
    LogWatch log;
    open(c.type);
    ASSERT_TRUE(started(log)) << c.name << "\n" << log.dump();
    EXPECT_TRUE(log.has(LogLevel::success, LogServices::camera, "Started the Capture Isolate."));
    const std::uint64_t before = frameCount();
    deliverUntil([&] { return frameArrived(before); });
    ASSERT_TRUE(frameArrived(before)) << c.name << "\n" << log.dump();

    // Columns 2 and 3 of every 4 never carry the moving band: yellow bars above, the luma
    // ramp in the bottom third; RGB24 arrives bottom row first and must show upright.
    const imaging::TextureSlot& picture = slot(ids::picture);
    ASSERT_NE(picture.image, nullptr) << c.name;
    EXPECT_EQ(picture.width, int(kWidth));
    EXPECT_EQ(picture.height, int(kHeight));
    // x = 14 and x = 46 both leave 2 when divided by 4, which keeps the samples clear of the
    // moving band. Sampling row 0 and row 7 also reveals a flipped picture, since the ramp would
    // then be at the top.
    expectColor(*picture.image, 14, 0, QColor(191, 191, 0), c.tolerance, c.name);
    expectColor(*picture.image, 46, 0, QColor(191, 0, 0), c.tolerance, c.name);
    expectColor(*picture.image, 14, kHeight - 1, QColor(56, 56, 56), c.tolerance, c.name);
    EXPECT_NE(slot(ids::falseColor).image, nullptr);
    EXPECT_NE(slot(ids::vectorscope).image, nullptr);

    const core::SourceStats stats = holders_.sourceStats.value();
    EXPECT_EQ(stats.frameSize, (core::SizeF{double(kWidth), double(kHeight)}));
    // The 30/0 case expects a rate of 0.0: a zero denominator must come out as "no rate" and not
    // as infinity.
    EXPECT_EQ(stats.frameRate, c.frameRate) << c.name;
    // Despite the field's name, fourCC holds the library's numeric format code, the one
    // prepareOpen puts into the statistics.
    EXPECT_EQ(stats.fourCC,
              static_cast<std::uint32_t>(
                  service_->devices()[0].device.streams[0].mediaTypes[c.type].format));
    EXPECT_EQ(stats.aspectRatio, 8.0);
    EXPECT_EQ(holders_.timecode.value(), std::nullopt);
    ASSERT_TRUE(switcher_.selected().value().has_value());
    EXPECT_EQ(switcher_.selected().value()->key, SourceKey(CameraSourceKey{0, 0, c.type}));

    stopAll();
    EXPECT_TRUE(ended(log)) << log.dump();
    EXPECT_FALSE(service_->isCaptureRunning());
    EXPECT_FALSE(sim::readerState(0).open) << c.name;
    // Also shows that the worker ended by itself, since a forced end would log a warning.
    EXPECT_EQ(log.countAtLeast(LogLevel::warning), 0u) << c.name << "\n" << log.dump();
  }
}

// These types are in the device list, so prepareOpen accepts them and the refusal comes later,
// from startCameraCaptureWorker. That is why the source is selected and its format published
// although no worker runs.
TEST_F(CameraCaptureTest, FormatsTheScopesCannotReadStartNoWorker) {
  for (const DeskType type : {mjpg, rgb32}) {
    LogWatch log;
    open(type);
    const auto refusal =
        log.find(LogLevel::error, LogServices::camera, "Cannot capture MediaType 64x8 30.0fps ");
    ASSERT_TRUE(refusal.has_value()) << log.dump();
    EXPECT_NE(refusal->text.find("(UYVY, YUY2, NV12, RGB24)"), std::string::npos) << refusal->text;
    EXPECT_FALSE(service_->isCaptureRunning());
    EXPECT_FALSE(log.has(LogLevel::success, LogServices::camera, "Started the Capture Isolate."));
    // The camera is the selected source, and the statistics name its format.
    ASSERT_TRUE(switcher_.selected().value().has_value());
    EXPECT_EQ(switcher_.selected().value()->key, SourceKey(CameraSourceKey{0, 0, type}));
    EXPECT_EQ(holders_.sourceStats.value().fourCC,
              static_cast<std::uint32_t>(
                  service_->devices()[0].device.streams[0].mediaTypes[type].format));
    EXPECT_EQ(sim::readerState(0).open, false);
  }
}

TEST_F(CameraCaptureTest, ChoicesOutsideTheListAreRefusedBeforeAnythingStops) {
  // A capture that runs stays running: a refused choice changes nothing.
  open(yuy2);
  ASSERT_TRUE(service_->isCaptureRunning());
  struct Case {
    CameraSourceKey key;
    const char* line;
  };
  // The counts follow testCameras: 2 devices, 2 streams on device 0, 8 media types on stream 0 and
  // none on stream 1. A negative index gets the same wording as one that is too large, hence "-1
  // >= 2".
  const Case cases[] = {
      {{2, 0, 0}, "Invalid Camera Device Index 2 >= 2."},
      {{-1, 0, 0}, "Invalid Camera Device Index -1 >= 2."},
      {{1, 0, 0}, "Selected camera device (1) has no streams."},
      {{0, 2, 0}, "Invalid Stream Index 2 >= 2 for device 0"},
      {{0, 0, 8}, "Invalid MediaType Index 8 >= 8 for device 0 stream 0"},
      {{0, 1, 0}, "Invalid MediaType Index 0 >= 0 for device 0 stream 1"},
  };
  for (const Case& c : cases) {
    LogWatch log;
    open(c.key);
    const auto refusal = log.find(LogLevel::error, LogServices::camera, "Invalid");
    const auto noStreams = log.find(LogLevel::error, LogServices::camera, "Selected camera device");
    ASSERT_TRUE(refusal || noStreams) << c.line << "\n" << log.dump();
    // rfind with position 0 can match at the start alone, so this tests that the logged text
    // begins with the expected line.
    EXPECT_EQ((refusal ? refusal : noStreams)->text.rfind(c.line, 0), 0u) << c.line;
    EXPECT_TRUE(service_->isCaptureRunning()) << c.line;
    EXPECT_EQ(switcher_.selected().value()->key, SourceKey(CameraSourceKey{0, 0, yuy2}));
  }
}

TEST_F(CameraCaptureTest, TheWorkerRefusesWhatItCannotCapture) {
  // Started directly, past the opening's checks.
  struct Case {
    DeskType type;
    const char* error;
  };
  // MJPG fails at the format. The YUY2 type of width 0 has a readable format, so the service's own
  // check would let it through and the worker has to catch it when it works out the frame size.
  const Case cases[] = {
      {mjpg, "Format not supported"},
      {yuy2NoWidth,
       "Failed to get frame size for format: nrv_rocl_pixfmt_e.nrv_rocl_pixfmt_yuyv_422 (A frame "
       "of 0 x 8 cannot "
       "be rendered"},
  };
  for (const Case& c : cases) {
    LogWatch log;
    const CameraCaptureStart start{
        binFolder(), imaging::testing::builtLibraryFolder(), CameraID{0, 0, c.type},
        service_->devices()[0].device.streams[0].mediaTypes[c.type], CaptureSettings{}};
    // Goes straight to the capture host, around both prepareOpen and startCameraCaptureWorker, so
    // the worker's own checks are what answers.
    service_->capture().start(
        [start](CaptureWorkerPort& port) { cameraCaptureWorkerMain(port, start); });
    ASSERT_TRUE(ended(log)) << log.dump();
    EXPECT_TRUE(log.has(LogLevel::error, LogServices::camera, c.error)) << log.dump();
    EXPECT_FALSE(log.has(LogLevel::info, LogServices::camera, "Start Capturing")) << log.dump();
  }
}

// Fails one framework call per round, each of them made while the stream starts. All four must
// give the same error line, and a start that failed must not go on to report a failed stop.
TEST_F(CameraCaptureTest, AStartTheLibraryRefusesEndsTheWorker) {
  for (const sim::SimCall call : {sim::SimCall::activateObject, sim::SimCall::createSourceReader,
                                  sim::SimCall::setCurrentMediaType, sim::SimCall::readSample}) {
    LogWatch log;
    sim::forceFailure({call, com::E_FAIL, 0, 1, {}});
    open(yuy2);
    ASSERT_TRUE(ended(log)) << static_cast<int>(call) << "\n" << log.dump();
    EXPECT_TRUE(log.has(LogLevel::error, LogServices::camera,
                        "Failed to initialize stream, device: 0 stream: 0."))
        << log.dump();
    EXPECT_FALSE(log.has(LogLevel::error, LogServices::camera, "Failed to stop capture"))
        << log.dump();
    EXPECT_EQ(sim::activeMediaSourceCount(), 0u);
    // Without this the forced failure could reach into the next round.
    sim::clearForcedFailures();
  }
}

TEST_F(CameraCaptureTest, AFailedWaitIsLoggedAndEndsTheCapture) {
  struct Case {
    const char* name;
    std::function<void()> fail;
    const char* error;
  };
  // Builds an action that keeps sending samples until the capture has ended. One sample might not
  // be enough, because the worker can miss it while it is not waiting.
  const auto untilEnded = [this](sim::SampleOptions options) {
    return
        [this, options] { deliverUntil([&] { return !service_->isCaptureRunning(); }, options); };
  };
  // The oversized sample has 64 * 8 * 2 + 1 = 1025 bytes, one more than a YUY2 frame of this size.
  // The end of the stream has its own message, "Capture not running", while the other cases report
  // "Error".
  const Case cases[] = {
      {"stream error", [] { sim::deliverStreamError(0); },
       "Error on waitReceiveFrame: Error device: 0 stream: 0"},
      {"end of stream", [] { sim::deliverEndOfStream(0); },
       "Error on waitReceiveFrame: Capture not running device: 0 stream: 0"},
      {"sample larger than the buffer", untilEnded({.bytes = kWidth * kHeight * 2 + 1}),
       "Error on waitReceiveFrame: Error device: 0 stream: 0"},
      {"buffer that cannot be locked",
       [untilEnded] {
         sim::forceFailure({sim::SimCall::bufferLock, com::E_FAIL, 0, -1, {}});
         untilEnded({})();
       },
       "Error on waitReceiveFrame: Error device: 0 stream: 0"},
  };
  for (const Case& c : cases) {
    LogWatch log;
    open(yuy2);
    ASSERT_TRUE(started(log)) << c.name << "\n" << log.dump();
    // The failure is triggered after the start has been seen in the log, so it hits the wait for a
    // frame and not the start tested above.
    c.fail();
    ASSERT_TRUE(ended(log)) << c.name << "\n" << log.dump();
    EXPECT_TRUE(log.has(LogLevel::error, LogServices::camera, c.error)) << c.name << "\n"
                                                                        << log.dump();
    EXPECT_EQ(sim::activeMediaSourceCount(), 0u) << c.name;
    // The camera stays selected: the user sees why it stopped in the log.
    EXPECT_TRUE(switcher_.selected().value().has_value());
    sim::clearForcedFailures();
  }
}

TEST_F(CameraCaptureTest, AnEndDuringAWaitEndsWithoutAnotherResult) {
  LogWatch log;
  open(yuy2);
  ASSERT_TRUE(started(log));
  // Makes sure the stop falls into a wait: a read is pending and, with on-demand delivery, no
  // sample comes to complete it.
  ASSERT_TRUE(waitFor([] { return sim::readerState(0).readPending; }));
  stopAll();
  EXPECT_TRUE(ended(log)) << log.dump();
  EXPECT_EQ(frameCount(), 0u);
  EXPECT_EQ(slot(ids::picture).image, nullptr);
  EXPECT_FALSE(sim::readerState(0).open);
  EXPECT_FALSE(log.has(LogLevel::error, LogServices::camera, "Failed to stop capture"))
      << log.dump();
}

TEST_F(CameraCaptureTest, ControlMessagesChangeWhatTheNextFrameComputes) {
  LogWatch log;
  open(yuy2);
  ASSERT_TRUE(started(log));
  // Taken before the first frame renders, as the worker applies controls after each wait.
  captures_.services.sendCaptureControl(ScopeKindSet{});
  // The empty set before this switches off the ScopeTypes scopes, and this message picks the
  // vectorscope as the square scope. Of the scope slots checked below, the vectorscope's alone may
  // then hold an image.
  captures_.services.sendCaptureControl(core::SquareScopeTypes::vector);
  std::uint64_t before = frameCount();
  deliverUntil([&] { return frameArrived(before); });
  ASSERT_TRUE(frameArrived(before)) << log.dump();
  for (const int id : {ids::lumaWaveform, ids::rgbWaveform, ids::rgbParade, ids::yuvParade,
                       ids::blackLevel, ids::chromaticity, ids::diamond}) {
    EXPECT_EQ(slot(id).image, nullptr) << "slot " << id;
  }
  EXPECT_NE(slot(ids::vectorscope).image, nullptr);

  captures_.services.sendCaptureControl(
      ScopeKindSet{core::ScopeTypes::luma, core::ScopeTypes::yuvParade});
  captures_.services.sendCaptureControl(core::SquareScopeTypes::diamond);
  before = frameCount();
  // Waits for the diamond image as well as a new frame, since the frame count alone would not
  // prove that the new controls were in effect.
  deliverUntil([&] { return frameArrived(before) && slot(ids::diamond).image != nullptr; });
  EXPECT_NE(slot(ids::lumaWaveform).image, nullptr);
  EXPECT_NE(slot(ids::yuvParade).image, nullptr);
  EXPECT_NE(slot(ids::diamond).image, nullptr);
  // No message asked for this scope, so its slot must still be empty; the ones filled above were
  // requested by name.
  EXPECT_EQ(slot(ids::rgbParade).image, nullptr);
  stopAll();
}

TEST_F(CameraCaptureTest, ASingleFrameIsTheNextFrameAsTheCameraSentIt) {
  LogWatch log;
  open(yuy2);
  ASSERT_TRUE(started(log));
  // The outer optional tells whether the callback has run, the inner one whether it brought a
  // frame. With a single level, "not answered yet" and "answered without a frame" would look the
  // same.
  std::optional<std::optional<CapturedFrame>> answer;
  switcher_.requestSingleFrame(
      [&](std::optional<CapturedFrame> frame) { answer = std::move(frame); });
  const std::vector<std::uint64_t> delivered = deliverUntil([&] { return answer.has_value(); });
  ASSERT_TRUE(answer.has_value()) << log.dump();
  ASSERT_TRUE(answer->has_value()) << "no frame came";
  const CapturedFrame& frame = **answer;
  EXPECT_EQ(frame.width, int(kWidth));
  EXPECT_EQ(frame.height, int(kHeight));
  EXPECT_EQ(frame.pixelFormat, nrv_rocl_pixfmt_yuyv_422);
  ASSERT_NE(frame.bytes, nullptr);
  // Several samples may have been sent before the answer came, and some of them may have been
  // missed. The frame therefore has to equal the pattern of any one delivered index, byte for
  // byte.
  const bool matches = std::any_of(delivered.begin(), delivered.end(), [&](std::uint64_t index) {
    std::vector<std::uint8_t> pattern(kWidth * kHeight * 2);
    sim::renderTestPattern(sim::PixelLayout::yuy2, kWidth, kHeight, index, pattern);
    return pattern == *frame.bytes;
  });
  EXPECT_TRUE(matches) << "the answer is not one of the frames the camera sent";
  stopAll();
}

TEST_F(CameraCaptureTest, AWorkerThatCannotRenderEndsBeforeTheCameraStarts) {
  // Replaces the service from SetUp. The camera library's folder stays valid, so listing and
  // opening work and the failure appears when the worker loads the renderer.
  makeService(binFolder() / "missing");
  LogWatch log;
  open(yuy2);
  ASSERT_TRUE(ended(log)) << log.dump();
  EXPECT_FALSE(log.has(LogLevel::info, LogServices::camera, "Start Capturing")) << log.dump();
  const auto failure = log.find(LogLevel::error, LogServices::camera, "");
  ASSERT_TRUE(failure.has_value()) << log.dump();
  EXPECT_NE(failure->text.find("libnorvantapro_renderer_opencl.so"), std::string::npos)
      << failure->text;
  // The camera must not have been opened: the renderer is loaded first, so its failure leaves no
  // media source to close.
  EXPECT_EQ(sim::activeMediaSourceCount(), 0u);
  EXPECT_EQ(frameCount(), 0u);
}

// Under AddressSanitizer: the library writes every frame into the worker's buffer, so the
// buffer must outlive each capture, however the worker is stopped.
TEST_F(CameraCaptureTest, TheCaptureBufferOutlivesEveryCapture) {
  std::vector<sim::SimCamera> cameras = testCameras(sim::SampleDelivery::freeRunning);
  // With the denominator of 1 this makes 240 frames a second, so a stop is likely to fall close to
  // a write into the buffer.
  cameras[0].streams[0].mediaTypes[0].frameRateNumerator = 240;
  setUpWith(std::move(cameras));
  for (int round = 0; round < 3; ++round) {
    LogWatch log;
    open(yuy2);
    const std::uint64_t before = frameCount();
    // The free-running camera sends samples by itself, so the test waits for three more frames
    // without calling deliverUntil.
    ASSERT_TRUE(waitFor([&] { return frameCount() >= before + 3; })) << log.dump();
    if (round < 2) {
      stopAll();  // orderly: "end", then the worker stops the capture
    } else {
      service_->stopCameraCaptureWorkerNow();  // at once: the worker still stops the capture
    }
    EXPECT_FALSE(service_->isCaptureRunning());
    EXPECT_EQ(sim::activeMediaSourceCount(), 0u) << "round " << round;
  }
  open(yuy2);
  ASSERT_TRUE(waitFor([&] { return service_->isCaptureRunning() && frameCount() > 0; }));
  // Leaves the stop to the service's destructor, which calls capture_.stopNow(). TearDown then
  // finds no service to reset and checks that no media source is still active.
  service_.reset();  // the service goes with a capture running
}

}  // namespace
}  // namespace nrv::input
