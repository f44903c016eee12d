// The local HTTP API: one server per program, started by the start-up step "initialize_api"
// and running until the program ends. Other programs on the machine read the source lists
// from it. Requests are served on the server's own threads; the document is built from the
// lists the main thread hands over.
#pragma once

#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "input/api/api_http_server.h"

namespace nrv::input {

enum class APIServerState { stopped, listening };

// "APIServerState.listening"
std::string toText(APIServerState state);

struct ApiServerOptions {
  // Loopback by default: the API answers programs on this machine only. "0.0.0.0" opens it to
  // every IPv4 interface.
  std::string bindAddress = "127.0.0.1";
  int port = 8080;  // 0: any free port (tests)
  ApiHandlers handlers;
  ApiLimits limits;
};

class ApiServer {
 public:
  explicit ApiServer(ApiServerOptions options);
  // Stops listening and waits for the requests in progress.
  ~ApiServer();
  ApiServer(const ApiServer&) = delete;
  ApiServer& operator=(const ApiServer&) = delete;

  // Binds and starts serving; logs "API server is running on http://<host>:<port>". A second
  // call logs the warning "API server is already running" and answers false. Throws
  // std::runtime_error, naming the address and the reason, when the bind fails; the server
  // then stays stopped and may be started again.
  bool startApiListening();

  APIServerState state() const { return state_; }
  // The port bound (the chosen one when 0 was asked for); 0 until listening.
  int port() const { return port_; }
  const std::string& bindAddress() const { return options_.bindAddress; }

 private:
  ApiServerOptions options_;
  std::unique_ptr<ApiHttpServer> server_;
  std::thread listener_;
  APIServerState state_ = APIServerState::stopped;
  int port_ = 0;
};

// The host name of a numeric address (its numeric text when it has none), as the start-up
// line shows it.
std::string hostNameOf(const std::string& address);

}  // namespace nrv::input
