/*
 * Builds the error objects that log entries carry: a text and, where known, a stack trace. Thrown
 * values of any type are reduced to a LoggedError; a ProgrammingError or NRVError brings the trace
 * it already holds, other types have none.
 */
#include "core/log/app_errors.h"

#include "core/log/stack_trace.h"

namespace nrv::core {

NRVError NRVError::here(std::string message) {
  return NRVError{std::move(message), currentStackTrace(1)};
}

ProgrammingError::ProgrammingError(const std::string& message)
    : std::logic_error(message), stack_trace_(currentStackTrace(1)) {}

std::string ProgrammingError::toString() const { return std::string("Error: ") + what(); }

std::string ArgumentError::toString() const {
  return std::string("Invalid argument(s): ") + what();
}

std::string UnsupportedError::toString() const {
  return std::string("Unsupported operation: ") + what();
}

LoggedError::LoggedError(Kind kind, std::string text, std::string stack_trace)
    : kind_(kind), text_(std::move(text)), stack_trace_(std::move(stack_trace)) {}

LoggedError::LoggedError(const std::exception& error) : kind_(Kind::other), text_(error.what()) {
  // The dynamic type decides. An ArgumentError with the message "bad index" is stored as "Invalid
  // argument(s): bad index" through the virtual toString(), while a plain std::exception keeps its
  // what() and an empty trace.
  if (const auto* programming = dynamic_cast<const ProgrammingError*>(&error)) {
    kind_ = Kind::programming;
    text_ = programming->toString();
    stack_trace_ = programming->stackTrace();
  }
}

LoggedError::LoggedError(NRVError error)
    : kind_(Kind::nrv), text_(error.toString()), stack_trace_(std::move(error.stackTrace)) {}

LoggedError LoggedError::fromException(std::exception_ptr error) {
  try {
    // Rethrowing regains the type behind the pointer. A null pointer must not be rethrown, so it
    // falls through to the last return.
    if (error) {
      std::rethrow_exception(error);
    }
  } catch (const std::exception& e) {
    return LoggedError(e);
  } catch (const NRVError& e) {
    // NRVError does not derive from std::exception, so it needs its own handler to keep its trace.
    return LoggedError(e);
  } catch (...) {
    return other("unknown exception");
  }
  return other("no exception");
}

LoggedError LoggedError::fromCurrentException() { return fromException(std::current_exception()); }

LoggedError LoggedError::other(std::string text) {
  return LoggedError(Kind::other, std::move(text), {});
}

}  // namespace nrv::core
