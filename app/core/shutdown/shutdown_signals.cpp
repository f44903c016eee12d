/*
 * Carries a shutdown request from signal context to the main thread in three hops: the handler
 * writes one byte to a pipe, a watcher thread blocks on reading it, and the watcher posts a
 * callback. The pipe is file-wide because a plain C handler receives no object pointer. The
 * constructor goes pipe, watcher, handlers, and the destructor takes the handlers away before it
 * closes the pipe.
 */
#include "core/shutdown/shutdown_signals.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <future>
#include <memory>
#include <stdexcept>

#include "core/concurrency/main_thread.h"
#include "core/concurrency/thread_names.h"
#include "core/concurrency/worker_thread.h"

namespace nrv::core {
namespace {

constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};
// Signal numbers start at 1, so a zero byte cannot be mistaken for one of kSignals.
constexpr unsigned char kQuitWatcher = 0;

int signalPipe[2] = {-1, -1};

extern "C" void onShutdownSignal(int number) {
  // write may change errno, and the interrupted code could be just about to read its own value.
  const int saved = errno;
  const auto byte = static_cast<unsigned char>(number);
  (void)!::write(signalPipe[1], &byte, 1);
  errno = saved;
}

void setHandler(int number, void (*handler)(int)) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  ::sigaction(number, &action, nullptr);
}

}  // namespace

ShutdownSignals::ShutdownSignals(std::function<void()> requestShutdown,
                                 std::function<void()> endNow,
                                 std::chrono::milliseconds endNowGrace)
    : requestShutdown_(std::move(requestShutdown)),
      endNow_(std::move(endNow)),
      endNowGrace_(endNowGrace) {
  if (::pipe2(signalPipe, O_CLOEXEC) != 0)
    throw std::runtime_error("Unable to create the signal pipe");
  watcher_ = std::thread([this] { watch(); });
  for (const int number : kSignals) setHandler(number, onShutdownSignal);
}

ShutdownSignals::~ShutdownSignals() {
  for (const int number : kSignals) setHandler(number, SIG_DFL);
  (void)!::write(signalPipe[1], &kQuitWatcher, 1);
  watcher_.join();
  ::close(signalPipe[0]);
  ::close(signalPipe[1]);
  signalPipe[0] = signalPipe[1] = -1;
}

void ShutdownSignals::watch() {
  nameCurrentThread(std::string(thread_names::signalWatcher));
  int received = 0;
  for (;;) {
    unsigned char byte = 0;
    const ssize_t n = ::read(signalPipe[0], &byte, 1);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0 || byte == kQuitWatcher) return;
    // Signals of all three kinds share this count: SIGTERM followed by SIGINT makes the second one
    // an end-now request.
    if (++received == 1) {
      postToMain(requestShutdown_);
      continue;
    }
    // Ending now: the main thread flushes the log and exits; a main thread that is stuck is
    // given a short grace, then the process ends without it.
    auto taken = std::make_shared<std::promise<void>>();
    std::future<void> answer = taken->get_future();
    postToMain([taken, endNow = endNow_] {
      taken->set_value();
      if (endNow) endNow();
    });
    // The promise is set before endNow runs, so the grace covers only the main thread picking the
    // callback up, not the work in endNow. _Exit runs no destructors or atexit handlers, which
    // might wait on the stuck thread.
    if (answer.wait_for(endNowGrace_) != std::future_status::ready) std::_Exit(kExitSecondSignal);
  }
}

}  // namespace nrv::core
