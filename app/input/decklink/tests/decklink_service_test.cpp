// The DeckLink service on the real library and the simulated driver: initialisation, the
// device list, the start-up step and the library's release.

#include "input/decklink/decklink_startup.h"

#include "decklink_test_support.h"

namespace nrv::input::testing {
namespace {

using Attribute = nrv::decklink::AttributeId;

// Overriding devices() is enough to change the set, because the base SetUp installs whatever it
// returns before each test. The demo set holds six devices, the count the tests below rely on.
class DeckLinkServiceTest : public DeckLinkTest {
 protected:
  std::vector<sim::SimDevice> devices() const override { return sim::demoDevices(); }
};

TEST_F(DeckLinkServiceTest, InitialisesTheLibraryAndLogsItsVersion) {
  // The version is packed one part to a byte from the top: 0x0C, 0x04 and 0x01 read as 12.4.1.
  sim::setApiVersion(0x0C040100);
  DeckLinkService& deckLink = makeService();
  EXPECT_EQ(deckLink.sdkVersion(), (DeckLinkSdkVersion{12, 4, 1}));
  EXPECT_TRUE(log.has(LogLevel::info, LogServices::decklink, "SDK Version: 12.4.1"));
  EXPECT_TRUE(log.has(LogLevel::success, LogServices::decklink, "Library Initialized"));
  EXPECT_TRUE(log.has(LogLevel::info, LogServices::decklink, "Started Log Isolate"));
  EXPECT_TRUE(deckLink.isLogWorkerRunning());
  EXPECT_TRUE(deckLink.sources().empty()) << "nothing is listed before the first enumeration";
}

TEST_F(DeckLinkServiceTest, ListsEveryDeviceWithItsAttributesInTheLibrarysOrder) {
  // listedService also expects the enumeration to succeed, so the list is already filled when this
  // returns.
  DeckLinkService& deckLink = listedService();
  EXPECT_TRUE(log.has(LogLevel::info, LogServices::decklink, "Found 6 DeckLink Devices."));
  const std::vector<DeckLinkSource>& sources = deckLink.sources();
  // Fatal on purpose: the indexed reads below would run past the end of a shorter list.
  ASSERT_EQ(sources.size(), 6u);
  EXPECT_EQ(sources[0].device.name, "DeckLink Sim HD (1)");
  EXPECT_EQ(sources[0].device.modelName, "DeckLink Sim HD");
  EXPECT_EQ(sources[0].device.persistentId, 0x4E520001);
  EXPECT_TRUE(sources[0].device.supportsCapture);
  EXPECT_EQ(sources[0].device.duplexMode, BMDDuplexMode::bmdDuplexFull);
  EXPECT_EQ(sources[3].device.deviceInterface, BMDDeviceInterface::bmdDeviceInterfaceUSB);
  const DeckLinkDevice& duo = sources[4].device;
  EXPECT_EQ(duo.duplexMode, BMDDuplexMode::bmdDuplexInactive);
  EXPECT_EQ(duo.numberOfSubDevices, 2);
  EXPECT_EQ(duo.subDeviceIndex, 1);
  EXPECT_TRUE(duo.hasSerialPort);
  EXPECT_EQ(duo.serialPortDeviceName, "/dev/ttyNRV0");
  EXPECT_TRUE(duo.supportsHdmiTimecode);
}

TEST_F(DeckLinkServiceTest, AListTheLibraryRefusesKeepsTheSourcesOfTheLastOne) {
  DeckLinkService& deckLink = listedService();
  // The failure is set up only after a first good enumeration and lasts for one call, so there is
  // an earlier list to keep. E_FAIL is 0x80004005, which the log shows as the signed number
  // -2147467259.
  sim::failCall({.call = sim::SimCall::createIterator, .result = nrv::com::E_FAIL, .times = 1});
  EXPECT_FALSE(deckLink.enumerateDeckLinkSources());
  EXPECT_EQ(deckLink.sources().size(), 6u);
  EXPECT_TRUE(log.has(LogLevel::error, LogServices::decklink,
                      "Failed to enumerate devices: [-2147467259] \""));
}

TEST_F(DeckLinkServiceTest, ADeviceWithAnUnknownInterfaceCodeFailsTheListAndKeepsTheLastOne) {
  DeckLinkService& deckLink = listedService();
  std::vector<sim::SimDevice> odd = sim::demoDevices();
  // Only the third device is altered, yet the whole enumeration has to fail and not just skip that
  // entry.
  odd[2].attributes[Attribute::deviceInterface] = std::int64_t{12};
  sim::setDevices(odd);
  // A try block is used because the exact message is checked as well as the type. FAIL() leaves
  // the test at once if nothing is thrown.
  try {
    deckLink.enumerateDeckLinkSources();
    FAIL() << "an unknown code was accepted";
  } catch (const core::ArgumentError& error) {
    EXPECT_STREQ(error.what(), "Unknown value for BMDDeviceInterface: 12");
  }
  // The exception must leave the earlier list whole: neither emptied nor cut to the two devices
  // that precede the odd one.
  EXPECT_EQ(deckLink.sources().size(), 6u);
}

TEST_F(DeckLinkServiceTest, ADeviceThatCannotTellItsDuplexModeIsListed) {
  std::vector<sim::SimDevice> odd = sim::demoDevices();
  // A missing attribute is treated differently from an unknown value: the device stays in the list
  // and its duplex mode is an empty optional.
  odd[1].attributes.erase(Attribute::duplex);
  sim::setDevices(odd);
  DeckLinkService& deckLink = listedService();
  ASSERT_EQ(deckLink.sources().size(), 6u);
  EXPECT_EQ(deckLink.sources()[1].device.duplexMode, std::nullopt);
}

TEST_F(DeckLinkServiceTest, NoDevicesGiveAnEmptyList) {
  // This replaces the demo set that SetUp installed, and has to come before the service
  // enumerates. An empty result still counts as a successful list, since listedService expects
  // true.
  sim::setDevices({});
  EXPECT_TRUE(listedService().sources().empty());
  EXPECT_TRUE(log.has(LogLevel::info, LogServices::decklink, "Found 0 DeckLink Devices."));
}

TEST_F(DeckLinkServiceTest, TheStartUpStepListsAndLogsTheDevices) {
  // The step receives a factory and not a finished service, so it can also handle a failure while
  // the service is being made. makeService keeps the object in the fixture's service member, which
  // is how the next check reaches it.
  EXPECT_TRUE(
      loadDeckLinkDevices(holders.uiState, [this]() -> DeckLinkService& { return makeService(); }));
  EXPECT_EQ(service->sources().size(), 6u);
  EXPECT_EQ(holders.uiState.value().statusText, "Loading decklink devices...");
  EXPECT_TRUE(log.has(LogLevel::info, LogServices::decklink, "Loading decklink devices..."));
  EXPECT_TRUE(log.has(LogLevel::info, LogServices::decklink, "\x1B[35mList<DeckLinkSource>"));
  // The entry is fetched after the check above because its text is searched too. \x1B[35m is the
  // terminal sequence for magenta, and the hex escape ends at the bracket, which is no hex digit.
  const auto list = log.find(LogLevel::info, LogServices::decklink, "\x1B[35mList<DeckLinkSource>");
  ASSERT_TRUE(list);
  EXPECT_NE(list->text.find("[DeckLinkDevice] DeckLinkDevice(name: DeckLink Sim Duo (2)"),
            std::string::npos);
}

TEST_F(DeckLinkServiceTest, AMissingLibraryIsAnErrorAndStartUpGoesOn) {
  // The step wants a reference, so the object needs an owner that outlives the lambda call; the
  // static pointer is that owner. If the constructor throws, the return is never reached and the
  // pointer keeps its former value.
  const auto missing = [this]() -> DeckLinkService& {
    static std::unique_ptr<DeckLinkService> never;
    never = std::make_unique<DeckLinkService>(
        captures.contextFor(holders), DeckLinkServiceOptions{.libraryFolder = "/nonexistent"});
    return *never;
  };
  // True here means that start-up may go on, not that devices were found. The failure shows only
  // in the status text and in the log.
  EXPECT_TRUE(loadDeckLinkDevices(holders.uiState, missing));
  EXPECT_TRUE(holders.uiState.value().isStatusError);
  // rfind with position 0 can match only at the very start, so this is a prefix test; the detail
  // after the line break is left open.
  EXPECT_EQ(holders.uiState.value().statusText.rfind("ERROR loading decklink devices:\n", 0), 0u);
  EXPECT_TRUE(log.has(LogLevel::error, LogServices::decklink, "Failed to load decklink devices:"));
  EXPECT_EQ(log.countAtLeast(LogLevel::fatal), 0u);
}

TEST_F(DeckLinkServiceTest, ADriverThatIsNotInstalledIsAnErrorAndStartUpGoesOn) {
  // TearDown doesn't undo this; the SetUp of the next test switches the driver on again.
  sim::setDriverInstalled(false);
  EXPECT_TRUE(
      loadDeckLinkDevices(holders.uiState, [this]() -> DeckLinkService& { return makeService(); }));
  EXPECT_TRUE(
      log.has(LogLevel::error, LogServices::decklink, "Failed to initialize DeckLink Library: "));
  // Unlike with a missing library, a service does exist here: initialising and enumerating each
  // log their own error, and its list stays empty.
  EXPECT_TRUE(log.has(LogLevel::error, LogServices::decklink, "Failed to enumerate devices: "));
  EXPECT_TRUE(service->sources().empty());
}

// However the service ends, the library lets go of every object of the driver it holds.
TEST_F(DeckLinkServiceTest, TheShutdownStepDisposesTheLibrary) {
  DeckLinkService& deckLink = listedService();
  bool done = false;
  // Completion is reported through the callback, so the event loop has to run until it arrives.
  // The flag is captured by reference and must outlive that wait.
  deckLink.shutdown([&] { done = true; });
  ASSERT_TRUE(processEventsUntil([&] { return done; }));
  std::int64_t version = 0;
  // The binding can still be called after the shutdown, but it answers E_ABORT and does not reach
  // a released library.
  EXPECT_EQ(deckLink.binding().getVersion(&version), nrv::com::E_ABORT)
      << "refused as before initialize";
  // The simulated device set is emptied before counting, so that its own objects don't hide
  // whether the library still holds any.
  sim::setDevices({});
  EXPECT_EQ(sim::liveObjectCount(), 0u);
}

TEST_F(DeckLinkServiceTest, AServiceEndedWithoutTheShutdownStepDisposesTheLibraryToo) {
  listedService();
  // Destroying the service directly skips the shutdown step, so the release must happen in its
  // destructor. The reset in TearDown then finds nothing left to do.
  service.reset();
  sim::setDevices({});
  EXPECT_EQ(sim::liveObjectCount(), 0u);
}

}  // namespace
}  // namespace nrv::input::testing
