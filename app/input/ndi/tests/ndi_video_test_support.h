// The video receiver's tests run the real NDI service, its worker and the real renderer on the
// runtime stand-in, with the textures registered as at start-up, so every frame takes the
// application's whole road: capture, render, hand-off to the slots and the state holders.
#pragma once

#include <QImage>
#include <QTest>

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "core/state/state_holders.h"
#include "imaging/renderer/renderer_service.h"
#include "imaging/renderer/tests/imaging_test_support.h"
#include "imaging/textures/texture_startup.h"
#include "ndi_service_test_support.h"

namespace nrv::input::testing {

inline constexpr const char* kSenderName = "STUDIO (Camera 1)";
inline constexpr const char* kSenderUrl = "10.0.0.1:5961";

// Runs the event loop until done() or the time is up; returns done(). The bound is wide: the
// first frames of a fresh build wait for the OpenCL runtime to compile its kernels.
template <class Predicate>
bool waitFor(Predicate done, std::chrono::milliseconds timeout = std::chrono::seconds(60)) {
  return QTest::qWaitFor(done, static_cast<int>(timeout.count()));
}

// A small sender on the manual clock: frames come only when the test emits them.
inline NdiSimSenderConfig smallSender(uint32_t fourCc = NDIlib_FourCC_video_type_UYVY,
                                      int32_t width = 64, int32_t height = 36) {
  NdiSimSenderConfig config;
  ndisim_default_sender_config(&config);
  config.name = kSenderName;
  config.url = kSenderUrl;
  config.fourCC = fourCc;
  config.width = width;
  config.height = height;
  config.clock = ndisim_clock_manual;
  return config;
}

class NdiVideoTest : public NdiServiceTest {
 protected:
  static void SetUpTestSuite() {
    if (imaging::testing::rendererLibraryBuilt()) {
      renderer_ =
          std::make_unique<imaging::RendererService>(imaging::testing::builtLibraryFolder());
    }
  }
  static void TearDownTestSuite() { renderer_.reset(); }

  void SetUp() override {
    NdiServiceTest::SetUp();
    ASSERT_NE(renderer_, nullptr) << imaging::testing::missingRendererText();
    // The workers render through the live program, loaded as at start-up.
    ASSERT_TRUE(renderer_->isInitialized());
    ASSERT_TRUE(imaging::initializeRenderer(captures_.textures.channel, holders_.uiState));
    NdiServiceOptions o = options();
    o.rendererLibraryFolder = imaging::testing::builtLibraryFolder();
    service_ = std::make_unique<NdiService>(context(), o);
    ASSERT_TRUE(service_->isAvailable());
    forgetEarlierLines();
  }

  void TearDown() override {
    service_.reset();
    imaging::shutdownTextures(captures_.textures.channel);
    // Every frame the runtime lent was given back, once.
    EXPECT_EQ(ndisim_outstanding_frames(ndisim_kind_video), 0);
    EXPECT_EQ(ndisim_invalid_free_count(), 0);
    NdiServiceTest::TearDown();
  }

  // The colour one slot shows at a pixel, as 0xRRGGBB; none while the slot shows nothing.
  std::optional<uint32_t> slotRgb(int slot, int x, int y) const {
    const auto* holder = captures_.textures.registry.find(slot);
    if (holder == nullptr || holder->value().image == nullptr) {
      return std::nullopt;
    }
    return holder->value().image->pixel(x, y) & 0xFFFFFFu;
  }

  imaging::TextureSlot slot(int id) const { return captures_.textures.registry.find(id)->value(); }

  // The picture and false colour, no waveform, the vectorscope: what the tests look at.
  static CaptureSettings settings() { return CaptureSettings{}; }

  void startReceiving(const CaptureSettings& s = settings()) {
    const NDIlib_source_t record{kSenderName, kSenderUrl};
    service_->getFrames(NdiSource::fromRecord(record), s);
    ASSERT_TRUE(waitFor([] { return ndisim_connection_count(kSenderName) == 1; }));
  }

  // Emits frames and waits until the picture slot shows one of this size.
  bool emitAndShow(int32_t count, int width, int height) {
    if (ndisim_emit_frames(kSenderName, ndisim_kind_video, count) != ndisim_ok) {
      return false;
    }
    return waitFor([&] { return slot(0).width == width && slot(0).height == height; });
  }

  // Ends the video worker in order and waits for it.
  void stopReceiving() {
    bool stopped = false;
    service_->stopNdiWorkers([&] { stopped = true; });
    ASSERT_TRUE(waitFor([&] { return stopped; }));
  }

  std::vector<std::string> ndiErrors() const {
    std::vector<std::string> errors;
    for (const std::string& line : ndiLines()) {
      if (line.rfind("ERROR ", 0) == 0) {
        errors.push_back(line.substr(6));
      }
    }
    return errors;
  }

  std::unique_ptr<NdiService> service_;

 private:
  static inline std::unique_ptr<imaging::RendererService> renderer_;
};

}  // namespace nrv::input::testing
