/*
 * Runs one timed search for NDI senders on a worker thread and brings its results to the main
 * thread. The worker pushes messages into a queue and posts a hop to the main thread for each,
 * where the queue is drained and the messages are handled by type. A search finishes either
 * through its end message, which calls onEnd, or through stop(), which does not. The worker
 * pointer doubles as the flag that a search is running.
 */
#include "input/ndi/ndi_source_discovery.h"

#include "core/concurrency/main_thread.h"
#include "core/concurrency/thread_names.h"
#include "core/log/log_service.h"
#include "input/ndi/ndi_library.h"

namespace nrv::input {

namespace {

using core::LogServices;

constexpr std::size_t kMessageQueueDepth = 32;  // a search sends at most one list a look

// The search worker's body: looks at the finder until the time is up or it is told to stop.
void pollNdiSources(std::stop_token stop, const std::filesystem::path& libraryFolder,
                    NDIlib_find_instance_t finder, NdiSearchTiming timing,
                    const std::function<void(NdiSearchMessage)>& send) {
  try {
    NdiLibrary library(libraryFolder);
    const auto started = std::chrono::steady_clock::now();
    // Time and stop request are checked between looks, not during one. With the default timing, a
    // look begun at 9.9 s may last until 10.9 s, and a stop may wait up to a second.
    while (!stop.stop_requested() &&
           std::chrono::steady_clock::now() - started < timing.searchFor) {
      // False means the wait passed without a change in the sources, so no list is sent and the
      // previous one stands.
      if (!library.findWaitForSources(finder, static_cast<uint32_t>(timing.waitPerLook.count()))) {
        continue;
      }
      uint32_t count = 0;
      const NDIlib_source_t* array = library.findGetCurrentSources(finder, &count);
      NdiSourcesFound found;
      if (array != nullptr) {
        found.sources.reserve(count);
        for (uint32_t i = 0; i < count; ++i) {
          found.sources.push_back(NdiSource::fromRecord(array[i]));
        }
      }
      send(std::move(found));
    }
  } catch (const std::exception& error) {
    send(NdiSearchFailed{error.what()});
  }
  // Sent after a failure too, so the main thread still joins the worker and calls onEnd. It is the
  // last message, and the queue drops its oldest entries when full, so a backlog costs older lists
  // rather than this one.
  send(NdiSearchEnded{});
}

}  // namespace

NdiSourceDiscovery::NdiSourceDiscovery(std::filesystem::path libraryFolder,
                                       NDIlib_find_instance_t finder, NdiSearchTiming timing,
                                       core::Observable<std::vector<NdiSource>>& sources)
    : libraryFolder_(std::move(libraryFolder)),
      finder_(finder),
      timing_(timing),
      sources_(sources) {}

NdiSourceDiscovery::~NdiSourceDiscovery() { stop(); }

void NdiSourceDiscovery::search(core::Transaction transaction, std::function<void()> onChange,
                                std::function<void()> onEnd) {
  if (isSearching()) {
    transaction.finish(core::SpanStatus::aborted);  // the precondition failed: one search at a time
    if (onEnd) {
      onEnd();
    }
    return;
  }
  current_ = Search{std::move(onChange), std::move(onEnd), std::move(transaction)};
  messages_ = std::make_shared<core::MessageQueue<NdiSearchMessage>>(
      "ndi source search", kMessageQueueDepth, core::DropPolicy::dropOldest);
  // Each message hops once into the main thread's event loop, which drains the queue.
  auto send = [queue = messages_, alive = std::weak_ptr<bool>(alive_), this](NdiSearchMessage m) {
    queue->push(std::move(m));
    core::postToMain([this, alive] {
      if (alive.lock()) {
        handleMessages();
      }
    });
  };
  worker_ = std::make_unique<core::WorkerThread>(
      std::string(core::thread_names::ndiSearch),
      [folder = libraryFolder_, finder = finder_, timing = timing_, send](std::stop_token stop) {
        pollNdiSources(stop, folder, finder, timing, send);
      });
  core::logService().logInfo("Started Source Isolate", LogServices::ndi);
}

void NdiSourceDiscovery::stop() {
  if (worker_ == nullptr) {
    return;
  }
  // The worker must be joined before the queue is let go and before the caller destroys the finder
  // it polls. Hops already posted then find no queue and return.
  worker_->requestStop();
  worker_->join();
  worker_.reset();
  messages_.reset();
  current_.transaction.finish(core::SpanStatus::cancelled);
  current_ = Search{};
}

void NdiSourceDiscovery::handleMessages() {
  const auto queue = messages_;  // a handler may end the search and drop the queue
  if (queue == nullptr) {
    return;
  }
  // Stops when a handler ended this search (or started the next one).
  while (messages_ == queue) {
    auto message = queue->tryPop();
    if (!message) {
      break;
    }
    std::visit([this](auto&& m) { handle(std::move(m)); }, std::move(*message));
  }
}

void NdiSourceDiscovery::handle(NdiSourcesFound found) {
  core::logService().logInfo("Found " + std::to_string(found.sources.size()) + " NDI Sources.",
                             LogServices::ndi);
  sources_.set(std::move(found.sources));
  if (current_.onChange) {
    current_.onChange();
  }
}

void NdiSourceDiscovery::handle(const NdiSearchFailed& failed) {
  core::logService().logInfo("Received from Source Isolate: " + failed.error, LogServices::ndi);
}

void NdiSourceDiscovery::handle(NdiSearchEnded) {
  // The end message is the worker's last act, so this join is short.
  worker_->join();
  worker_.reset();
  messages_.reset();
  // The search is moved out and the members are cleared before onEnd runs, so onEnd sees
  // isSearching() as false and may start the next search.
  Search ended = std::move(current_);
  current_ = Search{};
  ended.transaction.setMeasurement("sources", static_cast<double>(sources_.value().size()), "none");
  ended.transaction.finish(core::SpanStatus::ok);
  core::logService().logInfo("Ended Source Isolate", LogServices::ndi);
  if (ended.onEnd) {
    ended.onEnd();
  }
}

}  // namespace nrv::input
