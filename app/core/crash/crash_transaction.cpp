/*
 * Records timed spans under a transaction and turns the whole into one JSON object when it
 * finishes. A Transaction and its Spans share one state through shared pointers, so a Span stays
 * usable after its Transaction object is gone. Without a state the calls have no effect.
 * startChild adds a record, Span::finish closes it, and Transaction::finish builds the JSON and
 * hands it to the sink; what is changed after that no longer reaches the output.
 */
#include "core/crash/crash_transaction.h"

#include <mutex>
#include <vector>

#include "core/crash/crash_event.h"

namespace nrv::core {

namespace detail {

struct SpanRecord {
  std::string operation;
  std::string description;
  LogTimestamp start;
  std::optional<LogTimestamp> end;
  std::optional<SpanStatus> status;
};

struct TransactionState {
  std::mutex mutex;  // spans may be ended from any thread
  std::string name;
  std::string operation;
  Transaction::Sink sink;
  LogTimestamp start = logNow();
  bool finished = false;
  std::optional<std::string> error;
  nlohmann::ordered_json measurements = nlohmann::ordered_json::object();
  nlohmann::ordered_json data = nlohmann::ordered_json::object();
  std::vector<SpanRecord> spans;
};

}  // namespace detail

namespace {

// Leaves out what was not recorded: a span still open when the transaction finishes has no end
// timestamp and no status.
nlohmann::ordered_json spanJson(const detail::SpanRecord& span) {
  nlohmann::ordered_json json;
  json["op"] = span.operation;
  if (!span.description.empty()) {
    json["description"] = span.description;
  }
  json["start_timestamp"] = isoTimestamp(span.start);
  if (span.end) {
    json["timestamp"] = isoTimestamp(*span.end);
  }
  if (span.status) {
    json["status"] = spanStatusText(*span.status);
  }
  return json;
}

}  // namespace

std::string_view spanStatusText(SpanStatus status) {
  switch (status) {
    case SpanStatus::ok:
      return "ok";
    case SpanStatus::unknownError:
      return "unknown_error";
    case SpanStatus::internalError:
      return "internal_error";
    case SpanStatus::aborted:
      return "aborted";
    case SpanStatus::cancelled:
      return "cancelled";
    case SpanStatus::failedPrecondition:
      return "failed_precondition";
  }
  return "unknown_error";
}

void Span::finish(std::optional<SpanStatus> status) {
  if (!state_) {
    return;
  }
  {
    std::lock_guard lock(state_->mutex);
    // Spans are found by index, not by pointer, since the vector may move its records when it
    // grows.
    auto& span = state_->spans[index_];
    // A Span can be copied, and the first copy to finish sets the end time and status.
    if (!span.end) {
      span.end = logNow();
      span.status = status;
    }
  }
  // Must come after the lock is released: this may be the last owner of the state, and the mutex
  // lives in it.
  state_.reset();
}

Transaction::Transaction(std::string name, std::string operation, Sink sink)
    : state_(std::make_shared<detail::TransactionState>()) {
  state_->name = std::move(name);
  state_->operation = std::move(operation);
  state_->sink = std::move(sink);
}

Span Transaction::startChild(std::string operation, std::string description) {
  if (!state_) {
    return {};
  }
  std::lock_guard lock(state_->mutex);
  if (state_->finished) {
    return {};
  }
  state_->spans.push_back({std::move(operation), std::move(description), logNow(), {}, {}});
  return Span(state_, state_->spans.size() - 1);
}

void Transaction::setError(std::string error_text) {
  if (state_) {
    std::lock_guard lock(state_->mutex);
    state_->error = std::move(error_text);
  }
}

void Transaction::setMeasurement(std::string name, double value, std::string unit) {
  if (state_) {
    std::lock_guard lock(state_->mutex);
    state_->measurements[name] = {{"value", value}, {"unit", std::move(unit)}};
  }
}

void Transaction::setData(std::string key, nlohmann::ordered_json value) {
  if (state_) {
    std::lock_guard lock(state_->mutex);
    state_->data[key] = std::move(value);
  }
}

void Transaction::finish(std::optional<SpanStatus> status) {
  if (!state_) {
    return;
  }
  nlohmann::ordered_json json;
  Sink sink;
  {
    std::lock_guard lock(state_->mutex);
    if (state_->finished) {
      return;
    }
    // Set under the lock, so that of two threads finishing at once only one gets past the check,
    // and startChild adds no more spans.
    state_->finished = true;
    json["type"] = "transaction";
    json["transaction"] = state_->name;
    json["op"] = state_->operation;
    json["start_timestamp"] = isoTimestamp(state_->start);
    json["timestamp"] = isoTimestamp(logNow());
    if (status) {
      json["status"] = spanStatusText(*status);
    }
    if (state_->error) {
      json["error"] = *state_->error;
    }
    if (!state_->measurements.empty()) {
      json["measurements"] = state_->measurements;
    }
    if (!state_->data.empty()) {
      json["data"] = state_->data;
    }
    auto spans = nlohmann::ordered_json::array();
    for (const auto& span : state_->spans) {
      spans.push_back(spanJson(span));
    }
    json["spans"] = std::move(spans);
    sink = std::move(state_->sink);
  }
  // The sink runs outside the lock: the reporter's one takes its own mutex and writes to a file,
  // and span calls need not wait for that.
  if (sink) {
    sink(std::move(json));
  }
}

}  // namespace nrv::core
