// The update check: once a run, ask the download service for the latest released version and
// say whether it is newer than this one. It never blocks the UI thread and never ends the
// program: an offline machine, a failed request, a TLS error or an answer that is not the
// expected JSON is a warning in the log and no update.
#pragma once

#include <QUrl>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/observable/observable.h"

class QHostInfo;
class QNetworkAccessManager;
class QNetworkReply;

namespace nrv::core {

class LogService;

struct UpdateState {
  bool updateAvailable = false;
  std::optional<std::string> latestVersion;
  bool operator==(const UpdateState&) const = default;
};

// The query the service answers: GET <service>/v1/downloads/latest/norvanta_pro.
inline constexpr const char* kLatestVersionPath = "/v1/downloads/latest/norvanta_pro";

struct UpdateCheckOptions {
  // Scheme, host and port of the download service; a path on it is ignored.
  QUrl service{QStringLiteral("https://downloads.kestrova.com")};
  std::chrono::milliseconds timeout{15000};
  std::int64_t maxAnswerBytes = 64 * 1024;  // a longer answer is dropped unread
};

class UpdateChecker {
 public:
  UpdateChecker(UpdateCheckOptions options, LogService& log);
  // Abandons a check under way; its answer is never read.
  ~UpdateChecker();
  UpdateChecker(const UpdateChecker&) = delete;
  UpdateChecker& operator=(const UpdateChecker&) = delete;

  const Observable<UpdateState>& state() const { return state_; }

  // Starts the check; `done` runs on the UI thread when it has ended, whatever the outcome.
  // Only the first call of a run asks the service: later ones just run `done` at once.
  void checkForUpdate(std::function<void()> done = {});
  bool hasChecked() const { return started_; }

 private:
  void hostLookedUp(const QHostInfo& info);
  void answered(QNetworkReply* reply);
  void finish();

  UpdateCheckOptions options_;
  LogService& log_;
  Observable<UpdateState> state_;
  std::unique_ptr<QNetworkAccessManager> network_;
  std::function<void()> done_;
  bool started_ = false;
};

// The web page the update link opens.
QUrl productPageUrl();

}  // namespace nrv::core
