// A long run of the whole capture path: a simulated DeckLink device with an HD 8-bit 4:2:2
// signal is opened through the application's source switcher and DeckLink service, and a
// feeder thread hands it frames without pause, so the capture loop takes each next frame as
// soon as it is ready for one, renders it with the real renderer and hands its images to the
// texture slots. Frames are counted as the picture slot shows them. Prints frames, wall time
// and resident memory at the start (first frame shown), every 10,000 frames (so a run cut
// short still says how far it got), the middle and the end, and fails
// (exit code 1) when the end's resident memory is more than 5 % above the middle's.
//
//   build/<preset>/benchmarks/soak_benchmark [frames]     (default 1000000)
#include <QApplication>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>

#include "core/state/state_holders.h"
#include "core/testing/temp_home.h"
#include "imaging/renderer/renderer_library.h"
#include "imaging/renderer/renderer_service.h"
#include "imaging/textures/texture_ids.h"
#include "imaging/textures/texture_interface.h"
#include "imaging/textures/texture_registry.h"
#include "imaging/textures/texture_startup.h"
#include "input/decklink/decklink_service.h"
#include "input/sources/capture_service.h"
#include "input/sources/source_control.h"
#include "nrv_sim_decklink/sim_control.h"

namespace {

namespace sim = nrv::sim::decklink;
using Clock = std::chrono::steady_clock;

constexpr std::int64_t kDeviceId = 0x50414B01;
constexpr auto kStallLimit = std::chrono::seconds(30);
constexpr std::uint64_t kProgressEvery = 10'000;

double residentMiB() {
  std::ifstream statm("/proc/self/statm");
  std::uint64_t size = 0;
  std::uint64_t resident = 0;
  statm >> size >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) /
         (1024.0 * 1024.0);
}

struct Checkpoint {
  std::uint64_t frames = 0;
  double seconds = 0.0;
  double residentMiB = 0.0;
};

void print(const char* name, const Checkpoint& c, const Checkpoint& start) {
  const double rate =
      c.seconds > start.seconds ? (c.frames - start.frames) / (c.seconds - start.seconds) : 0.0;
  std::printf("%-6s frames %10llu  wall %9.1f s  resident %8.1f MiB  (%.1f frames/s since start)\n",
              name, static_cast<unsigned long long>(c.frames), c.seconds, c.residentMiB, rate);
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  const std::uint64_t frames = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 1'000'000;
  if (frames < 2) {
    std::fprintf(stderr, "usage: soak_benchmark [frames, at least 2]\n");
    return 2;
  }
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  nrv::testing::TempHome home;  // the run's log file and crash reports go to a temporary folder
  const std::filesystem::path bin =
      std::filesystem::canonical(std::filesystem::path(argv[0])).parent_path().parent_path() /
      "bin";

  nrv::imaging::RendererLibrary renderer(bin);
  if (renderer.loadProgram(nrv::imaging::RendererInstance::live) != nrv_rocl_res_ok) {
    std::fprintf(stderr, "soak_benchmark: the renderer program did not load from %s\n",
                 bin.c_str());
    return 2;
  }
  sim::SimDevice device = sim::captureDevice(kDeviceId, "Soak HD");
  device.signal.mode = sim::DisplayMode::hd1080i50;  // the mode every capture starts in
  device.freeRunning = false;                        // frames come from the feeder only
  sim::setDevices({device});

  QTemporaryDir supportFolder;
  nrv::core::StateHolders holders{[&] { return std::optional<QString>(supportFolder.path()); }};
  // What the program gives the capture service, made as the program makes it.
  nrv::imaging::TextureRegistry textures;
  nrv::imaging::TextureInterface channel(textures);
  nrv::imaging::RendererService rendererService(bin);
  nrv::input::CaptureServiceRegistry services;
  if (!nrv::imaging::initializeRenderer(channel, holders.uiState)) {
    std::fprintf(stderr, "soak_benchmark: the texture slots could not be set up\n");
    return 2;
  }
  int exitCode = 0;
  {
    nrv::input::DeckLinkService service(
        nrv::input::CaptureContext{holders, channel, rendererService, services},
        nrv::input::DeckLinkServiceOptions{.libraryFolder = bin, .rendererLibraryFolder = bin});
    if (!service.enumerateDeckLinkSources()) {
      std::fprintf(stderr, "soak_benchmark: the simulated device was not listed\n");
      return 2;
    }
    nrv::input::SourceSwitcher switcher{holders, services};

    QEventLoop loop;
    std::uint64_t shown = 0;
    Clock::time_point started;
    Clock::time_point lastFrame = Clock::now();
    Checkpoint start;
    Checkpoint middle;
    Checkpoint end;
    auto checkpoint = [&] {
      return Checkpoint{shown, std::chrono::duration<double>(Clock::now() - started).count(),
                        residentMiB()};
    };
    const nrv::core::Subscription watch =
        textures.watch(nrv::imaging::texture_ids::picture, [&](const nrv::imaging::TextureSlot&) {
          if (shown >= frames) return;
          if (shown == 0) started = Clock::now();
          ++shown;
          lastFrame = Clock::now();
          if (shown == 1) {
            start = checkpoint();
            print("start", start, start);
          } else if (shown == frames / 2) {
            middle = checkpoint();
            print("middle", middle, start);
          } else if (shown % kProgressEvery == 0 && shown != frames) {
            print("at", checkpoint(), start);
          } else if (shown == frames) {
            end = checkpoint();
            print("end", end, start);
            loop.quit();
          }
        });

    std::atomic<bool> feeding{true};
    std::jthread feeder([&] {
      // Each frame goes to the device's callback at once; the library keeps it only when the
      // capture loop waits for one, so the loop always gets the next frame the moment it asks.
      while (feeding.load()) {
        if (sim::deliverFrames(kDeviceId, 1) == 0)
          std::this_thread::sleep_for(std::chrono::milliseconds(1));
        std::this_thread::sleep_for(std::chrono::microseconds(200));
      }
    });

    QTimer stallCheck;
    QObject::connect(&stallCheck, &QTimer::timeout, [&] {
      if (Clock::now() - lastFrame > kStallLimit) {
        std::fprintf(stderr, "soak_benchmark: no frame for %lld s after %llu frames\n",
                     static_cast<long long>(kStallLimit.count()),
                     static_cast<unsigned long long>(shown));
        exitCode = 2;
        loop.quit();
      }
    });
    stallCheck.start(1000);
    switcher.openSource({.deckLinkPersistentId = kDeviceId});
    loop.exec();
    stallCheck.stop();

    feeding = false;
    feeder.join();
    bool stopped = false;
    switcher.stopAllSources([&] { stopped = true; });
    while (!stopped) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);

    if (exitCode == 0) {
      const double growth = (end.residentMiB - middle.residentMiB) / middle.residentMiB * 100.0;
      std::printf(
          "HD 1920 x 1080 8-bit 4:2:2, %llu frames in %.1f s (%.1f frames/s); resident memory end "
          "vs "
          "middle %+.2f %% (%s)\n",
          static_cast<unsigned long long>(end.frames), end.seconds,
          (end.frames - 1) / (end.seconds - start.seconds), growth,
          growth <= 5.0 ? "flat" : "GREW");
      if (growth > 5.0) exitCode = 1;
    }
  }
  nrv::imaging::shutdownTextures(channel);
  sim::setDevices({});
  return exitCode;
}
