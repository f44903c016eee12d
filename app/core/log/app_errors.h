// Error records and exception kinds that the log service knows how to describe.
#pragma once

#include <exception>
#include <optional>
#include <stdexcept>
#include <string>

namespace nrv::core {

// The application's own error record: made when an error or fatal entry is logged without
// an error object, so the entry still carries where it was logged from.
struct NRVError {
  std::string message;
  std::string stackTrace;

  static NRVError here(std::string message);  // with the caller's stack trace
  std::string toString() const { return "NRVError: " + message; }
  bool operator==(const NRVError&) const = default;
};

// A fault in the program rather than in its input; carries the stack trace of where it was
// thrown, so logs and crash reports show the place.
class ProgrammingError : public std::logic_error {
 public:
  explicit ProgrammingError(const std::string& message);
  const std::string& stackTrace() const noexcept { return stack_trace_; }
  // Text form as logged, e.g. "ArgumentError: Unknown value for X: 7".
  virtual std::string toString() const;

 private:
  std::string stack_trace_;
};

// A value outside what a function accepts (an unlisted code, a bad index).
class ArgumentError : public ProgrammingError {
 public:
  using ProgrammingError::ProgrammingError;
  std::string toString() const override;
};

// An operation that this build or this library does not offer.
class UnsupportedError : public ProgrammingError {
 public:
  using ProgrammingError::ProgrammingError;
  std::string toString() const override;
};

// The error object attached to a log entry, in one of the three forms the log describes.
class LoggedError {
 public:
  enum class Kind { programming, nrv, other };

  LoggedError(
      const std::exception& error);  // NOLINT: implicit, so logError(msg, tag, e) reads well
  LoggedError(NRVError error);       // NOLINT
  static LoggedError fromCurrentException();  // inside a catch block; any thrown type
  static LoggedError fromException(std::exception_ptr error);
  static LoggedError other(std::string text);

  Kind kind() const { return kind_; }
  const std::string& text() const { return text_; }  // the error's text form
  const std::string& stackTrace() const { return stack_trace_; }
  bool operator==(const LoggedError&) const = default;

 private:
  LoggedError(Kind kind, std::string text, std::string stack_trace);

  Kind kind_;
  std::string text_;
  std::string stack_trace_;
};

}  // namespace nrv::core
