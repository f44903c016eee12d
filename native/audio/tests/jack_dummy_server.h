#pragma once
// A JACK server of its own for one test program: Debian's jackd2 with its dummy driver, which
// a timer paces like a sound card, under a name no other program uses. Clients of the program
// (PortAudio's JACK host API included) find it through JACK_DEFAULT_SERVER.

#include <sys/types.h>

#include <chrono>
#include <string>

namespace nrv::audio_test {

class JackDummyServer {
 public:
  // Starts the server at 48 kHz with two playback and two capture ports and waits until a
  // client can connect, trying again for a while when JACK has no room for another server.
  // `error()` says why when it could not.
  JackDummyServer();
  ~JackDummyServer();
  JackDummyServer(const JackDummyServer&) = delete;
  JackDummyServer& operator=(const JackDummyServer&) = delete;

  bool running() const { return pid_ > 0 && error_.empty(); }
  const std::string& error() const { return error_; }
  const std::string& name() const { return name_; }

 private:
  // One start; false (pid_ -1 when jackd ended by itself) after error_ says why.
  bool start(std::chrono::steady_clock::time_point deadline);

  std::string name_;
  std::string error_;
  pid_t pid_ = -1;
};

}  // namespace nrv::audio_test
