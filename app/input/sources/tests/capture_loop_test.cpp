// The one capture loop, run by each source kind on its simulated device through its own
// capture service, with the real device libraries and the real renderer: frames reach the
// slots and their figures the state, pause holds the frames until resume (and a paused
// worker still ends), a single frame is the next frame as the device gave it, control
// messages change the next render, and a worker that cannot open its renderer starts no
// capture and lets the next one start.

#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "imaging/renderer/renderer_library.h"
#include "imaging/renderer/tests/imaging_test_support.h"
#include "imaging/textures/texture_ids.h"
#include "imaging/textures/texture_registry.h"
#include "imaging/textures/texture_startup.h"
#include "input/camera/camera_service.h"
#include "input/decklink/decklink_service.h"
#include "input/ndi/ndi_service.h"
#include "input/sources/tests/capture_test_support.h"
#include "ndi_sim_control.h"
#include "nrv_mf/sim_camera_control.h"
#include "nrv_sim_decklink/sim_control.h"

namespace nrv::input {
namespace {

using namespace std::chrono_literals;
using core::LogLevel;
using testing::LogWatch;
namespace ids = imaging::texture_ids;
namespace dl = nrv::sim::decklink;
namespace cam = nrv::sim;

// QTest::qWaitFor handles events between its checks, so answers posted to the main thread arrive
// during the wait; a plain sleep would hold them back. False means the time ran out.
bool waitFor(const std::function<bool()>& done, std::chrono::milliseconds timeout = 20s) {
  return QTest::qWaitFor(done, static_cast<int>(timeout.count()));
}

std::filesystem::path binFolder() { return imaging::testing::builtLibraryFolder(); }

// What a kind's test device sends, as the state and a single frame must show it.
struct DeviceFrame {
  int width = 0;
  int height = 0;
  std::uint32_t fourCC = 0;
  nrv_rocl_pixfmt_e pixelFormat = nrv_rocl_pixfmt_none;
  // Size of the raw image: UYVY packs two bytes per pixel, so 64 by 36 gives 4608.
  std::size_t bytes = 0;
};

// One source kind's service on its simulated device, sending frames on its own clock.
class KindRig {
 public:
  // Rigs are owned through this base, and the derived destructors both end the service and clean
  // up the simulator, so destruction has to reach them.
  virtual ~KindRig() = default;
  virtual HostedCaptureService& service() = 0;
  virtual void start(const CaptureSettings& settings) = 0;
  // Asks the simulator and not the service, so a test can tell that the device was really let go.
  virtual bool deviceCapturing() const = 0;
  virtual DeviceFrame frame() const = 0;
  virtual core::LogServices module() const = 0;
};

// A rig for one simulated NTSC device of 720 by 486. The device must be set before the constructor
// has the service list its sources.
class DeckLinkRig final : public KindRig {
 public:
  static constexpr std::int64_t kDevice = 0x4E521101;
  DeckLinkRig(CaptureContext context, const std::filesystem::path& rendererFolder) {
    // The simulator's settings are global and outlast a rig, so the constructor begins by clearing
    // what an earlier test may have set.
    dl::clearFailures();
    dl::setDriverInstalled(true);
    dl::SimDevice device = dl::captureDevice(kDevice, "Loop NTSC");
    device.signal.mode = dl::DisplayMode::ntsc;
    device.freeRunning = true;
    dl::setDevices({device});
    service_ = std::make_unique<DeckLinkService>(
        context, DeckLinkServiceOptions{.libraryFolder = binFolder(),
                                        .rendererLibraryFolder = rendererFolder});
    EXPECT_TRUE(service_->enumerateDeckLinkSources());
  }
  ~DeckLinkRig() override {
    // The service goes first, so its worker ends while the device still exists.
    service_.reset();
    dl::setDevices({});
  }
  HostedCaptureService& service() override { return *service_; }
  void start(const CaptureSettings& settings) override {
    service_->startDeckLinkCaptureWorker(kDevice, settings);
  }
  bool deviceCapturing() const override { return dl::inputStatus(kDevice).enabled; }
  DeviceFrame frame() const override {
    return {720, 486, 0x32767579u, nrv_rocl_pixfmt_uyvy_422, 720u * 2 * 486};
  }
  core::LogServices module() const override { return core::LogServices::decklink; }

 private:
  std::unique_ptr<DeckLinkService> service_;
};

// A rig with one camera, one stream and one media type, so the ID 0, 0, 0 names the one choice
// there is.
class CameraRig final : public KindRig {
 public:
  CameraRig(CaptureContext context, const std::filesystem::path& rendererFolder) {
    cam::resetSimulation();
    const cam::SimMediaType uyvy{mf::MFMediaType_Video, mf::MFVideoFormat_UYVY, 64, 8, 30, 1};
    cam::setCameras({cam::SimCamera{
        u"Loop", u"link:loop", {cam::SimStream{{uyvy}}}, cam::SampleDelivery::freeRunning}});
    service_ = std::make_unique<CameraService>(
        context, CameraServiceOptions{.libraryFolder = binFolder(),
                                      .rendererLibraryFolder = rendererFolder});
    bool listed = false;
    service_->enumerateCameraDevices([&](std::exception_ptr) { listed = true; });
    // The listing answers through a callback; waiting here means a test can start the camera by
    // index as soon as the rig exists.
    EXPECT_TRUE(waitFor([&] { return listed; }));
  }
  ~CameraRig() override {
    service_.reset();
    // Checked between the end of the service, which must release the device, and the reset that
    // prepares the simulator for the next rig.
    EXPECT_EQ(cam::activeMediaSourceCount(), 0u) << "a capture was left running";
    cam::resetSimulation();
  }
  HostedCaptureService& service() override { return *service_; }
  void start(const CaptureSettings& settings) override {
    service_->startCameraCaptureWorker(CameraID{0, 0, 0}, settings);
  }
  bool deviceCapturing() const override { return cam::activeMediaSourceCount() > 0; }
  DeviceFrame frame() const override {
    return {64, 8, static_cast<std::uint32_t>(nrv_cam_video_format_e::vf_UYVY),
            nrv_rocl_pixfmt_uyvy_422, 64u * 2 * 8};
  }
  core::LogServices module() const override { return core::LogServices::camera; }

 private:
  std::unique_ptr<CameraService> service_;
};

// A rig with one simulated sender. It needs no discovery: start builds the source straight from
// the sender's name and address.
class NdiRig final : public KindRig {
 public:
  static constexpr const char* kSender = "LOOP (Camera 1)";
  static constexpr const char* kUrl = "10.0.0.9:5961";
  NdiRig(CaptureContext context, const std::filesystem::path& rendererFolder) {
    ndisim_reset();
    NdiSimSenderConfig config;
    ndisim_default_sender_config(&config);
    config.name = kSender;
    config.url = kUrl;
    config.fourCC = NDIlib_FourCC_video_type_UYVY;
    config.width = 64;
    config.height = 36;
    config.clock = ndisim_clock_real_time;
    EXPECT_EQ(ndisim_add_sender(&config), ndisim_ok);
    NdiServiceOptions options;
    options.libraryFolder = NRV_NDI_RUNTIME_FOLDER;
    options.rendererLibraryFolder = rendererFolder;
    service_ = std::make_unique<NdiService>(context, options);
    EXPECT_TRUE(service_->isAvailable());
  }
  ~NdiRig() override {
    service_.reset();
    // Frames borrowed from the library must be freed, and freed correctly: a leak shows in the
    // first count and a wrong free in the second.
    EXPECT_EQ(ndisim_outstanding_frames(ndisim_kind_video), 0) << "every lent frame goes back";
    EXPECT_EQ(ndisim_invalid_free_count(), 0);
    ndisim_reset();
  }
  HostedCaptureService& service() override { return *service_; }
  void start(const CaptureSettings& settings) override {
    service_->getFrames(NdiSource::fromRecord(NDIlib_source_t{kSender, kUrl}), settings);
  }
  bool deviceCapturing() const override { return ndisim_connection_count(kSender) > 0; }
  DeviceFrame frame() const override {
    return {64, 36, static_cast<std::uint32_t>(NDIlib_FourCC_video_type_UYVY),
            nrv_rocl_pixfmt_uyvy_422, 64u * 2 * 36};
  }
  core::LogServices module() const override { return core::LogServices::ndi; }

 private:
  std::unique_ptr<NdiService> service_;
};

// One parameter of the suite. make takes the renderer folder so that a test can build a rig whose
// renderer cannot be found.
struct Kind {
  const char* name;
  std::function<std::unique_ptr<KindRig>(CaptureContext, const std::filesystem::path&)> make;
};

// Hides the rig's type behind KindRig, so one set of tests runs on each kind. The rig is built
// when make is called, not when the parameter list is set up.
template <class Rig>
Kind kindOf(const char* name) {
  return {name,
          [](CaptureContext context, const std::filesystem::path& renderer)
              -> std::unique_ptr<KindRig> { return std::make_unique<Rig>(context, renderer); }};
}

// Counts the images a texture slot of textures shows from now on.
class SlotCount {
 public:
  // The callback holds this, so a SlotCount has to stay where it was built while it watches.
  SlotCount(imaging::TextureRegistry& textures, int slot)
      : subscription_(textures.watch(slot, [this](const imaging::TextureSlot&) { ++count_; })) {}
  int count() const { return count_; }
  bool waitFor(int frames) const {
    // The goal is counted from the call: with 5 images seen, waitFor(2) needs the seventh. Images
    // that came earlier do not help.
    const int target = count_ + frames;
    // The qualified name is needed, since the member waitFor hides the free function.
    return input::waitFor([&] { return count_ >= target; });
  }

 private:
  // Declared before the subscription, so it is 0 before the first callback can add to it, and the
  // subscription is destroyed first.
  int count_ = 0;
  core::Subscription subscription_;
};

class CaptureLoopTest : public ::testing::TestWithParam<Kind> {
 protected:
  static void SetUpTestSuite() { imaging::testing::startRendererOnMainThread(); }
  void SetUp() override {
    // The textures must be ready before a rig can start a worker, and TearDown undoes the two in
    // reverse.
    ASSERT_TRUE(imaging::initializeRenderer(captures.textures.channel, holders.uiState));
    rig = GetParam().make(captures.contextFor(holders), binFolder());
  }
  void TearDown() override {
    rig.reset();
    imaging::shutdownTextures(captures.textures.channel);
  }

  HostedCaptureService& service() { return rig->service(); }
  bool stopped() {
    bool done = false;
    service().stopCaptureWorker([&] { done = true; });
    return waitFor([&] { return done; });
  }

  // The order of these members matters: holders asks supportFolder for its path, and the rig uses
  // holders and captures, so each is destroyed before what it depends on.
  QTemporaryDir supportFolder;
  core::StateHolders holders{[this] { return std::optional<QString>(supportFolder.path()); }};
  testing::CaptureTestServices captures;
  std::unique_ptr<KindRig> rig;
};

TEST_P(CaptureLoopTest, FramesReachTheSlotsAndTheirFiguresTheState) {
  // Watching begins before the start, so the first image is counted too.
  SlotCount picture(captures.textures.registry, ids::picture);
  rig->start(CaptureSettings{});
  ASSERT_TRUE(picture.waitFor(3));
  const DeviceFrame expected = rig->frame();
  const core::SourceStats& stats = holders.sourceStats.value();
  EXPECT_EQ(stats.frameSize, (core::SizeF{double(expected.width), double(expected.height)}));
  EXPECT_EQ(stats.fourCC, expected.fourCC);
  EXPECT_GT(stats.frameRate, 0.0);
  EXPECT_GE(holders.frameTiming.value().frameCount, 3u);
  EXPECT_EQ(captures.textures.registry.find(ids::picture)->value().width, expected.width);
  ASSERT_TRUE(stopped());
  EXPECT_FALSE(service().isCaptureRunning());
  EXPECT_FALSE(rig->deviceCapturing());
}

TEST_P(CaptureLoopTest, PauseHoldsTheFramesUntilResumeAndAPausedWorkerStillEnds) {
  SlotCount picture(captures.textures.registry, ids::picture);
  rig->start(CaptureSettings{});
  ASSERT_TRUE(picture.waitFor(2));
  ASSERT_TRUE(service().sendCaptureControl(CaptureCommand::pause));
  testing::processEventsFor(400);  // a frame under way still arrives
  // The first wait lets frames in flight land; only the second, with the count taken in between,
  // shows that the pause holds.
  const int shown = picture.count();
  testing::processEventsFor(400);
  EXPECT_EQ(picture.count(), shown);
  EXPECT_TRUE(rig->deviceCapturing()) << "a pause keeps the capture open";

  ASSERT_TRUE(service().sendCaptureControl(CaptureCommand::resume));
  ASSERT_TRUE(picture.waitFor(2));
  // Paused again before the stop: a worker waiting for a resume must still notice that it is to
  // end.
  ASSERT_TRUE(service().sendCaptureControl(CaptureCommand::pause));
  ASSERT_TRUE(stopped());
  EXPECT_FALSE(rig->deviceCapturing());
}

TEST_P(CaptureLoopTest, ASingleFrameIsTheNextFrameAsTheDeviceGaveIt) {
  // The size tells how many requests were answered, the optional whether a frame came with the
  // answer.
  std::vector<std::optional<CapturedFrame>> answers;
  const auto keep = [&](std::optional<CapturedFrame> frame) {
    answers.push_back(std::move(frame));
  };
  service().requestSingleFrame(keep);
  ASSERT_EQ(answers.size(), 1u) << "without a worker the answer comes at once";
  EXPECT_FALSE(answers[0]);

  SlotCount picture(captures.textures.registry, ids::picture);
  rig->start(CaptureSettings{});
  ASSERT_TRUE(picture.waitFor(1));  // the first render may wait for the kernels to build
  service().requestSingleFrame(keep);
  ASSERT_TRUE(waitFor([&] { return answers.size() == 2; }));
  ASSERT_TRUE(answers[1]);
  // Compared with the device's own format and byte count: 1024 bytes for the 64 by 8 camera,
  // whereas a picture with four-byte pixels would take 2048.
  const DeviceFrame expected = rig->frame();
  EXPECT_EQ(answers[1]->width, expected.width);
  EXPECT_EQ(answers[1]->height, expected.height);
  EXPECT_EQ(answers[1]->pixelFormat, expected.pixelFormat);
  ASSERT_NE(answers[1]->bytes, nullptr);
  EXPECT_EQ(answers[1]->bytes->size(), expected.bytes);
  ASSERT_TRUE(stopped());
}

TEST_P(CaptureLoopTest, ControlMessagesChangeTheNextRender) {
  SlotCount picture(captures.textures.registry, ids::picture);
  SlotCount luma(captures.textures.registry, ids::lumaWaveform);
  SlotCount diamond(captures.textures.registry, ids::diamond);
  rig->start(CaptureSettings{});
  ASSERT_TRUE(picture.waitFor(2));
  EXPECT_EQ(luma.count(), 0) << "no scope kind is active";

  ASSERT_TRUE(service().sendCaptureControl(ScopeKindSet{core::ScopeTypes::luma}));
  ASSERT_TRUE(service().sendCaptureControl(core::SquareScopeTypes::diamond));
  ASSERT_TRUE(luma.waitFor(2));
  ASSERT_TRUE(diamond.waitFor(1));

  ASSERT_TRUE(service().sendCaptureControl(ScopeKindSet{}));
  ASSERT_TRUE(picture.waitFor(2));  // a frame rendered before the change may still arrive
  const int lumaShown = luma.count();
  // Three further pictures must leave the count unchanged; waiting for them keeps the test from
  // passing merely because no frame came.
  ASSERT_TRUE(picture.waitFor(3));
  EXPECT_EQ(luma.count(), lumaShown);
  ASSERT_TRUE(stopped());
}

TEST_P(CaptureLoopTest, AWorkerWithoutItsRendererStartsNoCaptureAndTheNextStartWorks) {
  LogWatch log;
  // The old rig has to go before the next is made. Assigning directly would build the new rig
  // first and then run the old destructor, which resets the simulator and would remove the new
  // rig's device.
  rig.reset();
  rig = GetParam().make(captures.contextFor(holders), "/nonexistent");
  rig->start(CaptureSettings{});
  // The start returns no result here, so the test waits for the worker to end before it looks for
  // the error in the log.
  ASSERT_TRUE(waitFor([&] { return !service().isCaptureRunning(); })) << log.dump();
  const auto failure = log.find(LogLevel::error, rig->module(), "");
  ASSERT_TRUE(failure.has_value()) << log.dump();
  // The full path shows that the worker looked in the folder it was given and did not fall back on
  // another.
  EXPECT_NE(failure->text.find("/nonexistent/libnorvantapro_renderer_opencl.so"), std::string::npos)
      << failure->text;
  EXPECT_FALSE(rig->deviceCapturing());

  // The same textures and state holders are used again, so a failed start must leave nothing
  // behind in them that blocks the next one.
  rig.reset();
  rig = GetParam().make(captures.contextFor(holders), binFolder());
  SlotCount picture(captures.textures.registry, ids::picture);
  rig->start(CaptureSettings{});
  EXPECT_TRUE(picture.waitFor(2));
  ASSERT_TRUE(stopped());
}

// The last argument names each run after its kind, as in
// EveryKind/CaptureLoopTest.ControlMessagesChangeTheNextRender/DeckLink. GoogleTest needs these
// names to be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(EveryKind, CaptureLoopTest,
                         ::testing::Values(kindOf<DeckLinkRig>("DeckLink"),
                                           kindOf<CameraRig>("Camera"), kindOf<NdiRig>("Ndi")),
                         [](const auto& testParam) { return std::string(testParam.param.name); });

}  // namespace
}  // namespace nrv::input
