#include "jack_dummy_server.h"

#include <fcntl.h>
#include <jack/jack.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <thread>
#include <vector>

extern char** environ;

namespace nrv::audio_test {
namespace {

bool serverAnswers(const std::string& name) {
  jack_status_t status{};
  jack_client_t* client =
      jack_client_open("nrv_probe", static_cast<jack_options_t>(JackNoStartServer | JackServerName),
                       &status, name.c_str());
  if (client == nullptr) return false;
  jack_client_close(client);
  return true;
}

}  // namespace

JackDummyServer::JackDummyServer() : name_("nrv_test_" + std::to_string(::getpid())) {
  ::setenv("JACK_DEFAULT_SERVER", name_.c_str(), 1);
  // No JACK message boxes or retries of its own when a server is missing.
  ::setenv("JACK_NO_START_SERVER", "1", 1);
  // JACK keeps one table of running servers for the whole machine, with room for eight; test
  // programs running side by side may fill it for a while, and then a new server ends at once.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (!start(deadline) && pid_ < 0 && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(250));
  }
}

bool JackDummyServer::start(std::chrono::steady_clock::time_point deadline) {
  error_.clear();
  std::vector<std::string> args{"jackd", "-n",    name_, "--no-realtime", "-d", "dummy",
                                "-r",    "48000", "-p",  "1024",          "-P", "2",
                                "-C",    "2"};
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The server's own chatter stays out of the test's output.
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  if (int failed = posix_spawnp(&pid_, "jackd", &actions, nullptr, argv.data(), environ)) {
    pid_ = 0;  // not -1: a missing program is not worth another try
    error_ = "could not start jackd (Debian package jackd2): error " + std::to_string(failed);
  }
  posix_spawn_file_actions_destroy(&actions);
  if (!error_.empty()) return false;

  while (!serverAnswers(name_)) {
    int status = 0;
    if (::waitpid(pid_, &status, WNOHANG) == pid_) {
      pid_ = -1;
      error_ = "jackd ended before it answered";
      return false;
    }
    if (std::chrono::steady_clock::now() > deadline) {
      error_ = "jackd did not answer within 60 s";
      return false;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return true;
}

JackDummyServer::~JackDummyServer() {
  if (pid_ <= 0) return;
  ::kill(pid_, SIGTERM);
  int status = 0;
  // Time for an orderly exit, which takes the server out of JACK's table.
  for (int i = 0; i < 500; ++i) {
    if (::waitpid(pid_, &status, WNOHANG) == pid_) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  ::kill(pid_, SIGKILL);
  ::waitpid(pid_, &status, 0);
}

}  // namespace nrv::audio_test
