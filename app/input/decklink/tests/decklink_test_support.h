// The DeckLink tests run the real DeckLink library on the simulated driver and the real
// renderer library of this build, through the application's own service. Each test gets a
// fresh device set, its own state holders and texture slots of its own, registered afresh.
#pragma once

#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "imaging/renderer/renderer_library.h"
#include "imaging/textures/texture_registry.h"
#include "imaging/textures/texture_startup.h"
#include "input/decklink/decklink_service.h"
#include "input/sources/source_control.h"
#include "input/sources/tests/capture_test_support.h"
#include "nrv_sim_decklink/sim_control.h"

namespace nrv::input::testing {

namespace sim = nrv::sim::decklink;
using namespace std::chrono_literals;
using core::LogLevel;
using core::LogServices;

inline std::filesystem::path buildFolder() {
  return std::filesystem::path(std::getenv("NRV_BUILD_DIR"));
}
inline std::filesystem::path libraryFolder() { return buildFolder() / "bin"; }

inline constexpr std::int64_t kDeviceId = 0x4E521001;
inline constexpr std::int64_t kOtherDeviceId = 0x4E521002;

// An NTSC 8-bit 4:2:2 signal at its own rate: small frames, and a format change right after the
// start (the library starts every capture in 1080i50).
inline sim::SimDevice ntscDevice(std::int64_t persistentId, const char* name) {
  sim::SimDevice device = sim::captureDevice(persistentId, name);
  device.signal.mode = sim::DisplayMode::ntsc;
  device.freeRunning = true;
  return device;
}

class DeckLinkTest : public ::testing::Test {
 protected:
  // The live program is loaded once for the process, as the renderer service does at start-up.
  static void SetUpTestSuite() { imaging::testing::startRendererOnMainThread(); }

  void SetUp() override {
    sim::clearFailures();
    sim::setDriverInstalled(true);
    sim::setDevices(devices());
    ASSERT_TRUE(imaging::initializeRenderer(captures.textures.channel, holders.uiState));
  }

  void TearDown() override {
    service.reset();
    sim::clearFailures();
    sim::setDevices({});
    imaging::shutdownTextures(captures.textures.channel);
  }

  virtual std::vector<sim::SimDevice> devices() const {
    return {ntscDevice(kDeviceId, "Sim NTSC")};
  }

  DeckLinkService& makeService(std::filesystem::path rendererFolder = libraryFolder()) {
    service.reset();
    service = std::make_unique<DeckLinkService>(
        captures.contextFor(holders),
        DeckLinkServiceOptions{.libraryFolder = libraryFolder(),
                               .rendererLibraryFolder = rendererFolder});
    return *service;
  }

  // A service that knows the devices.
  DeckLinkService& listedService(std::filesystem::path rendererFolder = libraryFolder()) {
    DeckLinkService& made = makeService(std::move(rendererFolder));
    EXPECT_TRUE(made.enumerateDeckLinkSources());
    return made;
  }

  QTemporaryDir supportFolder;
  core::StateHolders holders{[this] { return std::optional<QString>(supportFolder.path()); }};
  CaptureTestServices captures;
  LogWatch log;
  std::unique_ptr<DeckLinkService> service;
};

// Counts the images a texture slot of textures shows from now on.
class SlotWatch {
 public:
  SlotWatch(imaging::TextureRegistry& textures, int slot)
      : subscription_(textures.watch(slot, [this](const imaging::TextureSlot& shown) {
          ++count_;
          last_ = shown;
        })) {}
  int count() const { return count_; }
  const imaging::TextureSlot& last() const { return last_; }
  bool waitFor(int frames, int timeoutMs = 20000) const {
    const int target = count_ + frames;
    return processEventsUntil([&] { return count_ >= target; }, timeoutMs);
  }

 private:
  int count_ = 0;
  imaging::TextureSlot last_;
  core::Subscription subscription_;
};

// Whether a scope image has a visible pixel in a column right of the given one.
inline bool drawsRightOf(const QImage& image, int column) {
  for (int y = 0; y < image.height(); ++y) {
    for (int x = column + 1; x < image.width(); ++x) {
      if (image.pixelColor(x, y).alpha() > 0) return true;
    }
  }
  return false;
}

class DeckLinkCaptureTest : public DeckLinkTest {
 protected:
  // Opens a listed device through the application's source switcher and waits until it opened.
  bool open(std::int64_t persistentId) {
    bool opened = false;
    switcher.openSource({.deckLinkPersistentId = persistentId}, [&] { opened = true; });
    return processEventsUntil([&] { return opened; });
  }
  bool stopAll() {
    bool stopped = false;
    switcher.stopAllSources([&] { stopped = true; });
    return processEventsUntil([&] { return stopped; });
  }

  SourceSwitcher switcher{holders, captures.services};
};

}  // namespace nrv::input::testing
