/*
 * Runs the update check as a chain of callbacks on the event loop: a host lookup, then a GET
 * request, then the reading of its answer. Whichever step ends the check logs the outcome and
 * calls finish(), which hands control back to the caller. The state is written only once a body
 * has parsed as JSON; earlier failures leave it untouched. The network manager owns the replies
 * and is the context of the lookup, so its lifetime bounds both.
 */
#include "core/update/update_check.h"

#include <QHostInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

#include <stdexcept>

#include "core/build_info/app_identity.h"
#include "core/crash/crash_reporter.h"
#include "core/log/log_service.h"
#include "core/update/version_answer.h"
#include "core/update/version_rank.h"

namespace nrv::core {
namespace {

// Built from three parts only, so a path, query or user name in the configured address is not
// carried over. A service without a port gives -1, which setPort() takes as none.
QUrl latestVersionUrl(const QUrl& service) {
  QUrl url;
  url.setScheme(service.scheme());
  url.setHost(service.host());
  url.setPort(service.port());
  url.setPath(QString::fromLatin1(kLatestVersionPath));
  return url;
}

}  // namespace

QUrl productPageUrl() { return QUrl(QStringLiteral("https://www.kestrova.com/norvanta-pro")); }

UpdateChecker::UpdateChecker(UpdateCheckOptions options, LogService& log)
    : options_(std::move(options)),
      log_(log),
      network_(std::make_unique<QNetworkAccessManager>()) {}

// A reply under way is cut off from the checker before it is aborted, so its end is never
// handled; the host lookup's context goes with the manager.
UpdateChecker::~UpdateChecker() {
  done_ = nullptr;
  for (QNetworkReply* reply : network_->findChildren<QNetworkReply*>()) {
    reply->disconnect();
    reply->abort();
  }
  network_.reset();
}

void UpdateChecker::checkForUpdate(std::function<void()> done) {
  // A call made while the first check is still running also lands here, so its callback may run
  // before there is a result in the state.
  if (started_) {
    if (done) done();
    return;
  }
  // Set before anything can fail, so a failed check also uses up this checker's one request.
  started_ = true;
  done_ = std::move(done);
  if (!options_.service.isValid() || options_.service.host().isEmpty()) {
    log_.logWarning("Failed Versioncheck: no download service address",
                    LogServices::versionControl);
    finish();
    return;
  }
  QHostInfo::lookupHost(options_.service.host(), network_.get(),
                        [this](const QHostInfo& info) { hostLookedUp(info); });
}

void UpdateChecker::hostLookedUp(const QHostInfo& info) {
  if (info.error() != QHostInfo::NoError || info.addresses().isEmpty() ||
      info.addresses().first().isNull()) {
    log_.logWarning("No internet connection", LogServices::versionControl);
    crashReporter().captureException(
        std::make_exception_ptr(
            std::runtime_error("Host lookup failed: " + info.errorString().toStdString())),
        "hasInternetConnection");
    finish();
    return;
  }
  QNetworkRequest request(latestVersionUrl(options_.service));
  // Qt applies this limit to the time without any bytes moving, not to the whole transfer.
  request.setTransferTimeout(static_cast<int>(options_.timeout.count()));
  QNetworkReply* reply = network_->get(request);
  // Copied so that the progress handler does not depend on the checker. Exactly maxAnswerBytes
  // still passes; one byte more aborts the reply, which then finishes as cancelled.
  const std::int64_t limit = options_.maxAnswerBytes;
  QObject::connect(reply, &QNetworkReply::downloadProgress, reply,
                   [reply, limit](qint64 received, qint64) {
                     if (received > limit) reply->abort();
                   });
  QObject::connect(reply, &QNetworkReply::finished, network_.get(),
                   [this, reply] { answered(reply); });
}

void UpdateChecker::answered(QNetworkReply* reply) {
  // Deferred because this runs inside the reply's own finished signal; the reply stays usable for
  // the rest of the method.
  reply->deleteLater();
  // The status of an answer is not looked at, only its body; a request that got no answer at
  // all (no connection, TLS refused, time-out, too long) is a warning.
  const bool answeredAtAll = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid();
  const QByteArray body = reply->readAll();
  // A status such as 404 or 503 also sets an error on the reply, so only cancellation is tested
  // here. That test is needed because an abort after the headers leaves a valid status; the size
  // test catches a body over the limit that was not aborted.
  if (!answeredAtAll || reply->error() == QNetworkReply::OperationCanceledError ||
      body.size() > options_.maxAnswerBytes) {
    log_.logWarning("Failed Versioncheck: " + reply->errorString().toStdString(),
                    LogServices::versionControl);
    finish();
    return;
  }
  const std::string text = body.toStdString();
  const VersionAnswer answer = parseVersionAnswer(text);
  if (const auto* notJson = std::get_if<NotJson>(&answer)) {
    log_.logWarning("Failed to parse version data: " + notJson->error, LogServices::versionControl);
    crashReporter().captureException(std::make_exception_ptr(std::runtime_error(notJson->error)),
                                     "checkForUpdate", {CrashAttachment{"version.json", text}});
  } else if (const auto* latest = std::get_if<LatestVersion>(&answer)) {
    // A version that cannot be ranked gives -1 and so is never newer, yet it is still stored as
    // the latest one.
    const bool newer = versionRank(kAppVersion) < versionRank(latest->version);
    state_.set(UpdateState{newer, latest->version});
    log_.logInfo("Looked up latest version: " + latest->version + " " +
                     (newer ? "\nA newer version is available: " + latest->version
                            : "\nSoftware is up to date: " + std::string(kAppVersion)),
                 LogServices::versionControl);
  } else {
    log_.logWarning(
        "Failed Versioncheck: Received invalid JSON " + std::get<NotAVersion>(answer).json,
        LogServices::main);
    state_.set(UpdateState{});
  }
  finish();
}

void UpdateChecker::finish() {
  // The callback is moved to a local and the member emptied before the call, so it runs at most
  // once. A moved-from std::function has no specified content, hence the explicit null.
  if (auto done = std::move(done_)) {
    done_ = nullptr;
    done();
  }
}

}  // namespace nrv::core
