#pragma once
// A JACK client of a test's own that records two input ports into memory allocated up front
// (the process callback only copies), connected to the output ports of the client under test.

#include <jack/jack.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace nrv::audio_test {

// Records both input ports into memory allocated up front; the process callback only copies.
class JackRecorder {
 public:
  using Clock = std::chrono::steady_clock;

  explicit JackRecorder(std::size_t frames) : left_(frames), right_(frames) {
    jack_status_t status{};
    client_ = jack_client_open("nrv_recorder", JackNoStartServer, &status);
    if (client_ == nullptr) return;
    in_[0] = jack_port_register(client_, "in_0", JACK_DEFAULT_AUDIO_TYPE, JackPortIsInput, 0);
    in_[1] = jack_port_register(client_, "in_1", JACK_DEFAULT_AUDIO_TYPE, JackPortIsInput, 0);
    jack_set_process_callback(client_, &JackRecorder::process, this);
    jack_set_xrun_callback(client_, &JackRecorder::xrun, this);
    jack_activate(client_);
  }
  ~JackRecorder() {
    if (client_ != nullptr) jack_client_close(client_);
  }

  bool open() const { return client_ != nullptr; }

  // Connects the named output ports (in order) to the recorder's two inputs.
  bool connectFrom(const std::vector<std::string>& outputs) {
    if (outputs.size() != 2) return false;
    for (int i = 0; i < 2; ++i) {
      if (jack_connect(client_, outputs[i].c_str(), jack_port_name(in_[i])) != 0) return false;
    }
    return true;
  }

  // A connection takes effect with a later cycle of the server, not when jack_connect returns:
  // waits until two cycles have run with both inputs connected, so that nothing played from now
  // on goes unheard.
  bool waitUntilConnected(std::chrono::milliseconds timeout) const {
    const auto giveUp = Clock::now() + timeout;
    while (connectedCycles_.load() < 2) {
      if (Clock::now() > giveUp) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
  }

  // Cycles the server reported late (a loaded machine): audio of such a cycle may be lost.
  int xruns() const { return xruns_.load(); }

  std::vector<std::string> portsOf(const char* client) const {
    std::vector<std::string> names;
    const std::string pattern = std::string("^") + client + ":";
    const char** ports =
        jack_get_ports(client_, pattern.c_str(), JACK_DEFAULT_AUDIO_TYPE, JackPortIsOutput);
    for (const char** p = ports; p != nullptr && *p != nullptr; ++p) names.emplace_back(*p);
    jack_free(ports);
    return names;
  }

  std::size_t recorded() const { return written_.load(); }
  const std::vector<float>& left() const { return left_; }
  const std::vector<float>& right() const { return right_; }
  // When the first frame that is not silence reached the recorder, and when the last one did.
  Clock::time_point firstSound() const {
    return Clock::time_point(Clock::duration(firstSound_.load()));
  }
  Clock::time_point lastSound() const {
    return Clock::time_point(Clock::duration(lastSound_.load()));
  }

 private:
  static int process(jack_nframes_t frames, void* self) {
    static_cast<JackRecorder*>(self)->take(frames);
    return 0;
  }
  static int xrun(void* self) {
    ++static_cast<JackRecorder*>(self)->xruns_;
    return 0;
  }
  void take(jack_nframes_t frames) {
    if (jack_port_connected(in_[0]) > 0 && jack_port_connected(in_[1]) > 0) ++connectedCycles_;
    const std::size_t at = written_.load();
    const std::size_t count = std::min<std::size_t>(frames, left_.size() - at);
    const auto* l = static_cast<const float*>(jack_port_get_buffer(in_[0], frames));
    const auto* r = static_cast<const float*>(jack_port_get_buffer(in_[1], frames));
    std::memcpy(left_.data() + at, l, count * sizeof(float));
    std::memcpy(right_.data() + at, r, count * sizeof(float));
    for (std::size_t i = 0; i < count; ++i) {
      if (l[i] != 0.0f) {
        const auto now = Clock::now().time_since_epoch().count();
        if (firstSound_.load() == 0) firstSound_.store(now);
        lastSound_.store(now);
        break;
      }
    }
    written_.store(at + count);
  }

  jack_client_t* client_ = nullptr;
  jack_port_t* in_[2] = {};
  std::vector<float> left_;
  std::vector<float> right_;
  std::atomic<std::size_t> written_{0};
  std::atomic<Clock::rep> firstSound_{0};
  std::atomic<Clock::rep> lastSound_{0};
  std::atomic<int> connectedCycles_{0};
  std::atomic<int> xruns_{0};
};

}  // namespace nrv::audio_test
