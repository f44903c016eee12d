// Performance traces of the crash reporter: a transaction with child spans. A transaction
// that is not active (reporting off, or not sampled) and its spans do nothing.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "core/log/log_entry.h"

namespace nrv::core {

enum class SpanStatus { ok, unknownError, internalError, aborted, cancelled, failedPrecondition };
std::string_view spanStatusText(SpanStatus status);  // "ok", "unknown_error", ...

namespace detail {
struct TransactionState;
}

class Span {
 public:
  Span() = default;
  bool isActive() const { return state_ != nullptr; }
  // Ends the span, with a status or without one; later calls do nothing.
  void finish(std::optional<SpanStatus> status = std::nullopt);

 private:
  friend class Transaction;
  Span(std::shared_ptr<detail::TransactionState> state, std::size_t index)
      : state_(std::move(state)), index_(index) {}

  std::shared_ptr<detail::TransactionState> state_;
  std::size_t index_ = 0;
};

class Transaction {
 public:
  using Sink = std::function<void(nlohmann::ordered_json)>;

  Transaction() = default;  // inactive
  // An active transaction; sink receives its JSON form when it finishes.
  Transaction(std::string name, std::string operation, Sink sink);

  bool isActive() const { return state_ != nullptr; }
  Span startChild(std::string operation, std::string description = {});
  // Records the error that ended the traced work.
  void setError(std::string error_text);
  void setMeasurement(std::string name, double value, std::string unit);
  // Attaches data under a key (a later value for the key replaces the earlier).
  void setData(std::string key, nlohmann::ordered_json value);
  // Ends the transaction and hands it to the reporter; later calls do nothing.
  void finish(std::optional<SpanStatus> status = std::nullopt);

 private:
  std::shared_ptr<detail::TransactionState> state_;
};

}  // namespace nrv::core
