#include "core/settings/settings_saver.h"

#include <QDir>

#include "core/concurrency/thread_names.h"
#include "core/log/log_service.h"
#include "core/settings/settings_file.h"

namespace nrv::core {
namespace {

// Closing the queue or stopping the thread wakes the wait, so it can be long.
constexpr std::chrono::milliseconds idleWait = std::chrono::minutes(10);

}  // namespace

SettingsSaver::SettingsSaver()
    : worker_(std::string(core::thread_names::settingsSaver),
              [this](std::stop_token stop) { run(stop); }) {}

SettingsSaver::~SettingsSaver() {
  requests_.close();  // the worker drains what waits, then ends
  worker_.join();
}

std::uint64_t SettingsSaver::save(AppSettings settings, QString path,
                                  std::uint64_t rejectedFileGeneration, SettingsKeys changedKeys) {
  std::lock_guard lock(keysMutex_);  // keeps the key sets in the order of the requests
  const std::uint64_t sequence = nextSequence_.fetch_add(1);
  unwrittenKeys_.merge(changedKeys);
  requests_.push(SettingsSaveRequest{sequence, std::move(settings), std::move(path),
                                     rejectedFileGeneration, unwrittenKeys_});
  return sequence;
}

std::optional<SettingsSaveOutcome> SettingsSaver::waitFor(std::uint64_t sequence,
                                                          std::chrono::milliseconds timeout) {
  std::unique_lock lock(outcomeMutex_);
  const bool written = outcomeWritten_.wait_for(
      lock, timeout, [&] { return lastOutcome_ && lastOutcome_->sequence >= sequence; });
  if (!written) {
    return std::nullopt;
  }
  return lastOutcome_;
}

void SettingsSaver::run(std::stop_token stop) {
  while (true) {
    // A closed or stopped queue still hands out the request that waits, so nothing is lost.
    auto request = requests_.pop(stop, idleWait);
    if (request) {
      {
        std::lock_guard lock(keysMutex_);
        for (const std::string& key : request->changedKeys) {
          unwrittenKeys_.erase(key);
        }
      }
      SettingsSaveOutcome outcome = write(*request);
      {
        std::lock_guard lock(outcomeMutex_);
        lastOutcome_ = std::move(outcome);
      }
      outcomeWritten_.notify_all();
    } else if (requests_.isClosed() || stop.stop_requested()) {
      return;
    }
  }
}

SettingsSaveOutcome SettingsSaver::write(const SettingsSaveRequest& request) {
  SettingsSaveOutcome outcome{request.sequence, std::nullopt, {}};
  // Another instance on the same home saves under the same lock, so the file read below is
  // the one this save replaces.
  const SettingsFolderLock lock(request.path);
  if (request.rejectedFileGeneration > keptGeneration_) {
    auto kept = keepRejectedSettingsFile(request.path);
    if (const auto* error = std::get_if<SettingsError>(&kept)) {
      // Writing now would destroy the only copy of the user's file: skip this save.
      postLog(LogLevel::error, LogServices::main,
              "Settings not saved: the settings file that failed to load could not be kept. " +
                  error->message);
      outcome.error = *error;
      return outcome;
    }
    keptGeneration_ = request.rejectedFileGeneration;
    outcome.keptRejectedFile = std::get<QString>(kept);
    if (!outcome.keptRejectedFile.isEmpty()) {
      postLog(LogLevel::warning, LogServices::main,
              "Kept the settings file that failed to load as " +
                  QDir::toNativeSeparators(outcome.keptRejectedFile).toStdString());
    }
  }
  // Over a valid file only this instance's changes are written; a missing or refused file is
  // replaced by the whole record.
  const std::optional<AppSettings> onDisk = readSettingsFileIfValid(request.path);
  const AppSettings settings =
      onDisk ? withKeysFrom(*onDisk, request.settings, request.changedKeys) : request.settings;
  outcome.error = writeSettingsFile(request.path, settings, JsonLayout::indented);
  if (outcome.error) {
    postLog(LogLevel::error, LogServices::main,
            "Failed to save settings: " + outcome.error->message);
  }
  return outcome;
}

}  // namespace nrv::core
