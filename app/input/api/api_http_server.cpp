#include "input/api/api_http_server.h"

#include <sys/socket.h>

#include <cstdio>
#include <exception>
#include <functional>
#include <memory>
#include <string>

#include "core/concurrency/thread_names.h"
#include "core/concurrency/worker_thread.h"

namespace nrv::input {
namespace {

constexpr const char* kJsonType = "application/json; charset=utf-8";
constexpr const char* kTextType = "text/plain; charset=utf-8";

void notImplemented(const httplib::Request&, httplib::Response& res) {
  res.status = 500;
  res.set_content("Not implemented", kTextType);
}

// The library's pool, with its threads named for top and debuggers. The library makes the pool
// on its listener thread, and a new thread starts with its maker's name: the maker takes the
// pool's name while it starts them, then its own again.
class NamedThreadPool final : public httplib::TaskQueue {
 public:
  explicit NamedThreadPool(std::size_t threads) {
    core::nameCurrentThread(std::string(core::thread_names::apiRequests));
    pool_ = std::make_unique<httplib::ThreadPool>(threads);
    core::nameCurrentThread(std::string(core::thread_names::apiListener));
  }

  void enqueue(std::function<void()> task) override { pool_->enqueue(std::move(task)); }
  void shutdown() override { pool_->shutdown(); }

 private:
  std::unique_ptr<httplib::ThreadPool> pool_;
};

}  // namespace

std::string requestLogLine(std::string_view method, std::string_view target) {
  if (!target.empty() && target.front() == '/') target.remove_prefix(1);
  std::string line = "Request: ";
  line.reserve(line.size() + method.size() + target.size() + 1);
  const auto append = [&line](std::string_view text) {
    for (const char c : text) {
      const auto byte = static_cast<unsigned char>(c);
      if (byte >= 0x20 && byte < 0x7F && byte != '\\') {
        line.push_back(c);
      } else {
        char escaped[5];
        std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
        line += escaped;
      }
    }
  };
  append(method);
  line.push_back(' ');
  append(target);
  return line;
}

ApiHttpServer::ApiHttpServer(ApiHandlers handlers, ApiLimits limits)
    : handlers_(std::move(handlers)) {
  const std::size_t threads = limits.threads;
  new_task_queue = [threads] { return new NamedThreadPool(threads); };
  set_read_timeout(limits.readTimeout.count(), 0);
  set_write_timeout(limits.writeTimeout.count(), 0);
  set_keep_alive_timeout(limits.keepAliveTimeout.count());
  set_keep_alive_max_count(limits.keepAliveRequests);
  set_payload_max_length(limits.maxBodyBytes);
  // The library's default also sets SO_REUSEPORT, which would let a second program share
  // the port and split the requests between them. Only a restart over old connections in
  // TIME_WAIT is allowed.
  // Headers and body go out in separate writes: without this the second waits for the
  // client's delayed acknowledgement (about 40 ms a request).
  set_tcp_nodelay(true);
  set_socket_options([](socket_t sock) {
    int yes = 1;
    setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  });

  set_pre_routing_handler([this](const httplib::Request& req, httplib::Response&) {
    if (handlers_.logRequest) handlers_.logRequest(requestLogLine(req.method, req.target));
    return HandlerResponse::Unhandled;
  });
  Get("/sources", [this](const httplib::Request&, httplib::Response& res) {
    std::optional<std::string> document =
        handlers_.sourcesDocument ? handlers_.sourcesDocument() : std::nullopt;
    if (!document) {
      res.status = 503;
      res.set_content("Service Unavailable", kTextType);
      return;
    }
    res.set_content(std::move(*document), kJsonType);
  });
  Post(R"(/source/ndi/([^/]+))", notImplemented);
  Post(R"(/source/camera/([^/]+)/([^/]+)/([^/]+))", notImplemented);
  Post(R"(/source/decklink/([^/]+))", notImplemented);
  // A handler that throws answers 500 and leaves the server running.
  set_exception_handler([](const httplib::Request&, httplib::Response& res, std::exception_ptr) {
    res.status = 500;
    res.set_content("Internal Server Error", kTextType);
  });
}

bool ApiHttpServer::serveStream(httplib::Stream& stream) {
  bool closed = false;
  bool served = true;
  while (!closed && served) served = process_request(stream, false, closed, nullptr);
  return served;
}

}  // namespace nrv::input
