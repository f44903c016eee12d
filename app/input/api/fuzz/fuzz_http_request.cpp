// Bytes as a client would send them down one connection, handled by the API's own routes and
// limits without a socket: every answer is written into memory and thrown away.
#include <cstddef>
#include <cstdint>
#include <string>

#include "input/api/api_http_server.h"

namespace {

class MemoryStream final : public httplib::Stream {
 public:
  MemoryStream(const std::uint8_t* data, std::size_t size)
      : data_(reinterpret_cast<const char*>(data)), size_(size) {}

  bool is_readable() const override { return position_ < size_; }
  bool is_writable() const override { return true; }
  ssize_t read(char* ptr, std::size_t size) override {
    const std::size_t n = std::min(size, size_ - position_);
    std::copy(data_ + position_, data_ + position_ + n, ptr);
    position_ += n;
    return static_cast<ssize_t>(n);
  }
  ssize_t write(const char* ptr, std::size_t size) override {
    written_.append(ptr, size);
    if (written_.size() > (1U << 20)) written_.clear();
    return static_cast<ssize_t>(size);
  }
  void get_remote_ip_and_port(std::string& ip, int& port) const override {
    ip = "127.0.0.1";
    port = 40000;
  }
  void get_local_ip_and_port(std::string& ip, int& port) const override {
    ip = "127.0.0.1";
    port = 8080;
  }
  socket_t socket() const override { return INVALID_SOCKET; }

 private:
  const char* data_;
  std::size_t size_;
  std::size_t position_ = 0;
  std::string written_;
};

nrv::input::ApiHttpServer& server() {
  static nrv::input::ApiHttpServer instance(nrv::input::ApiHandlers{
      [] { return std::optional<std::string>(R"({"ndi":[],"camera":[],"decklink":[]})"); },
      [](std::string line) {
        // The log line must never carry a control byte.
        for (const char c : line) {
          if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) __builtin_trap();
        }
      }});
  return instance;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  MemoryStream stream(data, size);
  server().serveStream(stream);
  return 0;
}
