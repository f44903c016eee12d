// Closing the window of the application as the program assembles it while a source of each kind
// runs (an NDI sender with its audio and metadata receivers, a camera, a DeckLink device): the
// program's own shutdown ends every capture, receiver and log worker, disposes each library and
// closes the log with its last line written. Under AddressSanitizer nothing the run allocated is
// left behind when the process ends. Each case runs in a process of its own.
#include <gtest/gtest.h>

#include <QTest>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "core/concurrency/thread_names.h"
#include "core/folders/user_folders.h"
#include "core/testing/temp_home.h"
#include "imaging/textures/texture_ids.h"
#include "imaging/textures/texture_registry.h"
#include "input/camera/camera_service.h"
#include "input/decklink/decklink_service.h"
#include "program/tests/program_assembly.h"
#include "program/tests/program_run.h"

namespace nrv::program {
namespace {

namespace names = core::thread_names;

// The names of this process's threads now.
std::multiset<std::string> threadNames() {
  std::multiset<std::string> found;
  for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
    std::ifstream comm(task.path() / "comm");
    std::string name;
    std::getline(comm, name);
    found.insert(name);
  }
  return found;
}

// The workers that belong to a source or a device library; none may outlive the shutdown.
const std::set<std::string_view> kDeviceWorkers{
    names::ndiVideo,  names::ndiAudio,         names::ndiMetadata, names::ndiSearch,
    names::cameraLog, names::cameraCapture,    names::deckLinkLog, names::deckLinkCapture,
    names::audioLog,  names::cameraEnumeration};

std::string logFileText() {
  const std::filesystem::path folder = core::logsFolder();
  if (!std::filesystem::is_directory(folder)) return {};
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    return nrv::testing::readFile(entry.path());
  return {};
}

class ShutdownWithSource : public ::testing::Test {
 protected:
  void SetUp() override {
    program_ = std::make_unique<nrv::testing::ProgramAssembly>();
    ASSERT_TRUE(program_->waitForStartUp());
  }

  // The source's frames reach the picture: its capture worker runs.
  bool framesArrive() {
    const auto* picture = program_->devices().textures().find(imaging::texture_ids::picture);
    return QTest::qWaitFor(
        [picture] { return picture != nullptr && picture->value().image != nullptr; }, 30000);
  }

  void closeAndCheck() {
    const std::multiset<std::string> before = threadNames();
    ASSERT_TRUE(program_->closeAndShutDown());
    for (const std::string& name : threadNames()) {
      EXPECT_EQ(kDeviceWorkers.count(name), 0u) << name << " outlived the shutdown";
    }
    EXPECT_TRUE(QTest::qWaitFor([this] { return program_->window().window().isHidden(); }, 5000))
        << "the window closes after the phases";
    const std::vector<nrv::testing::LogLine> lines = nrv::testing::parseLog(logFileText());
    ASSERT_FALSE(lines.empty()) << "the run's log file";
    EXPECT_EQ(lines.back().message, "Exiting...") << "the log is closed with its last line";
    EXPECT_EQ(before.count(std::string(names::apiListener)), 1u) << "the API's listener, named";
    EXPECT_EQ(before.count(std::string(names::apiRequests)), 32u) << "and its request pool";
  }

  nrv::testing::TempHome home_;
  std::unique_ptr<nrv::testing::ProgramAssembly> program_;
};

TEST_F(ShutdownWithSource, AnNdiSenderWithItsReceivers) {
  ASSERT_TRUE(program_->openNdiSender("NRV-SIM (Bars HD UYVY)"));
  ASSERT_TRUE(framesArrive());
  EXPECT_TRUE(program_->devices().ndi().receivers().isMetadataRunning());
  closeAndCheck();
  EXPECT_FALSE(program_->devices().ndi().isAvailable()) << "the runtime is disposed";
}

TEST_F(ShutdownWithSource, ACamera) {
  ASSERT_FALSE(program_->devices().camera().devices().empty()) << "the simulated cameras";
  ASSERT_TRUE(program_->open(input::OpenSourceRequest{.camera = input::CameraSourceKey{0, 0, 1}}));
  ASSERT_TRUE(framesArrive());
  closeAndCheck();
}

TEST_F(ShutdownWithSource, ADeckLinkDevice) {
  const auto& devices = program_->devices().deckLink().sources();
  ASSERT_FALSE(devices.empty()) << "the simulated DeckLink devices";
  ASSERT_TRUE(program_->open(
      input::OpenSourceRequest{.deckLinkPersistentId = devices.front().device.persistentId}));
  ASSERT_TRUE(framesArrive());
  closeAndCheck();
}

}  // namespace
}  // namespace nrv::program
