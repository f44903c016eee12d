// The NDI service's tests run the real service on the real runtime stand-in, in a Qt
// application whose event loop carries the workers' messages to the main thread.
#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "core/log/log_service.h"
#include "core/state/state_holders.h"
#include "core/testing/temp_home.h"
#include "input/ndi/ndi_service.h"
#include "input/sources/tests/capture_test_services.h"
#include "ndi_sim_control.h"

namespace nrv::input::testing {

// Runs the event loop until done() or the time is up; returns done().
inline bool processEventsUntil(const std::function<bool()>& done, int timeoutMs = 5000) {
  QElapsedTimer timer;
  timer.start();
  while (!done() && timer.elapsed() < timeoutMs) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  }
  return done();
}

class NdiServiceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ndisim_reset();
    firstEntry_ = core::logService().history().size();
  }
  void TearDown() override { ndisim_reset(); }

  // What the program gives the service, on this test's own state holders.
  CaptureContext context() { return captures_.contextFor(holders_); }

  static NdiServiceOptions options() {
    NdiServiceOptions o;
    o.libraryFolder = NRV_NDI_RUNTIME_FOLDER;
    o.audioLibraryFolder = NRV_NDI_RUNTIME_FOLDER;  // the build's bin/ holds both
    o.searchTiming = {std::chrono::milliseconds(600), std::chrono::milliseconds(50)};
    return o;
  }

  // The NDI lines logged since the test began, as "LEVEL text".
  std::vector<std::string> ndiLines() const { return linesOf(core::LogServices::ndi); }
  // The same without the metadata receiver's, which runs beside every video worker.
  std::vector<std::string> videoLines() const {
    std::vector<std::string> lines = ndiLines();
    std::erase_if(lines, [](const std::string& line) {
      return line.find("Metadata Isolate") != std::string::npos;
    });
    return lines;
  }

  // The lines of one module logged since the test began, as "LEVEL text".
  std::vector<std::string> linesOf(core::LogServices module) const {
    static const char* kLevels[] = {"INFO", "SUCC", "WARN", "ERROR", "FATAL"};
    std::vector<std::string> lines;
    const auto& history = core::logService().history();
    for (size_t i = firstEntry_; i < history.size(); ++i) {
      if (history[i].module == module) {
        // The message only: an error's attached detail starts with a coloured "Message:".
        const std::string& full = history[i].text;
        const std::string text =
            full.substr(0, std::min(full.find('\n'), full.find("\033[31;1mMessage:")));
        lines.push_back(std::string(kLevels[static_cast<int>(history[i].level)]) + " " + text);
      }
    }
    return lines;
  }

  // Lines logged so far are left out of ndiLines().
  void forgetEarlierLines() { firstEntry_ = core::logService().history().size(); }

  static std::string runtimeTrace() {
    char trace[1024];
    ndisim_call_trace(trace, sizeof(trace));
    return trace;
  }

  static void addSender(const char* name, const char* url = "10.0.0.1:5961") {
    NdiSimSenderConfig config;
    ndisim_default_sender_config(&config);
    config.name = name;
    config.url = url;
    config.clock = ndisim_clock_manual;
    ASSERT_EQ(ndisim_add_sender(&config), ndisim_ok);
  }

 private:
  const nrv::testing::TempHome home_;
  size_t firstEntry_ = 0;

 protected:
  core::StateHolders holders_;  // made in the temporary home
  CaptureTestServices captures_;
};

}  // namespace nrv::input::testing
