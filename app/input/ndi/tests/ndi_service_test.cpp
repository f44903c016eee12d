// Start-up and disposal of the NDI service on the real runtime, and every way the runtime can
// refuse to start: each is logged and the program goes on without NDI.
#include <gmock/gmock.h>

#include "ndi_service_test_support.h"

namespace nrv::input::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsSupersetOf;
using ::testing::StartsWith;

TEST_F(NdiServiceTest, StartsAndDisposesInOrder) {
  {
    // The constructor does the whole start-up, so availability and all five log lines can be
    // checked at once, without running the event loop.
    NdiService service(context(), options());
    ASSERT_TRUE(service.isAvailable());
    EXPECT_THAT(ndiLines(),
                ElementsAre("INFO CPU is supported: Yes",
                            "INFO \033[34;1mNDI runtime stand-in 5.6 (simulated network)\033[0m",
                            "SUCC Library initialized", "INFO Finder Instance Created",
                            "INFO Receiver Instance Created"));
    EXPECT_EQ(ndisim_live_finders(), 1);
    EXPECT_EQ(ndisim_live_receivers(), 1);
    EXPECT_TRUE(service.mayStartWorker("getFrames"));

    service.dispose();
    EXPECT_TRUE(service.isDisposed());
    EXPECT_FALSE(service.mayStartWorker("getFrames"));
    bool ended = false;
    // A refused search still calls its end callback, before updateSources returns, so a caller
    // waiting for it is not left hanging.
    service.updateSources({}, [&] { ended = true; });
    EXPECT_TRUE(ended) << "nothing started, so it completes at once";
  }
  // Skips the five start-up lines checked above. The two refusals carry the name of the operation
  // that was turned down.
  const std::vector<std::string> lines = ndiLines();
  EXPECT_THAT(
      std::vector<std::string>(lines.begin() + 5, lines.end()),
      ElementsAre("SUCC Destroyed Finder Instance.", "SUCC Released Finder Settings.",
                  "SUCC Destroyed Receiver Instance.", "SUCC Library successfully disposed.",
                  "ERROR NDI Service is already disposed! [getFrames]",
                  "ERROR NDI Service is already disposed! [updateSources]"));
  // The service was disposed by hand and then went out of scope, yet each destroy call appears
  // once. The finder goes before the receiver, and the runtime itself last.
  EXPECT_EQ(runtimeTrace(),
            "initialize,find_create2,recv_create_v3,find_destroy,recv_destroy,destroy");
  EXPECT_EQ(ndisim_initialize_depth(), 0);
  EXPECT_EQ(ndisim_live_finders() + ndisim_live_receivers(), 0);
}

TEST_F(NdiServiceTest, ServiceThatGoesOutOfScopeDisposesOnce) {
  { NdiService service(context(), options()); }
  EXPECT_EQ(runtimeTrace(),
            "initialize,find_create2,recv_create_v3,find_destroy,recv_destroy,destroy");
}

struct StartFailure {
  const char* what;
  NdiSimFailure failure;
  const char* errorLine;
  const char* runtimeTrace;  // what the service asked of the runtime, start to dispose
};

// GoogleTest finds this by argument-dependent lookup; without it a failing case would be printed
// as raw bytes.
void PrintTo(const StartFailure& failure, std::ostream* out) { *out << failure.what; }

class NdiServiceStartFailureTest : public NdiServiceTest,
                                   public ::testing::WithParamInterface<StartFailure> {};

TEST_P(NdiServiceStartFailureTest, IsLoggedAndLeavesNdiUnavailable) {
  const StartFailure& c = GetParam();
  // Set before the service exists, since its constructor already makes the failing call.
  ndisim_set_failure(c.failure, 1);
  {
    NdiService service(context(), options());
    EXPECT_FALSE(service.isAvailable());
    EXPECT_THAT(ndiLines(), ::testing::Contains(std::string("ERROR ") + c.errorLine));
    EXPECT_FALSE(service.mayStartWorker("getFrames"));
    EXPECT_THAT(ndiLines(), ::testing::Contains("ERROR NDI Service is not available! [getFrames]"));
  }
  // Read after the scope closes so that the calls made by disposal are included.
  EXPECT_EQ(runtimeTrace(), c.runtimeTrace);
  EXPECT_EQ(ndisim_initialize_depth(), 0);
  EXPECT_EQ(ndisim_live_finders() + ndisim_live_receivers(), 0);
}

// Disposal undoes just the steps that succeeded: when the receiver cannot be made, the finder is
// destroyed and the runtime shut down, but there is no recv_destroy. The failed CPU check and the
// failed initialize leave an empty trace, so destroy is not called for them either.
INSTANTIATE_TEST_SUITE_P(
    EachRuntimeCall, NdiServiceStartFailureTest,
    ::testing::Values(
        StartFailure{"cpu", ndisim_fail_cpu_check, "CPU not supported", ""},
        StartFailure{"initialize", ndisim_fail_initialize, "Could not initialize NDI", ""},
        StartFailure{"finder", ndisim_fail_find_create, "Could not create Finder Instance",
                     "initialize,find_create2,destroy"},
        StartFailure{"receiver", ndisim_fail_recv_create, "Could not create Receiver Instance",
                     "initialize,find_create2,recv_create_v3,find_destroy,destroy"}),
    [](const auto& testParam) { return std::string(testParam.param.what); });

TEST_F(NdiServiceTest, MissingRuntimeIsLoggedAndStartUpGoesOn) {
  NdiServiceOptions o = options();
  o.libraryFolder = "/nonexistent/bin";
  NdiService service(context(), o);
  EXPECT_FALSE(service.isAvailable());
  // A single line: start-up stops at the library that could not be opened.
  ASSERT_EQ(ndiLines().size(), 1U);
  EXPECT_THAT(
      ndiLines()[0],
      StartsWith("ERROR NDI is not available: /nonexistent/bin/libProcessing.NDI.Lib.x64.so"));
  bool ended = false;
  service.updateSources({}, [&] { ended = true; });
  EXPECT_TRUE(ended);
  // Disposing of a service that never started has to be harmless, here and again in the
  // destructor.
  service.dispose();
}

// A version text that cannot be had is replaced by a fixed one, and start-up carries on.
TEST_F(NdiServiceTest, UnknownVersionTextIsNoFault) {
  ndisim_set_failure(ndisim_fail_version, 1);
  NdiService service(context(), options());
  EXPECT_TRUE(service.isAvailable());
  EXPECT_THAT(ndiLines(), IsSupersetOf({"INFO \033[34;1munknown version\033[0m"}));
}

}  // namespace
}  // namespace nrv::input::testing
