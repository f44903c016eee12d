// The check against a real HTTP server on loopback.
#include "core/update/update_check.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <thread>

#include "core/log/log_service.h"
#include "core/testing/event_loop.h"
#include "core/testing/temp_home.h"

namespace nrv::core {
namespace {

using namespace std::chrono_literals;

// Serves one answer at the version path and counts the requests.
class VersionService {
 public:
  // The handler copies status, body and delay, because it runs on server threads after these
  // parameters are gone. It reaches requests_ through `this`, so the object must outlive the
  // listening thread; the destructor sees to that by joining it.
  VersionService(int status, std::string body, std::chrono::milliseconds delay = 0ms) {
    server_.Get(kLatestVersionPath, [=, this](const httplib::Request&, httplib::Response& res) {
      // Counted before the delay, so a test can tell that a request has arrived while its answer
      // is still held back.
      ++requests_;
      if (delay > 0ms) std::this_thread::sleep_for(delay);
      res.status = status;
      res.set_content(body, "application/json");
    });
    // Binding comes before the thread starts, so port_ is final by the time url() can be called,
    // and the system picks a free port for each service.
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::sleep_for(1ms);  // stop() needs the loop
  }
  ~VersionService() {
    // stop() makes listen_after_bind() return; without it join() would wait forever, and
    // destroying a thread that was not joined would end the program.
    server_.stop();
    thread_.join();
  }
  QUrl url(const char* scheme = "http") const {
    return QUrl(QString("%1://127.0.0.1:%2").arg(scheme).arg(port_));
  }
  int requests() const { return requests_; }

 private:
  httplib::Server server_;
  std::thread thread_;
  int port_ = 0;
  // Atomic because the server's threads raise it while the test thread polls it.
  std::atomic<int> requests_ = 0;
};

class UpdateCheckTest : public ::testing::Test {
 protected:
  // One home serves the whole suite: the environment is switched before the first test and put
  // back after the last.
  static void SetUpTestSuite() { home_ = new nrv::testing::TempHome(); }
  static void TearDownTestSuite() {
    delete home_;
    home_ = nullptr;
  }

  // Runs one check to its end and gives the state and the log lines it added.
  UpdateState check(const QUrl& service, std::chrono::milliseconds timeout = 5000ms) {
    // The log is shared by all checks, so the new lines are found by counting back from the end of
    // the history. With 7 entries before, 8 after and a history of 8, the loop starts at 8 - (8 -
    // 7) = 7 and copies one line.
    const std::uint64_t before = logService().entryCount();
    UpdateChecker checker(UpdateCheckOptions{service, timeout}, logService());
    bool done = false;
    checker.checkForUpdate([&] { done = true; });
    // EXPECT rather than ASSERT, since ASSERT needs a function returning void. The 20 s wait is
    // longer than the default 5 s transfer timeout, which does not cover the host lookup, so the
    // check's own limit normally ends it first.
    EXPECT_TRUE(nrv::testing::processEventsUntil([&] { return done; }, 20000));
    const auto& history = logService().history();
    lines_.clear();
    for (std::size_t i = history.size() - (logService().entryCount() - before); i < history.size();
         ++i) {
      lines_.push_back(history[i]);
    }
    return checker.state().value();
  }

  // The only line the check logged must start with `text`, at `level` under `module`.
  void expectOneLine(LogLevel level, LogServices module, const std::string& text) {
    // Stops here on an empty list, as front() would then be undefined. Only this helper returns;
    // the calling test goes on.
    ASSERT_FALSE(lines_.empty());
    EXPECT_EQ(lines_.front().level, level);
    EXPECT_EQ(lines_.front().module, module);
    // Searching backwards from position 0 can match only at the very start, so a result of 0 means
    // a prefix. Expected texts can therefore leave out tails such as the JSON parser's own
    // wording.
    EXPECT_EQ(lines_.front().text.rfind(text, 0), 0U) << lines_.front().text;
  }

  static nrv::testing::TempHome* home_;
  std::vector<LogEntry> lines_;
};

nrv::testing::TempHome* UpdateCheckTest::home_ = nullptr;

TEST_F(UpdateCheckTest, AnswersFromTheServiceDecideTheUpdateNotice) {
  struct Case {
    const char* name;
    int status;
    std::string body;
    bool updateAvailable;
    const char* latestVersion;  // null: none
    LogLevel level;
    LogServices module;
    std::string line;
  };
  // "same" is no update because 2.1.1 and 2.1.1-beta both rank 2,001,001, while "older" ranks
  // 1,009,000. "too long" is valid JSON behind 204,800 spaces, which passes the limit of 65,536
  // bytes, so its 9.0 must not show up in the state.
  const Case cases[] = {
      {"newer", 200, R"({"version":"2.2.0","date":"2026-05-01"})", true, "2.2.0", LogLevel::info,
       LogServices::versionControl,
       "Looked up latest version: 2.2.0 \nA newer version is available: 2.2.0"},
      {"same", 200, R"({"version":"2.1.1","date":"2026-05-01"})", false, "2.1.1", LogLevel::info,
       LogServices::versionControl,
       "Looked up latest version: 2.1.1 \nSoftware is up to date: 2.1.1-beta"},
      {"older", 200, R"({"version":"1.9","date":"x"})", false, "1.9", LogLevel::info,
       LogServices::versionControl,
       "Looked up latest version: 1.9 \nSoftware is up to date: 2.1.1-beta"},
      {"status is not looked at", 503, R"({"version":"3.0.0-rc1","date":"x"})", true, "3.0.0-rc1",
       LogLevel::info, LogServices::versionControl, "Looked up latest version: 3.0.0-rc1 "},
      {"not JSON", 200, "<html>busy</html>", false, nullptr, LogLevel::warning,
       LogServices::versionControl, "Failed to parse version data: "},
      {"empty", 404, "", false, nullptr, LogLevel::warning, LogServices::versionControl,
       "Failed to parse version data: "},
      {"no date", 200, R"({"version":"9.0"})", false, nullptr, LogLevel::warning, LogServices::main,
       R"(Failed Versioncheck: Received invalid JSON {"version":"9.0"})"},
      {"a list", 200, R"(["9.0"])", false, nullptr, LogLevel::warning, LogServices::main,
       R"(Failed Versioncheck: Received invalid JSON ["9.0"])"},
      {"too long", 200, std::string(200 * 1024, ' ') + R"({"version":"9.0","date":"x"})", false,
       nullptr, LogLevel::warning, LogServices::versionControl, "Failed Versioncheck: "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    VersionService service(c.status, c.body);
    // A null latestVersion has to become nullopt explicitly, because a std::string cannot be built
    // from a null pointer.
    const UpdateState expected{c.updateAvailable, c.latestVersion
                                                      ? std::optional<std::string>(c.latestVersion)
                                                      : std::nullopt};
    EXPECT_EQ(check(service.url()), expected);
    expectOneLine(c.level, c.module, c.line);
    EXPECT_EQ(service.requests(), 1);
  }
}

TEST_F(UpdateCheckTest, NoServiceToReachIsAWarningAndNoUpdate) {
  struct Case {
    const char* name;
    std::function<QUrl(const VersionService&)> url;
    std::string line;
  };
  // The cases fail at different stages: the reserved .invalid domain does not resolve, the closed
  // port refuses the connection, https to a plain HTTP server breaks in the handshake, and an
  // empty URL ends the check before any lookup.
  const Case cases[] = {
      {"host unknown",
       [](const VersionService&) { return QUrl("http://downloads.example.invalid"); },
       "No internet connection"},
      {"nobody listening", [](const VersionService&) { return QUrl("http://127.0.0.1:9"); },
       "Failed Versioncheck: Connection refused"},
      {"TLS refused", [](const VersionService& s) { return s.url("https"); },
       "Failed Versioncheck: "},
      {"no address", [](const VersionService&) { return QUrl(); },
       "Failed Versioncheck: no download service address"},
  };
  // Offers a version that would count as newer, so an update in the TLS case would mean that the
  // answer had been read.
  VersionService plainHttp(200, R"({"version":"9.0","date":"x"})");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(check(c.url(plainHttp)), UpdateState{});
    expectOneLine(LogLevel::warning, LogServices::versionControl, c.line);
  }
}

TEST_F(UpdateCheckTest, AServiceThatDoesNotAnswerInTimeIsGivenUp) {
  // The answer is held for 3 s against a timeout of 300 ms, so the request is aborted first and
  // 9.0 never reaches the state.
  VersionService slow(200, R"({"version":"9.0","date":"x"})", 3000ms);
  EXPECT_EQ(check(slow.url(), 300ms), UpdateState{});
  expectOneLine(LogLevel::warning, LogServices::versionControl, "Failed Versioncheck: ");
}

TEST_F(UpdateCheckTest, OnlyTheFirstCheckOfARunAsksTheService) {
  VersionService service(200, R"({"version":"2.2.0","date":"x"})");
  UpdateChecker checker(UpdateCheckOptions{service.url()}, logService());
  int done = 0;
  checker.checkForUpdate([&] { ++done; });
  // Runs its callback at once although the first check is still under way; the count reaches 2
  // only when the first check ends too.
  checker.checkForUpdate([&] { ++done; });
  EXPECT_TRUE(nrv::testing::processEventsUntil([&] { return done == 2; }));
  EXPECT_EQ(service.requests(), 1);
  EXPECT_TRUE(checker.state().value().updateAvailable);
}

TEST_F(UpdateCheckTest, ACheckerDestroyedMidRequestNeverReadsTheAnswer) {
  VersionService slow(200, R"({"version":"9.0","date":"x"})", 500ms);
  bool done = false;
  {
    UpdateChecker checker(UpdateCheckOptions{slow.url()}, logService());
    checker.checkForUpdate([&] { done = true; });
    // Returns as soon as the handler has counted the request, which leaves most of the 500 ms
    // delay for destroying the checker before the answer is sent.
    nrv::testing::processEventsUntil([&] { return slow.requests() == 1; }, 5000);
  }
  // The condition never holds, so the loop runs for the full 700 ms, longer than the 500 ms delay,
  // and a late answer would have time to set `done`.
  nrv::testing::processEventsUntil([] { return false; }, 700);
  EXPECT_FALSE(done);
}

}  // namespace
}  // namespace nrv::core
