#include "core/concurrency/worker_thread.h"

#include <pthread.h>

#include "core/crash/error_reporting.h"

namespace nrv::core {
namespace {

constexpr std::size_t kMaxThreadNameLength = 15;  // pthread names hold 16 bytes with the NUL

}  // namespace

void nameCurrentThread(const std::string& name) {
  pthread_setname_np(pthread_self(), name.substr(0, kMaxThreadNameLength).c_str());
}

WorkerThread::WorkerThread(std::string name, Body body)
    : name_(std::move(name)), state_(std::make_shared<State>()) {
  thread_ =
      std::jthread([name = name_, state = state_, body = std::move(body)](std::stop_token stop) {
        nameCurrentThread(name);
        try {
          body(stop);
        } catch (...) {
          reportUncaught("worker thread \"" + name + "\"", std::current_exception());
        }
        state->running.store(false, std::memory_order_release);
      });
}

WorkerThread::~WorkerThread() {
  requestStop();
  join();
}

void WorkerThread::join() {
  if (thread_.joinable()) {
    thread_.join();
  }
}

}  // namespace nrv::core
