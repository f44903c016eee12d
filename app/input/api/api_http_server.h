// The HTTP side of the local API: the routes, the request log line and the limits every
// connection lives under, on top of cpp-httplib's server. Sockets are the caller's business:
// serveStream handles whatever one stream of bytes asks, which is how the fuzz target drives
// it without a network.
#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <httplib.h>

namespace nrv::input {

struct ApiLimits {
  std::size_t threads = 32;  // connections served at once; the rest wait their turn
  std::chrono::seconds readTimeout{5};
  std::chrono::seconds writeTimeout{5};
  std::chrono::seconds keepAliveTimeout{2};  // an idle connection gives its thread back
  // A connection gives its thread back after this many requests, so waiting ones get a turn.
  std::size_t keepAliveRequests = 100;
  std::size_t maxBodyBytes = 64 * 1024;  // larger bodies answer 413
};

struct ApiHandlers {
  // The sources document; none when it cannot be had in time (503). Called on a request
  // thread.
  std::function<std::optional<std::string>()> sourcesDocument;
  // Receives "Request: <method> <target>" for every request that reaches the routes.
  std::function<void(std::string line)> logRequest;
};

// The request line as it is logged: the raw target without its leading "/", query included,
// with every byte outside printable ASCII written as \xNN, so a request can never put colour
// codes, line breaks or other control bytes into the log.
std::string requestLogLine(std::string_view method, std::string_view target);

class ApiHttpServer : public httplib::Server {
 public:
  ApiHttpServer(ApiHandlers handlers, ApiLimits limits = {});

  // Serves the requests on one stream until it ends or asks to close; false when it broke off.
  bool serveStream(httplib::Stream& stream);

 private:
  ApiHandlers handlers_;
};

}  // namespace nrv::input
