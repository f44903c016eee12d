// Test helper: the application in this process as the program assembles it (its state holders,
// device services, API server, window, start-up step table and shutdown phases), run from the build
// folder so the services find bin/ beside it. A test drives it as a user would and may close
// the window, which runs the program's own shutdown.
#pragma once

#include <QTest>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "core/log/log_service.h"
#include "core/shutdown/shutdown_sequence.h"
#include "core/state/state_holders.h"
#include "core/window/main_window_manager.h"
#include "input/api/api_server.h"
#include "input/ndi/ndi_service.h"
#include "input/sources/source_control.h"
#include "program/device_services.h"
#include "program/program_window.h"
#include "program/startup_steps.h"

namespace nrv::testing {

inline bool loggedText(const std::string& text) {
  for (const core::LogEntry& entry : core::logService().history()) {
    if (entry.text.find(text) != std::string::npos) return true;
  }
  return false;
}

class ProgramAssembly {
 public:
  explicit ProgramAssembly(
      const std::filesystem::path& audioLibraryFolder = native::programLibraryFolder())
      : devices_(holders_, audioLibraryFolder),
        api_(program::createApiServer(holders_, devices_, "127.0.0.1", 0)),
        window_(*qApp, core::logService(), holders_, devices_, *api_,
                [this](std::function<void()> done) {
                  core::runShutdownSequence(
                      program::shutdownPhases(holders_, devices_, core::logService()),
                      program::shutdownUi(holders_), core::logService(), [this, done] {
                        shutDown_ = true;
                        done();
                      });
                }) {
    QObject::connect(&window_.manager(), &core::MainWindowManager::startupFinished,
                     &window_.window(), [this] { started_ = true; });
  }

  // Waits for the start-up table to have run; false when it did not end in time.
  bool waitForStartUp() {
    return QTest::qWaitFor([this] { return started_; }, 60000);
  }

  // Finds the NDI sender of that name and opens it through the source switcher.
  bool openNdiSender(const std::string& name) {
    input::NdiService& ndi = devices_.ndi();
    ndi.updateSources([] {});
    int position = -1;
    const bool found = QTest::qWaitFor(
        [&] {
          const auto& listed = ndi.sources().value();
          for (std::size_t i = 0; i < listed.size(); ++i) {
            if (listed[i].name() == name) position = static_cast<int>(i);
          }
          return position >= 0;
        },
        15000);
    if (!found) return false;
    return open(input::OpenSourceRequest{.ndiPosition = position});
  }
  // Opens through the switcher and waits for it to have switched.
  bool open(const input::OpenSourceRequest& request) {
    bool done = false;
    devices_.sources().openSource(request, [&done] { done = true; });
    return QTest::qWaitFor([&] { return done; }, 20000);
  }
  bool stopAll() {
    bool done = false;
    devices_.sources().stopAllSources([&done] { done = true; });
    return QTest::qWaitFor([&] { return done; }, 20000);
  }

  // Closes the window as the user would and waits for the program's shutdown to have run.
  bool closeAndShutDown() {
    window_.window().close();
    return QTest::qWaitFor([this] { return shutDown_; }, 60000);
  }

  core::StateHolders& holders() { return holders_; }
  program::DeviceServices& devices() { return devices_; }
  program::ProgramWindow& window() { return window_; }

 private:
  core::StateHolders holders_;
  program::DeviceServices devices_;
  std::unique_ptr<input::ApiServer> api_;
  program::ProgramWindow window_;
  bool started_ = false;
  bool shutDown_ = false;
};

}  // namespace nrv::testing
