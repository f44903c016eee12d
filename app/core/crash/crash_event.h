// Records of the crash reporter: breadcrumbs and events, and their JSON forms.
#pragma once

#include <exception>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/log/app_errors.h"
#include "core/log/log_entry.h"

namespace nrv::core {

enum class CrashLevel { debug, info, warning, error, fatal };
std::string_view crashLevelText(CrashLevel level);  // "debug", "info", ...

struct Breadcrumb {
  std::optional<CrashLevel> level;  // none: the reporter's default
  std::string category;
  std::string message;
  LogTimestamp timestamp = logNow();
  bool operator==(const Breadcrumb&) const = default;
};

// A problem of the user interface's layout (a view that does not fit its space). Reports of
// such assertions about overflowing views are dropped, as they say nothing about a fault.
class LayoutAssertionError : public ProgrammingError {
 public:
  using ProgrammingError::ProgrammingError;
};

enum class CrashErrorKind { none, layoutAssertion, programming, other };

struct CrashAttachment {
  std::string fileName;
  std::string content;
  bool operator==(const CrashAttachment&) const = default;
};

struct CrashEvent {
  CrashLevel level = CrashLevel::error;
  std::string message;  // for message events
  CrashErrorKind errorKind = CrashErrorKind::none;
  std::string errorText;  // the error's text form
  std::string stackTrace;
  std::string where;  // what the program was doing, when known
  nlohmann::ordered_json contexts = nlohmann::ordered_json::object();
  std::vector<Breadcrumb> breadcrumbs;
  std::vector<CrashAttachment> attachments;
  LogTimestamp timestamp = logNow();

  static CrashEvent fromException(std::exception_ptr error);
  static CrashEvent fromError(const LoggedError& error);
  static CrashEvent fromMessage(std::string message, CrashLevel level);
};

// UTC time as "2026-01-31T12:34:56.123456Z".
std::string isoTimestamp(LogTimestamp timestamp);

nlohmann::ordered_json toJson(const Breadcrumb& breadcrumb);
nlohmann::ordered_json toJson(const CrashEvent& event);

}  // namespace nrv::core
