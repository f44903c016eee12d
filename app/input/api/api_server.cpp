/*
 * Binds the API's port on the calling thread, then serves it from a listener thread until the
 * destructor ends it. Binding comes first so that a port that cannot be had reaches the caller as
 * an exception before any member has changed. The state and port are written by the caller's
 * thread, after the listener has been started.
 */
#include "input/api/api_server.h"

#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <stdexcept>

#include "core/concurrency/thread_names.h"
#include "core/concurrency/worker_thread.h"
#include "core/log/log_service.h"

namespace nrv::input {

std::string toText(APIServerState state) {
  return state == APIServerState::listening ? "APIServerState.listening" : "APIServerState.stopped";
}

// AI_NUMERICHOST takes address text only, so a name passed in comes back unchanged. NI_NAMEREQD
// makes the reverse lookup fail when there is no name, and the address is returned then too. The
// lookup may ask the system's resolver and so can take time.
std::string hostNameOf(const std::string& address) {
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_flags = AI_NUMERICHOST;
  addrinfo* found = nullptr;
  if (getaddrinfo(address.c_str(), nullptr, &hints, &found) != 0 || found == nullptr)
    return address;
  char host[NI_MAXHOST] = {};
  const int result =
      getnameinfo(found->ai_addr, found->ai_addrlen, host, sizeof host, nullptr, 0, NI_NAMEREQD);
  freeaddrinfo(found);
  return result == 0 ? std::string(host) : address;
}

ApiServer::ApiServer(ApiServerOptions options) : options_(std::move(options)) {}

ApiServer::~ApiServer() {
  // The order matters: stop() makes the listening loop return, and a join before it would wait for
  // a loop nobody ends. The join is needed because destroying a joinable std::thread terminates
  // the program.
  if (server_) server_->stop();
  if (listener_.joinable()) listener_.join();
}

bool ApiServer::startApiListening() {
  core::LogService& log = core::logService();
  if (state_ == APIServerState::listening || server_) {
    log.logWarning("API server is already running", core::LogServices::api);
    return false;
  }
  auto server = std::make_unique<ApiHttpServer>(options_.handlers, options_.limits);
  // Cleared so that a value left by some earlier call is not reported as the reason the bind
  // failed.
  errno = 0;
  int bound = 0;
  if (options_.port == 0) {
    bound = server->bind_to_any_port(options_.bindAddress);
  } else if (server->bind_to_port(options_.bindAddress, options_.port)) {
    bound = options_.port;
  }
  // Covers both ways of binding: a failed bind to a given port leaves the 0 from above, and
  // bind_to_any_port returns a negative number when it fails.
  if (bound <= 0) {
    // Saved before the text is built, since allocating memory may change errno.
    const int reason = errno;
    std::string text =
        "Unable to listen on " + options_.bindAddress + ":" + std::to_string(options_.port);
    if (reason != 0) text += ": " + std::string(std::strerror(reason));
    throw std::runtime_error(text);
  }
  // Moving the unique_ptr leaves the server object where it is, so this pointer stays good for the
  // thread. The destructor joins the thread before the server is destroyed.
  ApiHttpServer* serving = server.get();
  server_ = std::move(server);
  listener_ = std::thread([serving] {
    core::nameCurrentThread(std::string(core::thread_names::apiListener));
    // An exception that leaves a thread's function terminates the program, so both handlers turn
    // it into a log line.
    try {
      serving->listen_after_bind();
    } catch (const std::exception& e) {
      core::postLog(core::LogLevel::error, core::LogServices::api,
                    std::string("The API server stopped: ") + e.what());
    } catch (...) {
      core::postLog(core::LogLevel::error, core::LogServices::api, "The API server stopped.");
    }
  });
  // stop() only reaches a server whose loop is running: wait for it, so that the destructor
  // can always end it.
  for (int i = 0; i < 2000 && !serving->is_running(); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // With port 0 asked for, this is the port the system chose, and the log line below shows that
  // one.
  port_ = bound;
  state_ = APIServerState::listening;
  log.logSuccess("API server is running on http://" + hostNameOf(options_.bindAddress) + ":" +
                     std::to_string(port_),
                 core::LogServices::api);
  return true;
}

}  // namespace nrv::input
