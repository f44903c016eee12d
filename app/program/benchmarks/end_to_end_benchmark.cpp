// The application's own road from a device to the screen, measured: the program's services and
// start-up steps, the capture worker of the chosen source, the renderer, the hand-off to the
// texture slots and the painted main screen, under the offscreen platform. It opens one
// simulated UHD source at 59.94 frames a second, lets it run for a while, then counts for
// --seconds what the device sent, what the worker rendered and what the screen painted.
//
//   end_to_end_benchmark [--source ndi|decklink] [--seconds N]
//
// The last line reads: source=<name> seconds=<s> sent=<n> rendered=<n> shown=<n> dropped=<n>
// ms_per_frame=<median render ms> cpu_ms_per_frame=<process CPU ms per shown frame>
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QTimer>

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/log/log_service.h"
#include "core/state/state_holders.h"
#include "core/testing/temp_home.h"
#include "imaging/textures/texture_ids.h"
#include "imaging/textures/texture_registry.h"
#include "input/api/api_server.h"
#include "input/ndi/ndi_service.h"
#include "ndi_sim_control.h"
#include "nrv_sim_decklink/sim_control.h"
#include "program/device_services.h"
#include "program/program_window.h"
#include "program/startup_steps.h"
#include "ui/main/main_screen.h"
#include "ui/main/picture/picture_canvas.h"
#include "ui/main/picture/picture_view.h"

namespace nrv::program {
namespace {

constexpr const char* kNdiSender = "NRV-SIM (Bars UHD 59.94 UYVY)";
constexpr std::int64_t kDeckLinkDevice = 0x4E520006;  // "DeckLink Sim UHD 59.94 (1)"
constexpr std::chrono::milliseconds kWarmUp{2000};

struct Options {
  std::string source = "ndi";
  double seconds = 30.0;
};

std::optional<Options> readOptions(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--source" && i + 1 < argc) {
      options.source = argv[++i];
    } else if (arg == "--seconds" && i + 1 < argc) {
      options.seconds = std::atof(argv[++i]);
    } else {
      return std::nullopt;
    }
  }
  if ((options.source != "ndi" && options.source != "decklink") || !(options.seconds > 0)) {
    return std::nullopt;
  }
  return options;
}

// Runs the event loop until ready() holds or the time is up.
bool runUntil(const std::function<bool()>& ready, std::chrono::milliseconds limit) {
  QElapsedTimer timer;
  timer.start();
  while (!ready()) {
    if (timer.elapsed() > limit.count()) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  }
  return true;
}

void runFor(std::chrono::milliseconds time) {
  QEventLoop loop;
  QTimer::singleShot(time, &loop, &QEventLoop::quit);
  loop.exec();
}

double processCpuMs() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto ms = [](const timeval& t) { return t.tv_sec * 1000.0 + t.tv_usec / 1000.0; };
  return ms(usage.ru_utime) + ms(usage.ru_stime);
}

// Counts the paints of the live picture that show a picture not painted before.
class ShownFrames : public QObject {
 public:
  ShownFrames(QWidget& canvas, const imaging::TextureRegistry& textures) : textures_(textures) {
    canvas.installEventFilter(this);
  }
  std::int64_t count() const { return count_; }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      const auto* slot = textures_.find(imaging::texture_ids::picture);
      const QImage* image = slot != nullptr ? slot->value().image.get() : nullptr;
      if (image != nullptr && image != last_) {
        last_ = image;
        ++count_;
      }
    }
    return false;
  }

 private:
  const imaging::TextureRegistry& textures_;
  const QImage* last_ = nullptr;
  std::int64_t count_ = 0;
};

// Render durations of the frames that reached the main thread while recording is on.
class RenderTimes {
 public:
  explicit RenderTimes(core::Observable<core::FrameTiming>& timing)
      : timing_(timing), subscription_(timing.subscribe([this](const core::FrameTiming& t) {
          if (recording_) durationsMs_.push_back(t.lastRenderDuration.count() / 1000.0);
        })) {}

  void start() {
    durationsMs_.clear();
    firstCount_ = timing_.value().frameCount;
    recording_ = true;
  }
  void stop() { recording_ = false; }
  std::uint64_t rendered() const { return timing_.value().frameCount - firstCount_; }
  double medianMs() {
    if (durationsMs_.empty()) return 0.0;
    auto middle = durationsMs_.begin() + static_cast<std::ptrdiff_t>(durationsMs_.size() / 2);
    std::nth_element(durationsMs_.begin(), middle, durationsMs_.end());
    return *middle;
  }

 private:
  core::Observable<core::FrameTiming>& timing_;
  std::vector<double> durationsMs_;
  std::uint64_t firstCount_ = 0;
  bool recording_ = false;
  core::Subscription subscription_;
};

std::optional<std::int64_t> ndiPosition(const input::NdiService& ndi) {
  const std::vector<input::NdiSource>& sources = ndi.sources().value();
  for (std::size_t i = 0; i < sources.size(); ++i) {
    if (sources[i].name() == kNdiSender) return static_cast<std::int64_t>(i);
  }
  return std::nullopt;
}

// The result line, or none when the source could not be shown.
std::optional<std::string> run(QApplication& app, const Options& options) {
  core::LogService& log = core::logService();
  core::StateHolders holders;
  DeviceServices devices(holders);
  const std::unique_ptr<input::ApiServer> api = createApiServer(holders, devices, "127.0.0.1", 0);
  ProgramWindow shownWindow(app, log, holders, devices, *api,
                            [&devices](std::function<void()> done) {
                              devices.sources().stopAllSources(std::move(done));
                            });
  if (!runUntil([&] { return holders.uiState.value().appState == core::AppState::main; },
                std::chrono::seconds(60))) {
    std::fprintf(stderr, "start-up did not finish: %s\n",
                 holders.uiState.value().statusText.c_str());
    return std::nullopt;
  }

  input::OpenSourceRequest request;
  if (options.source == "ndi") {
    devices.ndi().refreshSources([] {});
    if (!runUntil([&] { return ndiPosition(devices.ndi()).has_value(); },
                  std::chrono::seconds(10))) {
      std::fprintf(stderr, "the NDI sender \"%s\" was not found\n", kNdiSender);
      return std::nullopt;
    }
    request.ndiPosition = ndiPosition(devices.ndi());
  } else {
    request.deckLinkPersistentId = kDeckLinkDevice;
  }
  devices.sources().openSource(request);

  ui::PictureView* view = shownWindow.screen().pictureView();
  if (view == nullptr || view->canvas() == nullptr) {
    std::fprintf(stderr, "the main screen has no picture view\n");
    return std::nullopt;
  }
  ShownFrames shown(*view->canvas(), devices.textures());
  RenderTimes renderTimes(holders.frameTiming);
  if (!runUntil([&] { return shown.count() > 0; }, std::chrono::seconds(20))) {
    std::fprintf(stderr, "no frame was shown\n");
    return std::nullopt;
  }
  runFor(kWarmUp);

  const auto sentNow = [&]() -> std::int64_t {
    return options.source == "ndi" ? ndisim_frames_sent(ndisim_kind_video)
                                   : sim::decklink::framesSent(kDeckLinkDevice);
  };
  const std::int64_t sent0 = sentNow();
  const std::int64_t shown0 = shown.count();
  const double cpu0 = processCpuMs();
  renderTimes.start();
  QElapsedTimer elapsed;
  elapsed.start();
  runFor(std::chrono::milliseconds(static_cast<std::int64_t>(options.seconds * 1000)));
  // Frames sent in the last moments may still be on their way: they are counted as shown if
  // they arrive within a frame or two.
  const std::int64_t sent = sentNow() - sent0;
  runFor(std::chrono::milliseconds(50));
  renderTimes.stop();
  const double seconds = elapsed.elapsed() / 1000.0;
  const std::int64_t shownFrames = shown.count() - shown0;
  const double cpuMs = processCpuMs() - cpu0;

  bool stopped = false;
  devices.sources().stopAllSources([&] { stopped = true; });
  runUntil([&] { return stopped; }, std::chrono::seconds(10));
  log.closeLogService();

  char line[512];
  std::snprintf(
      line, sizeof line,
      "source=%s seconds=%.1f sent=%lld rendered=%llu shown=%lld dropped=%lld "
      "ms_per_frame=%.2f cpu_ms_per_frame=%.2f",
      options.source.c_str(), seconds, static_cast<long long>(sent),
      static_cast<unsigned long long>(renderTimes.rendered()), static_cast<long long>(shownFrames),
      static_cast<long long>(std::max<std::int64_t>(0, sent - shownFrames)), renderTimes.medianMs(),
      shownFrames > 0 ? cpuMs / static_cast<double>(shownFrames) : 0.0);
  return std::string(line);
}

}  // namespace
}  // namespace nrv::program

int main(int argc, char** argv) {
  const std::optional<nrv::program::Options> options = nrv::program::readOptions(argc, argv);
  if (!options) {
    std::fprintf(stderr, "usage: end_to_end_benchmark [--source ndi|decklink] [--seconds N]\n");
    return 2;
  }
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  nrv::testing::TempHome home;  // the run's log and settings go to a folder of its own
  std::optional<std::string> result;
  {
    QApplication app(argc, argv);
    result = nrv::program::run(app, *options);
  }
  // Last, once the services have ended and logged their goodbyes.
  if (!result) return 1;
  std::printf("%s\n", result->c_str());
  return 0;
}
