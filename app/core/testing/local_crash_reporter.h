// Test helper: the application's crash reporter writing to a temporary file for one test.
#pragma once

#include <QTemporaryDir>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/crash/crash_reporter.h"

namespace nrv::testing {

class LocalCrashReporter {
 public:
  LocalCrashReporter() {
    core::CrashReporterOptions options;
    options.eventsFile = eventsFile();
    core::crashReporter().init(options);
  }
  ~LocalCrashReporter() { core::crashReporter().close(); }
  LocalCrashReporter(const LocalCrashReporter&) = delete;
  LocalCrashReporter& operator=(const LocalCrashReporter&) = delete;

  std::filesystem::path eventsFile() const {
    return std::filesystem::path(dir_.path().toStdString()) / "events.jsonl";
  }

  // Every line written so far, parsed.
  std::vector<nlohmann::ordered_json> lines() const {
    std::vector<nlohmann::ordered_json> parsed;
    std::ifstream in(eventsFile());
    for (std::string line; std::getline(in, line);) {
      parsed.push_back(nlohmann::ordered_json::parse(line));
    }
    return parsed;
  }

 private:
  QTemporaryDir dir_;
};

}  // namespace nrv::testing
