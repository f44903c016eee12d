// The real server on loopback, asked by a real HTTP client (and by raw sockets where a client
// would refuse to send what is being tested).
#include "input/api/api_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "core/concurrency/main_thread_call.h"
#include "core/log/log_service.h"
#include "core/observable/observable.h"
#include "core/state/ui_state.h"
#include "core/testing/event_loop.h"
#include "core/testing/temp_home.h"
#include "input/api/api_startup.h"
#include "input/api/sources_document.h"

namespace nrv::input {
namespace {

using namespace std::chrono_literals;

// One NDI sender, one DeckLink device with default fields and no camera: enough for the document
// to hold both filled and empty arrays.
SourceLists demoLists() {
  SourceLists lists;
  lists.ndi.push_back(NdiSource::fromRecord({"SENDER (1)", "127.0.0.1:5961"}));
  lists.deckLink.push_back(DeckLinkSource{DeckLinkDevice{}});
  return lists;
}

// A socket of our own on loopback: sends bytes as given and reads what comes back until the
// server closes the connection (or 10 s pass).
class RawConnection {
 public:
  // Connects at once but reports failure through connected() instead of throwing, so a test has to
  // check that before it sends anything.
  explicit RawConnection(int port) : fd_(::socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    timeval wait{10, 0};
    // The receive limit is what keeps readUntilClosed from blocking forever on a server that
    // leaves the connection open.
    setsockopt(fd_, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
    connected_ = ::connect(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
  }
  ~RawConnection() { ::close(fd_); }
  bool connected() const { return connected_; }
  void send(const std::string& bytes) {
    (void)!::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
  }
  // With headOnly, stops once the status line and headers of an answer are in.
  std::string readUntilClosed(bool headOnly = false) {
    std::string received;
    char buffer[4096];
    for (;;) {
      const ssize_t n = ::recv(fd_, buffer, sizeof buffer, 0);
      // Zero means the peer closed and a negative value means an error or the 10 s limit. Both end
      // the reading, and the caller gets whatever arrived before that.
      if (n <= 0) break;
      received.append(buffer, static_cast<std::size_t>(n));
      // The search covers the whole text received so far, because the blank line that ends the
      // headers may be split between two reads. Part of the body can already be in the result.
      if (headOnly && received.find("\r\n\r\n") != std::string::npos) break;
    }
    return received;
  }

 private:
  int fd_;
  bool connected_ = false;
};

// Supplies server options whose handlers read the fixture's lists and collect its log lines. The
// temporary home is created once before the first test of the suite and deleted after the last.
// Handlers capture this, so a server made from options() must not outlive the fixture; the tests
// keep theirs as local variables.
class ApiServerTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { home_ = new nrv::testing::TempHome(); }
  static void TearDownTestSuite() {
    delete home_;
    home_ = nullptr;
  }

  // Port 0 lets the system pick a free port, which the tests then read from server.port(). Passing
  // a number is for the test that needs a port already in use.
  ApiServerOptions options(int port = 0) {
    ApiServerOptions result;
    result.port = port;
    // Shortened so that the slow-client test sees the cut-off after about a second.
    result.limits.readTimeout = 1s;
    result.handlers.sourcesDocument = [this]() -> std::optional<std::string> {
      // The copy is made on the main thread, so lists_ needs no lock: tests change it on that same
      // thread. The wait is limited to two seconds, and an empty result is passed on as "no
      // document".
      const auto copied = core::callOnMain<SourceLists>([this] { return lists_; }, 2000ms);
      if (!copied) return std::nullopt;
      return buildSourcesJson(*copied);
    };
    result.handlers.logRequest = [this](std::string line) {
      // Log lines arrive from server threads while the test may be reading, so logged_ is touched
      // under the mutex here and in logged().
      const std::lock_guard lock(mutex_);
      logged_.push_back(std::move(line));
    };
    return result;
  }

  std::vector<std::string> logged() {
    const std::lock_guard lock(mutex_);
    return logged_;
  }

  // Runs the client work on its own thread while this thread turns the event loop, as the
  // program's main thread does while requests come in.
  void whileServing(const std::function<void()>& client) {
    // Atomic because the worker sets it while this thread polls it. A failed ASSERT inside client
    // returns from that lambda alone, so the flag is still set and the wait ends.
    std::atomic<bool> finished = false;
    std::thread worker([&] {
      client();
      finished = true;
    });
    EXPECT_TRUE(nrv::testing::processEventsUntil([&] { return finished.load(); }, 60000));
    // After the join, whatever client wrote to the test's local variables can be read without
    // further locking.
    worker.join();
  }

  // Looks for an entry with exactly this text anywhere in the log history; a partial match does
  // not count.
  bool logHolds(const std::string& text) {
    for (const core::LogEntry& entry : core::logService().history()) {
      if (entry.text == text) return true;
    }
    return false;
  }

  static nrv::testing::TempHome* home_;
  SourceLists lists_ = demoLists();
  std::mutex mutex_;
  std::vector<std::string> logged_;
};

nrv::testing::TempHome* ApiServerTest::home_ = nullptr;

// Sends the cases one after another through one client, so the log must hold their lines in table
// order. A known path with the wrong method, or with too few parts, gives 404, while the complete
// source routes give 500. The log line carries the target without its leading slash, which leaves
// nothing after "GET " for the path "/".
TEST_F(ApiServerTest, EveryRouteAnswersAsListedAndEveryRequestIsLogged) {
  ApiServer server(options());
  ASSERT_TRUE(server.startApiListening());
  EXPECT_EQ(server.state(), APIServerState::listening);
  EXPECT_EQ(server.bindAddress(), "127.0.0.1");

  struct Case {
    const char* method;
    const char* path;
    int status;
    const char* body;  // null: not looked at
    const char* logLine;
  };
  // Must stay alive as long as cases does, since the table keeps pointers into this string.
  const std::string document = buildSourcesJson(lists_);
  const Case cases[] = {
      {"GET", "/sources", 200, document.c_str(), "Request: GET sources"},
      {"GET", "/sources?pretty=1", 200, document.c_str(), "Request: GET sources?pretty=1"},
      {"POST", "/source/ndi/0", 500, "Not implemented", "Request: POST source/ndi/0"},
      {"POST", "/source/camera/0/1/2", 500, "Not implemented", "Request: POST source/camera/0/1/2"},
      {"POST", "/source/decklink/3", 500, "Not implemented", "Request: POST source/decklink/3"},
      {"POST", "/source/ndi", 404, nullptr, "Request: POST source/ndi"},
      {"POST", "/source/camera/0/1", 404, nullptr, "Request: POST source/camera/0/1"},
      {"GET", "/source/ndi/0", 404, nullptr, "Request: GET source/ndi/0"},
      {"POST", "/sources", 404, nullptr, "Request: POST sources"},
      {"GET", "/", 404, nullptr, "Request: GET "},
      {"DELETE", "/sources", 404, nullptr, "Request: DELETE sources"},
  };
  whileServing([&] {
    httplib::Client client("127.0.0.1", server.port());
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.method) + " " + c.path);
      httplib::Result result = c.method == std::string("GET")    ? client.Get(c.path)
                               : c.method == std::string("POST") ? client.Post(c.path)
                                                                 : client.Delete(c.path);
      ASSERT_TRUE(result) << httplib::to_string(result.error());
      EXPECT_EQ(result->status, c.status);
      if (c.body != nullptr) {
        EXPECT_EQ(result->body, c.body);
      }
      if (c.status == 200) {
        EXPECT_EQ(result->get_header_value("Content-Type"), "application/json; charset=utf-8");
      }
    }
  });
  std::vector<std::string> expected;
  for (const Case& c : cases) expected.push_back(c.logLine);
  EXPECT_EQ(logged(), expected);
}

// Asks twice and empties the lists in between. The second answer has to show the empty arrays,
// which proves that the server does not keep the first document.
TEST_F(ApiServerTest, TheDocumentIsBuiltFromTheListsAsTheyAreAtEachRequest) {
  ApiServer server(options());
  ASSERT_TRUE(server.startApiListening());
  std::string before;
  whileServing([&] { before = httplib::Client("127.0.0.1", server.port()).Get("/sources")->body; });
  // Safe to change without a lock because whileServing has returned: the client is done and no
  // request is waiting for a copy.
  lists_ = {};
  std::string after;
  whileServing([&] { after = httplib::Client("127.0.0.1", server.port()).Get("/sources")->body; });
  EXPECT_EQ(before, buildSourcesJson(demoLists()));
  EXPECT_EQ(after, R"({"ndi":[],"camera":[],"decklink":[]})");
}

// The client call blocks the very thread that would have to run the copy. callOnMain therefore
// gives up after its 2000 ms, the handler returns nullopt, and the server answers 503 instead of
// hanging.
TEST_F(ApiServerTest, AMainThreadThatDoesNotAnswerGivesServiceUnavailable) {
  ApiServer server(options());
  ASSERT_TRUE(server.startApiListening());
  // Nobody turns the event loop here, so the lists never arrive.
  httplib::Client client("127.0.0.1", server.port());
  const httplib::Result result = client.Get("/sources");
  ASSERT_TRUE(result);
  EXPECT_EQ(result->status, 503);
  // Done before the test ends, while the fixture that the queued copy reads from still exists.
  QCoreApplication::processEvents();  // the late copy runs and is dropped
}

// A repeated start on a running server returns false and logs, unlike a port conflict, which
// throws. The request afterwards shows that the refused call did not disturb the listener.
TEST_F(ApiServerTest, ASecondStartIsRefusedWithAWarningAndTheServerKeepsRunning) {
  ApiServer server(options());
  ASSERT_TRUE(server.startApiListening());
  EXPECT_FALSE(server.startApiListening());
  EXPECT_TRUE(logHolds("API server is already running"));
  int status = 0;
  whileServing(
      [&] { status = httplib::Client("127.0.0.1", server.port()).Get("/sources")->status; });
  EXPECT_EQ(status, 200);
}

// Checks the same conflict at two levels: startApiListening throws, and startApiServer turns the
// failure into a status note and an error entry without throwing.
TEST_F(ApiServerTest, ATakenPortIsAnErrorLineAndAStatusNoteAndTheStepGoesOn) {
  ApiServer first(options());
  ASSERT_TRUE(first.startApiListening());
  ApiServer second(options(first.port()));
  EXPECT_THROW(
      {
        try {
          // The inner catch checks the message and throws again, so that EXPECT_THROW can still
          // check the type.
          second.startApiListening();
        } catch (const std::runtime_error& e) {
          EXPECT_NE(std::string(e.what()).find("Address already in use"), std::string::npos)
              << e.what();
          throw;
        }
      },
      std::runtime_error);
  EXPECT_EQ(second.state(), APIServerState::stopped);

  ApiServer third(options(first.port()));
  core::Observable<core::UIState> ui;
  startApiServer(third, ui);  // returns: start-up goes on
  EXPECT_TRUE(ui.value().isStatusError);
  EXPECT_EQ(
      ui.value().statusText.rfind("ERROR starting API server:\nUnable to listen on 127.0.0.1:", 0),
      0U)
      << ui.value().statusText;
  // These two checks look at the newest entry, so nothing else may log between the failed start
  // and here.
  EXPECT_EQ(core::logService().history().back().level, core::LogLevel::error);
  EXPECT_EQ(core::logService().history().back().text.rfind("Failed to start API server.", 0), 0U);

  // The first server still has the port to itself and answers.
  int status = 0;
  whileServing(
      [&] { status = httplib::Client("127.0.0.1", first.port()).Get("/sources")->status; });
  EXPECT_EQ(status, 200);
}

// A successful step leaves the "Starting" text in the status and puts the result in the log. The
// expected line uses the port from server.port(), because the options asked for port 0.
TEST_F(ApiServerTest, TheStepLogsTheAddressItListensOn) {
  ApiServer server(options());
  core::Observable<core::UIState> ui;
  startApiServer(server, ui);
  EXPECT_FALSE(ui.value().isStatusError);
  EXPECT_EQ(ui.value().statusText, "Starting API server...");
  EXPECT_TRUE(logHolds("API server is running on http://" + hostNameOf("127.0.0.1") + ":" +
                       std::to_string(server.port())));
  EXPECT_TRUE(logHolds("API server started."));
}

// Eight threads send 250 requests each, 2000 in total, and every request needs a copy made by the
// one thread that turns the event loop. The whole run has to fit into the 60 s that whileServing
// allows.
TEST_F(ApiServerTest, TwoThousandRequestsFromEightThreadsAllSucceed) {
  ApiServer server(options());
  ASSERT_TRUE(server.startApiListening());
  const std::string expected = buildSourcesJson(lists_);
  std::atomic<int> good = 0;
  std::atomic<int> bad = 0;
  whileServing([&] {
    std::vector<std::thread> clients;
    for (int t = 0; t < 8; ++t) {
      clients.emplace_back([&] {
        // Each thread has its own client, so the requests really overlap instead of queueing on a
        // shared connection.
        httplib::Client client("127.0.0.1", server.port());
        for (int i = 0; i < 250; ++i) {
          // The conditional picks one of the two counters and the increment applies to that one,
          // so a missing answer, a wrong status and a wrong body all count as bad.
          const httplib::Result result = client.Get("/sources");
          (result && result->status == 200 && result->body == expected ? good : bad)++;
        }
      });
    }
    for (std::thread& client : clients) client.join();
  });
  EXPECT_EQ(good, 2000);
  EXPECT_EQ(bad, 0);
  // Every request must have left one line, which also checks that concurrent calls to the log
  // handler lose nothing.
  EXPECT_EQ(logged().size(), 2000U);
}

// Runs without whileServing, because these requests are turned away before a handler needs the
// main thread. The oversized ones carry 9000 or 100000 filler bytes to exceed the server's limits.
TEST_F(ApiServerTest, BadRequestsGetClientErrorsAndNeverReachTheRoutes) {
  ApiServer server(options());
  ASSERT_TRUE(server.startApiListening());
  struct Case {
    const char* name;
    std::string request;
    const char* statusLine;
  };
  const Case cases[] = {
      {"not HTTP", "HELLO\r\n\r\n", "HTTP/1.1 400"},
      {"target too long",
       "GET /" + std::string(9000, 'a') + " HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n",
       "HTTP/1.1 414"},
      {"body too large",
       "POST /source/ndi/0 HTTP/1.1\r\nHost: x\r\nConnection: close\r\nContent-Length: "
       "100000\r\n\r\n" +
           std::string(100000, 'x'),
       "HTTP/1.1 413"},
      {"header too long",
       "GET /sources HTTP/1.1\r\nHost: x\r\nConnection: close\r\nX-Big: " + std::string(9000, 'b') +
           "\r\n\r\n",
       "HTTP/1.1 400"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RawConnection connection(server.port());
    ASSERT_TRUE(connection.connected());
    connection.send(c.request);
    // Reading stops at the end of the headers since only the status line matters. The position 0
    // given to rfind makes the check a "starts with" test.
    const std::string answer = connection.readUntilClosed(/*headOnly=*/true);
    EXPECT_EQ(answer.rfind(c.statusLine, 0), 0U) << answer.substr(0, 80);
  }
  // Only the request whose line and headers were read reached the request log.
  EXPECT_EQ(logged(), std::vector<std::string>{"Request: POST source/ndi/0"});
}

// Leaves one connection stuck in the middle of its request line while a normal client asks for the
// document. That answer must arrive although the first connection is still open. The slow socket
// waits up to 10 s, well beyond the server's 1 s read time-out.
TEST_F(ApiServerTest, ASlowClientIsCutOffAndDoesNotHoldUpOthers) {
  ApiServer server(options());
  ASSERT_TRUE(server.startApiListening());
  RawConnection slow(server.port());
  ASSERT_TRUE(slow.connected());
  slow.send("GET /sour");  // and nothing more
  int status = 0;
  whileServing(
      [&] { status = httplib::Client("127.0.0.1", server.port()).Get("/sources")->status; });
  EXPECT_EQ(status, 200);
  // The server gives up on the slow one after its read time-out and closes the connection.
  EXPECT_EQ(slow.readUntilClosed(), "");
}

TEST(ApiServerDefaults, TheApiListensOnLoopbackUnlessToldOtherwise) {
  EXPECT_EQ(ApiServerOptions{}.bindAddress, "127.0.0.1");
  EXPECT_EQ(ApiServerOptions{}.port, 8080);
}

// Keeps one request on one log line. A newline becomes \x0A, and a backslash becomes \x5C so that
// typed text cannot pass for an escape. Bytes above 0x7F are escaped singly, so a two-byte UTF-8
// letter gives \xC3\xA9. One leading slash is dropped, and a target without one gives the same
// line.
TEST(RequestLogLine, ControlBytesAndBackslashesAreWrittenAsEscapes) {
  struct Case {
    std::string method;
    std::string target;
    std::string line;
  };
  const Case cases[] = {
      {"GET", "/sources", "Request: GET sources"},
      {"GET", "sources", "Request: GET sources"},
      {"GET", "/a?b=c&d", "Request: GET a?b=c&d"},
      {"GET", "/\x1B[31mred", "Request: GET \\x1B[31mred"},
      {"GET", "/a\nb\\c", "Request: GET a\\x0Ab\\x5Cc"},
      {"G\x7F", "/\xC3\xA9", "Request: G\\x7F \\xC3\\xA9"},
  };
  for (const Case& c : cases) EXPECT_EQ(requestLogLine(c.method, c.target), c.line);
}

}  // namespace
}  // namespace nrv::input
