// The camera service with the real library, loaded through its binding from the build's bin/
// folder, on the simulated framework: the library's log reaching the application's, the
// enumeration worker, the start-up step and the binding's distinct failures.

#include <gtest/gtest.h>

#include <QTest>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "core/log/log_service.h"
#include "core/testing/temp_home.h"
#include "input/camera/camera_device_reader.h"
#include "input/camera/camera_service.h"
#include "input/camera/camera_startup.h"
#include "input/sources/tests/capture_test_support.h"
#include "nrv_mf/sim_camera_control.h"

namespace nrv::input {
namespace {

using core::LogLevel;
using core::LogServices;
using namespace std::chrono_literals;

std::filesystem::path binFolder() {
  const char* build = std::getenv("NRV_BUILD_DIR");
  return std::filesystem::path(build ? build : ".") / "bin";
}

// Runs the main thread's event loop until `done` holds or the time is up.
template <class Predicate>
bool processEventsUntil(Predicate done, std::chrono::milliseconds timeout = 10s) {
  return QTest::qWaitFor(done, static_cast<int>(timeout.count()));
}

bool hasLogLine(const std::string& text, LogLevel level) {
  for (const core::LogEntry& entry : core::logService().history()) {
    if (entry.module == LogServices::camera && entry.level == level &&
        entry.text.find(text) != std::string::npos) {
      return true;
    }
  }
  return false;
}

const sim::SimMediaType kYuy2{mf::MFMediaType_Video, mf::MFVideoFormat_YUY2, 64, 8, 30, 1};
const sim::SimMediaType kMjpg{
    mf::MFMediaType_Video, mf::MFVideoFormat_MJPG, 1920, 1080, 30000, 1001};

sim::SimCamera camera(std::u16string name, std::vector<sim::SimStream> streams) {
  return sim::SimCamera{name, u"link:" + name, std::move(streams), sim::SampleDelivery::onDemand};
}

class CameraServiceTest : public ::testing::Test {
 protected:
  void SetUp() override { sim::resetSimulation(); }
  void TearDown() override { sim::resetSimulation(); }

  // Waits for an enumeration and returns its error.
  std::exception_ptr enumerate(CameraService& service) {
    bool finished = false;
    std::exception_ptr error;
    service.enumerateCameraDevices([&](std::exception_ptr e) {
      error = e;
      finished = true;
    });
    EXPECT_TRUE(processEventsUntil([&] { return finished; }));
    return error;
  }

  nrv::testing::TempHome home_;
  core::StateHolders holders_;  // settings in the temporary home
  input::testing::CaptureTestServices captures_;
  CaptureContext context() { return captures_.contextFor(holders_); }
};

TEST_F(CameraServiceTest, InitialisesTheLibraryAndRelaysItsLog) {
  CameraService service(context(), CameraServiceOptions{.libraryFolder = binFolder()});
  EXPECT_TRUE(hasLogLine("Started Log Isolate", LogLevel::info));
  EXPECT_TRUE(hasLogLine("Library initialized", LogLevel::success));
  // Logged inside the main thread's own call, so through the callback: no prefix.
  EXPECT_TRUE(hasLogLine("NRV_Cam_VideoCaptureManager initialized", LogLevel::success));
  EXPECT_FALSE(hasLogLine("[ASYNC] NRV_Cam_VideoCaptureManager initialized", LogLevel::success));

  // A line logged on another thread waits in the queue until the log worker relays it.
  std::thread([] {
    CameraBinding other(binFolder());
    EXPECT_EQ(other.enumerateDevices(), nrv_cam_result_e::cr_ok);
    other.stopCapture();
  }).join();
  sim::forceFailure({sim::SimCall::mfEnumDeviceSources, com::E_FAIL, 0, 1, {}});
  std::thread([] { CameraBinding(binFolder()).enumerateDevices(); }).join();
  EXPECT_TRUE(processEventsUntil([] {
    return hasLogLine(
        "[ASYNC] Failed to enumerate devices in NRV_Cam_VideoCaptureManager::enumerate_devices",
        LogLevel::error);
  }));
  bool stopped = false;
  service.stopLogWorker([&] { stopped = true; });
  ASSERT_TRUE(processEventsUntil([&] { return stopped; }));
  EXPECT_FALSE(service.isLogWorkerRunning());
  EXPECT_TRUE(hasLogLine("Ended Log Isolate", LogLevel::info));
}

TEST_F(CameraServiceTest, EnumerationFillsTheDeviceList) {
  sim::setCameras({camera(u"Desk \u00e9", {sim::SimStream{{kYuy2, kMjpg}}, sim::SimStream{}}),
                   camera(u"Second", {sim::SimStream{{kMjpg}}})});
  CameraService service(context(), CameraServiceOptions{.libraryFolder = binFolder()});
  ASSERT_EQ(enumerate(service), nullptr);
  ASSERT_EQ(service.devices().size(), 2u);
  const CameraDevice& desk = service.devices()[0].device;
  EXPECT_EQ(desk.name, "Desk \u00e9");
  ASSERT_EQ(desk.streams.size(), 2u);
  EXPECT_TRUE(desk.streams[1].mediaTypes.empty());
  EXPECT_EQ(desk.streams[0].mediaTypes[1],
            (MediaType{1920, 1080, 30000, 1001, nrv_cam_video_format_e::vf_MJPG}));
  EXPECT_EQ(toString(desk.streams[0].mediaTypes[0]), "MediaType 64x8 30.0fps YUY2");
  EXPECT_TRUE(hasLogLine("Found 2 Webcam Sources.", LogLevel::info));

  sim::setCameras({});
  ASSERT_EQ(enumerate(service), nullptr);
  EXPECT_TRUE(service.devices().empty());
  EXPECT_TRUE(hasLogLine("Found 0 Webcam Sources.", LogLevel::info));
}

TEST_F(CameraServiceTest, EnumerationDuringCaptureKeepsTheList) {
  sim::setCameras({camera(u"Cam", {sim::SimStream{{kYuy2}}})});
  CameraService service(context(), CameraServiceOptions{.libraryFolder = binFolder()});
  ASSERT_EQ(enumerate(service), nullptr);
  ASSERT_EQ(service.devices().size(), 1u);

  // A capture started elsewhere, as the capture worker does with a binding of its own.
  std::vector<std::uint8_t> buffer(64 * 8 * 2);
  camera_wire::VideoStream target{64, 8, 19, 0, buffer.size(), buffer.data()};
  CameraBinding captureBinding(binFolder());
  std::thread([&] {
    EXPECT_EQ(captureBinding.startCapture(0, 0, 0, &target), nrv_cam_result_e::cr_ok);
  }).join();
  sim::setCameras({});
  ASSERT_EQ(enumerate(service), nullptr);
  EXPECT_TRUE(hasLogLine("Enumeration during capture not supported.", LogLevel::warning));
  EXPECT_EQ(service.devices().size(), 1u);
  std::thread([&] { captureBinding.stopCapture(); }).join();
}

TEST_F(CameraServiceTest, LoadCamerasReportsTheListOrTheFailure) {
  sim::setCameras(
      {camera(u"Front", {sim::SimStream{{kYuy2}}}), camera(u"Back", {sim::SimStream{{kYuy2}}})});
  std::vector<std::pair<std::string, bool>> statuses;
  const StartupStatus status = [&](const std::string& text, bool isError) {
    statuses.emplace_back(text, isError);
  };
  std::unique_ptr<CameraService> made;
  std::optional<bool> result;
  loadCameras(
      status, [&](bool ok) { result = ok; },
      [&]() -> CameraService& {
        made = std::make_unique<CameraService>(context(),
                                               CameraServiceOptions{.libraryFolder = binFolder()});
        return *made;
      });
  ASSERT_TRUE(processEventsUntil([&] { return result.has_value(); }));
  EXPECT_TRUE(*result);
  EXPECT_EQ(statuses.front(), (std::pair<std::string, bool>{"Loading cameras...", false}));
  EXPECT_TRUE(hasLogLine("Found the following Cameras:", LogLevel::success));
  EXPECT_TRUE(hasLogLine("Front", LogLevel::info));

  result.reset();
  loadCameras(
      status, [&](bool ok) { result = ok; },
      [&]() -> CameraService& {
        made = std::make_unique<CameraService>(
            context(), CameraServiceOptions{.libraryFolder = binFolder() / "missing"});
        return *made;
      });
  ASSERT_TRUE(result.has_value());
  EXPECT_FALSE(*result);
  EXPECT_EQ(statuses.back().first.rfind("ERROR loading cameras:\n", 0), 0u);
  EXPECT_NE(statuses.back().first.find("libnorvantapro_camera_v2.so"), std::string::npos);
  EXPECT_TRUE(statuses.back().second);
  EXPECT_TRUE(hasLogLine("Failed to load cameras:", LogLevel::fatal));
}

TEST(CameraBinding, MissingLibraryAndMissingExportAreDistinct) {
  try {
    CameraBinding binding(binFolder() / "missing");
    FAIL();
  } catch (const native::NativeLibraryError&) {
  }
  // Another library under the camera library's name opens, and fails at the first call.
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / "nrv_camera_binding_test";
  std::filesystem::create_directories(folder);
  const std::string file = std::string("lib") + CameraBinding::kLibraryName + ".so";
  std::filesystem::remove(folder / file);
  std::filesystem::create_symlink(binFolder() / "libnrv_com.so", folder / file);
  CameraBinding binding(folder);
  try {
    binding.initialize();
    FAIL();
  } catch (const native::NativeExportError& error) {
    EXPECT_NE(std::string(error.what()).find("initialize"), std::string::npos) << error.what();
  }
  std::filesystem::remove_all(folder);
}

TEST(CameraDeviceReader, UnknownFormatCodeIsRefused) {
  camera_wire::VideoMediaType type{68, 1, 1, 1, 1};
  camera_wire::VideoStreamInfo stream{1, 0, &type};
  camera_wire::VideoDeviceInfo device{u"X", 1, &stream};
  camera_wire::VideoDeviceInfos infos{1, &device};
  EXPECT_THROW(readDeviceList(infos), std::invalid_argument);
  type.format = 67;
  EXPECT_EQ(readDeviceList(infos)[0].streams[0].mediaTypes[0].format,
            nrv_cam_video_format_e::vf_unknown);
}

}  // namespace
}  // namespace nrv::input
