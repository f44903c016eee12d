// The running program's own services, reached from outside as other programs reach them: the
// local HTTP API and the update check against a download service on loopback.
#include <gtest/gtest.h>
#include <httplib.h>

#include <nlohmann/json.hpp>

#include <signal.h>

#include <algorithm>
#include <thread>

#include "program/tests/running_program.h"

namespace {

using nrv::testing::RunningProgram;

// The list comes from generated/file_digests.txt in the build folder. A missing or empty file
// gives an empty list, and each test here then skips instead of failing.
bool programShipsFiles() { return !nrv::testing::shippedFiles().empty(); }

TEST(ProgramServices, TheApiListsTheDemoSourcesWhileTheProgramRuns) {
  if (!programShipsFiles()) GTEST_SKIP() << "no shipped files are built yet";
  QProcessEnvironment env;
  // The program is left to end by itself, so this delay has to outlast the two HTTP requests
  // below.
  env.insert("NRV_EXIT_AFTER_STARTUP_MS", "3000");
  RunningProgram program(env);
  ASSERT_TRUE(program.started());
  const int port = program.apiPort();
  ASSERT_GT(port, 0) << program.output();

  httplib::Client client("127.0.0.1", port);
  const httplib::Result sources = client.Get("/sources");
  // A Result without a response tests false, so this has to hold before the arrows below
  // dereference it.
  ASSERT_TRUE(sources);
  EXPECT_EQ(sources->status, 200);
  EXPECT_EQ(sources->get_header_value("Content-Type"), "application/json; charset=utf-8");
  // The ordered parser keeps the keys as they were sent, which lets begin() check that "ndi" comes
  // first. The plain json type sorts its keys and would give "camera".
  const auto document = nlohmann::ordered_json::parse(sources->body);
  ASSERT_EQ(document.size(), 3U);
  EXPECT_EQ(document.begin().key(), "ndi");
  EXPECT_FALSE(document["camera"].empty()) << "the simulated cameras";
  EXPECT_FALSE(document["decklink"].empty()) << "the simulated DeckLink devices";
  const httplib::Result select = client.Post("/source/ndi/0");
  ASSERT_TRUE(select);
  EXPECT_EQ(select->status, 500);
  EXPECT_EQ(select->body, "Not implemented");

  // The log is read only after the exit, so the entries of the whole run can be expected in it.
  EXPECT_EQ(program.waitForExit(), 0) << program.standardError();
  const std::string log = program.log();
  EXPECT_NE(log.find("[INFO] [API] "), std::string::npos);
  // The leading "] " and the closing newline pin the entire message, so a longer path such as
  // "sources/x" would not match. The path is logged without its leading slash.
  EXPECT_NE(log.find("] Request: GET sources\n"), std::string::npos) << log;
  EXPECT_NE(log.find("] Request: POST source/ndi/0\n"), std::string::npos) << log;
  EXPECT_NE(log.find("] API server started.\n"), std::string::npos) << log;
}

TEST(ProgramServices, ATakenApiPortIsReportedAndTheProgramRunsOn) {
  if (!programShipsFiles()) GTEST_SKIP() << "no shipped files are built yet";
  // Holds the port for as long as it lives, so it has to outlast the program's run. It never
  // answers a request.
  httplib::Server occupant;
  const int port = occupant.bind_to_any_port("127.0.0.1");
  ASSERT_GT(port, 0);
  QProcessEnvironment env;
  env.insert("NRV_EXIT_AFTER_STARTUP_MS", "100");
  env.insert("NRV_API_PORT", QString::number(port));
  RunningProgram program(env);
  ASSERT_TRUE(program.started());
  EXPECT_EQ(program.waitForExit(), 0) << program.standardError();
  const std::string log = program.log();
  EXPECT_NE(log.find("[ERROR] [API] "), std::string::npos) << log;
  EXPECT_NE(log.find("Failed to start API server."), std::string::npos) << log;
  // This entry, together with exit code 0, shows that the start-up went on after the API error.
  EXPECT_NE(log.find("Initialization complete."), std::string::npos) << log;
}

TEST(ProgramServices, TheUpdateCheckAsksTheConfiguredServiceOnce) {
  if (!programShipsFiles()) GTEST_SKIP() << "no shipped files are built yet";
  httplib::Server service;
  // Atomic because the handler counts on a server thread while the test reads on its own.
  std::atomic<int> requests = 0;
  service.Get("/v1/downloads/latest/norvanta_pro",
              [&](const httplib::Request&, httplib::Response& res) {
                ++requests;
                res.set_content(R"({"version":"9.9.9","date":"2027-01-01"})", "application/json");
              });
  // Binding comes first because the port must be known for the environment below.
  // listen_after_bind blocks until stop(), hence the separate thread.
  const int port = service.bind_to_any_port("127.0.0.1");
  std::thread serving([&] { service.listen_after_bind(); });
  while (!service.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));

  QProcessEnvironment env;
  env.insert("NRV_EXIT_AFTER_STARTUP_MS", "1000");
  env.insert("NRV_UPDATE_SERVICE", QString("http://127.0.0.1:%1").arg(port));
  RunningProgram program(env);
  ASSERT_TRUE(program.started());
  EXPECT_EQ(program.waitForExit(), 0) << program.standardError();
  // Stopping makes listen_after_bind return so that the join can end. The thread must be joined
  // before it is destroyed, or the process terminates.
  service.stop();
  serving.join();
  EXPECT_EQ(requests, 1);
  EXPECT_NE(program.log().find("A newer version is available: 9.9.9"), std::string::npos)
      << program.log();
}

}  // namespace

namespace {

// The entries of the run's log, in order.
std::vector<std::string> messages(const std::string& log) {
  std::vector<std::string> found;
  // Only the text after level, tag and time is kept: "[INFO] [API] [12:00:00] API server started."
  // becomes "API server started."
  for (const nrv::testing::LogLine& line : nrv::testing::parseLog(log))
    found.push_back(line.message);
  return found;
}

// Matches whole messages, not parts of them, and gives the first position, or -1 when there is
// none.
std::ptrdiff_t indexOf(const std::vector<std::string>& lines, const std::string& message) {
  const auto it = std::find(lines.begin(), lines.end(), message);
  return it == lines.end() ? -1 : it - lines.begin();
}

// Every phase ran, in order, and the log ends with "Exiting...".
void expectOrderlyShutdown(const std::string& log) {
  const std::vector<std::string> lines = messages(log);
  // back() on an empty vector is undefined, so the helper returns here. The calling test still
  // goes on.
  ASSERT_FALSE(lines.empty()) << log;
  EXPECT_EQ(lines.back(), "Exiting...") << log;
  const std::vector<std::string> phases = {"Destroyed Receiver Instance.", "Disposed Audio.",
                                           "Disposed Textures.", "Released GPU Memory.",
                                           "Exiting..."};
  // Starting at -1 makes one comparison cover both cases: a missing phase is also -1 and fails,
  // while a phase at index 0 passes.
  std::ptrdiff_t previous = -1;
  for (const std::string& phase : phases) {
    const std::ptrdiff_t at = indexOf(lines, phase);
    EXPECT_GT(at, previous) << phase << " missing or out of order\n" << log;
    previous = at;
  }
}

TEST(ProgramShutdown, ClosingTheWindowRunsEveryPhaseAndExitsZero) {
  if (!programShipsFiles()) GTEST_SKIP() << "no shipped files are built yet";
  QProcessEnvironment env;
  env.insert("NRV_EXIT_AFTER_STARTUP_MS", "100");
  RunningProgram program(env);
  ASSERT_TRUE(program.started());
  EXPECT_EQ(program.waitForExit(), 0) << program.standardError();
  expectOrderlyShutdown(program.log());
}

TEST(ProgramShutdown, EachShutdownSignalRunsTheSameShutdown) {
  if (!programShipsFiles()) GTEST_SKIP() << "no shipped files are built yet";
  for (const int number : {SIGTERM, SIGINT, SIGHUP}) {
    SCOPED_TRACE(number);
    // No exit delay is set here, so the exit has to come from the signal. Each signal ends its
    // program, so each needs a new one.
    RunningProgram program;
    ASSERT_TRUE(program.started());
    ASSERT_TRUE(program.waitForOutput(std::regex("Initialization complete\\.")));
    program.signal(number);
    EXPECT_EQ(program.waitForExit(), 0) << program.standardError();
    expectOrderlyShutdown(program.log());
  }
}

TEST(ProgramShutdown, ASignalDuringStartUpStopsTheStartUpAndShutsDown) {
  if (!programShipsFiles()) GTEST_SKIP() << "no shipped files are built yet";
  RunningProgram program;
  ASSERT_TRUE(program.started());
  // Waiting for this output places the signal inside the start-up, after the program has begun its
  // steps.
  ASSERT_TRUE(program.waitForOutput(std::regex("Initializing textures\\.\\.\\.")));
  program.signal(SIGTERM);
  EXPECT_EQ(program.waitForExit(), 0) << program.standardError();
  const std::string log = program.log();
  expectOrderlyShutdown(log);
  // No step starts once the shutdown has begun, and the main state never comes.
  const std::vector<std::string> lines = messages(log);
  const std::ptrdiff_t shutdownAt = indexOf(lines, "Destroyed Finder Instance.");
  // Without the marker the index would be -1, and the comparisons below would fail even for
  // messages that never appeared.
  ASSERT_GE(shutdownAt, 0) << log;
  for (const char* later :
       {"Loading decklink devices...", "API server started.", "Initialization complete."}) {
    const std::ptrdiff_t at = indexOf(lines, later);
    // An absent message is -1 and passes, as does one logged before the marker. With the marker at
    // 12, -1 and 8 pass and 13 fails.
    EXPECT_TRUE(at < shutdownAt) << later << " after the shutdown began\n" << log;
  }
}

}  // namespace
