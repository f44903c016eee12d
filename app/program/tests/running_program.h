// Test helper: the real program, started on the offscreen platform in a fresh home folder,
// with its console output read while it runs.
#pragma once

#include <QProcess>
#include <QTemporaryDir>

#include <signal.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <regex>
#include <string>

#include "program/tests/program_run.h"

namespace nrv::testing {

// The environment of a test run: a home folder of its own, the offscreen platform, any free
// API port and no update check.
inline QProcessEnvironment programTestEnvironment(const QString& home) {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("HOME", home);
  env.insert("XDG_CONFIG_HOME", home + "/.config");
  env.insert("XDG_DATA_HOME", home + "/.local/share");
  env.insert("XDG_CACHE_HOME", home + "/.cache");
  env.remove("XDG_DOCUMENTS_DIR");
  env.insert("QT_QPA_PLATFORM", "offscreen");
  env.insert("NRV_API_PORT", "0");
  env.insert("NRV_UPDATE_SERVICE", "");
  return env;
}

class RunningProgram {
 public:
  // `extra` adds to (or overrides) programTestEnvironment.
  explicit RunningProgram(const QProcessEnvironment& extra = {}) {
    const QString home = home_.path();
    QProcessEnvironment env = programTestEnvironment(home);
    for (const QString& key : extra.keys()) env.insert(key, extra.value(key));
    process_.setProcessEnvironment(env);
    process_.setWorkingDirectory(home);
    process_.start(QString::fromStdString((buildDir() / "norvanta_app").string()), {});
    started_ = process_.waitForStarted(10000);
  }
  ~RunningProgram() {
    if (process_.state() != QProcess::NotRunning) {
      process_.kill();
      process_.waitForFinished(5000);
    }
  }

  bool started() const { return started_; }
  qint64 pid() const { return process_.processId(); }
  void signal(int number) const { ::kill(static_cast<pid_t>(process_.processId()), number); }

  // Waits until the console output matches `pattern`; the match, or none after the timeout.
  std::optional<std::smatch> waitForOutput(const std::regex& pattern, int timeout_ms = 60000) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
    for (;;) {
      std::smatch match;
      if (std::regex_search(output_, match, pattern)) return match;
      if (process_.state() == QProcess::NotRunning || std::chrono::steady_clock::now() > deadline) {
        return std::nullopt;
      }
      process_.waitForReadyRead(200);
      output_ += process_.readAllStandardOutput().toStdString();
    }
  }

  // The port from "API server is running on http://<host>:<port>"; 0 when it never came.
  int apiPort() {
    const auto match =
        waitForOutput(std::regex(R"(API server is running on http://[^:\s]+:(\d+))"));
    return match ? std::stoi((*match)[1].str()) : 0;
  }

  // The exit code once the program has ended by itself; -1 when it crashed or did not end.
  int waitForExit(int timeout_ms = 60000) {
    if (!process_.waitForFinished(timeout_ms)) return -1;
    output_ += process_.readAllStandardOutput().toStdString();
    return process_.exitStatus() == QProcess::NormalExit ? process_.exitCode() : -1;
  }

  const std::string& output() const { return output_; }
  std::string standardError() { return process_.readAllStandardError().toStdString(); }

  // The text of this run's log file.
  std::string log() const {
    const std::filesystem::path logs =
        std::filesystem::path(home_.path().toStdString()) / "Documents" / "NorvantaPRO" / "logs";
    if (!std::filesystem::is_directory(logs)) return {};
    for (const auto& entry : std::filesystem::directory_iterator(logs))
      return readFile(entry.path());
    return {};
  }

 private:
  QTemporaryDir home_;
  QProcess process_;
  bool started_ = false;
  std::string output_;
};

}  // namespace nrv::testing
