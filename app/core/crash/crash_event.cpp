#include "core/crash/crash_event.h"

#include <cstdio>
#include <ctime>

namespace nrv::core {
namespace {

std::string_view errorKindText(CrashErrorKind kind) {
  switch (kind) {
    case CrashErrorKind::none:
      return "none";
    case CrashErrorKind::layoutAssertion:
      return "LayoutAssertionError";
    case CrashErrorKind::programming:
      return "ProgrammingError";
    case CrashErrorKind::other:
      return "Exception";
  }
  return "Exception";
}

}  // namespace

std::string_view crashLevelText(CrashLevel level) {
  switch (level) {
    case CrashLevel::debug:
      return "debug";
    case CrashLevel::info:
      return "info";
    case CrashLevel::warning:
      return "warning";
    case CrashLevel::error:
      return "error";
    case CrashLevel::fatal:
      return "fatal";
  }
  return "error";
}

CrashEvent CrashEvent::fromException(std::exception_ptr error) {
  CrashEvent event;
  try {
    if (error) {
      std::rethrow_exception(error);
    }
    event.errorKind = CrashErrorKind::other;
    event.errorText = "no exception";
  } catch (const LayoutAssertionError& e) {
    event.errorKind = CrashErrorKind::layoutAssertion;
    event.errorText = e.what();
    event.stackTrace = e.stackTrace();
  } catch (const ProgrammingError& e) {
    event.errorKind = CrashErrorKind::programming;
    event.errorText = e.toString();
    event.stackTrace = e.stackTrace();
  } catch (...) {
    const LoggedError logged = LoggedError::fromCurrentException();
    event.errorKind = CrashErrorKind::other;
    event.errorText = logged.text();
    event.stackTrace = logged.stackTrace();
  }
  return event;
}

CrashEvent CrashEvent::fromError(const LoggedError& error) {
  CrashEvent event;
  event.errorKind = error.kind() == LoggedError::Kind::programming ? CrashErrorKind::programming
                                                                   : CrashErrorKind::other;
  event.errorText = error.text();
  event.stackTrace = error.stackTrace();
  return event;
}

CrashEvent CrashEvent::fromMessage(std::string message, CrashLevel level) {
  CrashEvent event;
  event.level = level;
  event.message = std::move(message);
  return event;
}

std::string isoTimestamp(LogTimestamp timestamp) {
  const auto seconds = std::chrono::floor<std::chrono::seconds>(timestamp);
  const auto micros = (timestamp - seconds).count();
  const std::time_t time = LogClock::to_time_t(seconds);
  std::tm utc{};
  gmtime_r(&time, &utc);
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d:%02d.%06lldZ", utc.tm_year + 1900,
                utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec,
                static_cast<long long>(micros));
  return buffer;
}

nlohmann::ordered_json toJson(const Breadcrumb& breadcrumb) {
  nlohmann::ordered_json json;
  json["timestamp"] = isoTimestamp(breadcrumb.timestamp);
  if (breadcrumb.level) {
    json["level"] = crashLevelText(*breadcrumb.level);
  }
  json["category"] = breadcrumb.category;
  json["message"] = breadcrumb.message;
  return json;
}

nlohmann::ordered_json toJson(const CrashEvent& event) {
  nlohmann::ordered_json json;
  json["type"] = "event";
  json["timestamp"] = isoTimestamp(event.timestamp);
  json["level"] = crashLevelText(event.level);
  if (!event.message.empty()) {
    json["message"] = event.message;
  }
  if (event.errorKind != CrashErrorKind::none) {
    json["exception"] = {{"type", errorKindText(event.errorKind)},
                         {"value", event.errorText},
                         {"stacktrace", event.stackTrace}};
  }
  if (!event.where.empty()) {
    json["where"] = event.where;
  }
  json["contexts"] = event.contexts;
  auto crumbs = nlohmann::ordered_json::array();
  for (const auto& breadcrumb : event.breadcrumbs) {
    crumbs.push_back(toJson(breadcrumb));
  }
  json["breadcrumbs"] = std::move(crumbs);
  if (!event.attachments.empty()) {
    auto attachments = nlohmann::ordered_json::array();
    for (const auto& attachment : event.attachments) {
      attachments.push_back({{"filename", attachment.fileName}, {"content", attachment.content}});
    }
    json["attachments"] = std::move(attachments);
  }
  return json;
}

}  // namespace nrv::core
