// The device list that enumerate hands out, for a table of attribute sets.

#include <cstdlib>
#include <cstring>

#include "decklink_fixture.h"

namespace nrv::native::decklink::testing {
namespace {

using Id = api::AttributeId;

// The device with the fullest set of attributes. The name holds two letters outside ASCII, so that
// lengths in bytes and in characters differ.
sim::SimDevice withSerialPort() {
  sim::SimDevice device = sim::captureDevice(11, "Serial Grüße");
  device.modelName = "Sim Model 8K";
  device.attributes[Id::hasSerialPort] = true;
  device.attributes[Id::serialPortDeviceName] = std::string("/dev/ttyS9");
  device.attributes[Id::videoIoSupport] = std::int64_t{3};
  device.attributes[Id::deviceInterface] =
      static_cast<std::int64_t>(api::DeviceInterface::thunderbolt);
  device.attributes[Id::maximumAudioChannels] = std::int64_t{64};
  device.attributes[Id::supportsInternalKeying] = true;
  return device;
}

// Second half of a card split in two, with no active connectors in the current profile. It has no
// serial port and follows a device that has one, which would expose values carried over.
sim::SimDevice inactiveSubDevice() {
  sim::SimDevice device = sim::captureDevice(12, "Half Two");
  device.attributes[Id::duplex] = static_cast<std::int64_t>(api::DuplexMode::inactive);
  device.attributes[Id::numberOfSubDevices] = std::int64_t{2};
  device.attributes[Id::subDeviceIndex] = std::int64_t{1};
  device.attributes[Id::deviceInterface] = static_cast<std::int64_t>(api::DeviceInterface::usb);
  return device;
}

sim::SimDevice withoutAttributes() {
  sim::SimDevice device = sim::captureDevice(13, "No Attributes");
  device.hasAttributesInterface = false;
  return device;
}

// One missing attribute is enough to leave a device out of the list, though not out of reach for
// startCapture.
sim::SimDevice missingAudioChannels() {
  sim::SimDevice device = sim::captureDevice(14, "No Audio Count");
  device.attributes.erase(Id::maximumAudioChannels);
  return device;
}

// Lacks the duplex attribute and the sub-device index, yet is listed: here missing values become 0
// instead of excluding the device.
sim::SimDevice withoutDuplex() {
  sim::SimDevice device = sim::captureDevice(15, "Old Card");
  device.attributes.erase(Id::duplex);
  device.attributes[Id::numberOfSubDevices] = std::int64_t{0};
  device.attributes.erase(Id::subDeviceIndex);
  return device;
}

class DeviceListTest : public DeckLinkTest {
 protected:
  // The order fixes the indexes used below: ids 11, 12 and 15 become list[0], list[1] and list[2],
  // because 13 and 14 drop out.
  std::vector<sim::SimDevice> devices() const override {
    return {withSerialPort(), inactiveSubDevice(), withoutAttributes(), missingAudioChannels(),
            withoutDuplex()};
  }
};

// A std::string cannot be built from a null pointer, so null becomes a visible word. Using the
// reported length makes a wrong length fail the comparison.
std::string text(const char* chars, std::int32_t length) {
  return chars ? std::string(chars, length) : std::string("<null>");
}

TEST_F(DeviceListTest, ListsEveryReadableDeviceWithItsAttributes) {
  // Starting at -1 shows that enumerate wrote the count itself.
  std::int32_t count = -1;
  DeckLinkDeviceInfo* list = nullptr;
  ASSERT_EQ(enumerate(&count, &list), 0);
  const auto log = takeLog();
  ASSERT_EQ(count, 3);

  const DeckLinkDeviceInfo& serial = list[0];
  EXPECT_EQ(text(serial.displayName, serial.displayNameLength), "Serial Grüße");
  // The length counts UTF-8 bytes: 12 characters, of which ü and ß take two bytes each, make 14.
  // The terminator checked next is not included.
  EXPECT_EQ(serial.displayNameLength, 14);
  EXPECT_EQ(serial.displayName[serial.displayNameLength], '\0');
  EXPECT_EQ(text(serial.modelName, serial.modelNameLength), "Sim Model 8K");
  EXPECT_EQ(text(serial.serialPortDeviceName, serial.serialPortDeviceNameLength), "/dev/ttyS9");
  EXPECT_EQ(serial.videoIOSupport, 3);
  EXPECT_EQ(serial.persistentId, 11);
  EXPECT_EQ(serial.topologicalId, 11 * 0x100);
  EXPECT_EQ(serial.numberOfSubDevices, 1);
  EXPECT_EQ(serial.maximumAudioChannels, 64);
  EXPECT_EQ(serial.duplexMode, 0x64786675);       // dxfu
  EXPECT_EQ(serial.deviceInterface, 0x7468756E);  // thun
  EXPECT_EQ(serial.hasSerialPort, 1);
  EXPECT_EQ(serial.supportsInputFormatDetection, 1);
  EXPECT_EQ(serial.supportsInternalKeying, 1);
  EXPECT_EQ(serial.supportsExternalKeying, 0);
  EXPECT_EQ(serial.supportsHdmiTimecode, 1);

  const DeckLinkDeviceInfo& half = list[1];
  EXPECT_EQ(half.persistentId, 12);
  EXPECT_EQ(half.duplexMode, 0x6478696E);       // dxin
  EXPECT_EQ(half.deviceInterface, 0x75736220);  // "usb "
  EXPECT_EQ(half.subDeviceIndex, 1);
  // No serial port: nothing carried over from the device before.
  EXPECT_EQ(half.serialPortDeviceName, nullptr);
  EXPECT_EQ(half.serialPortDeviceNameLength, 0);
  EXPECT_TRUE(contains(log, kInfo, "Sub-device has no active connectors for current profile."));

  // Devices 13 and 14 are left out with a failure line each; 15 cannot tell its duplex mode
  // and is listed with 0, silently.
  EXPECT_TRUE(hasFailureLine(log, kError, com::E_NOINTERFACE));
  EXPECT_TRUE(hasFailureLine(log, kError, com::E_NOTIMPL));
  const DeckLinkDeviceInfo& old = list[2];
  EXPECT_EQ(old.persistentId, 15);
  EXPECT_EQ(old.duplexMode, 0);
  EXPECT_EQ(old.subDeviceIndex, 0);
  // Exactly two error lines means that device 15 added none for its missing attributes.
  EXPECT_EQ(
      std::count_if(log.begin(), log.end(), [](const LogLine& l) { return l.level == kError; }), 2);
  freeDeviceList(list, count);
}

TEST_F(DeviceListTest, DevicesLeftOutOfTheListCanStillNotBeStartedButTheOthersCan) {
  // The persistent id is itself an attribute, so a device without the attributes interface can
  // never match an id.
  EXPECT_EQ(startCapture(13), com::E_ABORT);
  EXPECT_TRUE(contains(takeLog(), kError, "No Matching device with persistent ID found!"));
  EXPECT_EQ(startCapture(14), 0);  // in the devices array, though not in the list
}

TEST_F(DeviceListTest, EachEnumerationGivesAFreshListAndTheFirstStaysValid) {
  std::int32_t firstCount = 0, secondCount = 0;
  DeckLinkDeviceInfo* first = nullptr;
  DeckLinkDeviceInfo* second = nullptr;
  ASSERT_EQ(enumerate(&firstCount, &first), 0);
  ASSERT_EQ(enumerate(&secondCount, &second), 0);
  ASSERT_EQ(firstCount, secondCount);
  EXPECT_NE(first, second);
  EXPECT_NE(first[0].displayName, second[0].displayName);
  EXPECT_EQ(std::strcmp(first[0].displayName, second[0].displayName), 0);
  // Freeing the second list before reading the first shows that the two share no strings.
  freeDeviceList(second, secondCount);
  EXPECT_STREQ(first[0].displayName, "Serial Grüße");
  freeDeviceList(first, firstCount);
}

// Without a failure the list holds 11, 12 and 15. A failing iterator at 12 ends the walk, leaving
// just 11. A failing display name costs 11 its name but not its place, so 3 remain. A failing flag
// drops 15, and a failing string read drops 11, leaving 2 each time.
TEST_F(DeviceListTest, AFailedStepOfTheWalkEndsOrNarrowsTheListWithoutACrash) {
  struct Case {
    sim::SimFailure failure;
    std::int32_t count;
  };
  const Case cases[] = {
      {{sim::SimCall::iteratorNext, com::E_FAIL, 12}, 1},
      {{sim::SimCall::getDisplayName, com::E_FAIL, 11}, 3},
      {{sim::SimCall::getFlag, com::E_FAIL, 15, Id::supportsHdmiTimecode}, 2},
      {{sim::SimCall::getString, com::E_OUTOFMEMORY, 11}, 2},
  };
  for (const Case& c : cases) {
    // Keeps the failure of one row from reaching the next, whose count would then be wrong.
    sim::clearFailures();
    sim::failCall(c.failure);
    std::int32_t count = -1;
    DeckLinkDeviceInfo* list = nullptr;
    // The result is 0 in each row, even when the iterator fails, so a caller learns of a shortened
    // list from the log and not from the result.
    ASSERT_EQ(enumerate(&count, &list), 0);
    EXPECT_EQ(count, c.count) << static_cast<int>(c.failure.call);
    // list[0] is device 11 in this row. The model name is still read after the display name has
    // failed.
    if (c.failure.call == sim::SimCall::getDisplayName) {
      EXPECT_EQ(list[0].displayName, nullptr);
      EXPECT_EQ(list[0].displayNameLength, 0);
      EXPECT_NE(list[0].modelName, nullptr);
    }
    freeDeviceList(list, count);
  }
}

TEST_F(DeckLinkTest, AMachineWithoutDevicesListsNone) {
  // SetUp has already listed one device, so this also shows that a new enumeration does not report
  // devices from the last one.
  sim::setDevices({});
  std::int32_t count = -1;
  DeckLinkDeviceInfo* list = nullptr;
  EXPECT_EQ(enumerate(&count, &list), 0);
  EXPECT_EQ(count, 0);
  // Nothing is asserted about the pointer; std::free takes null as well as an empty allocation.
  std::free(list);
}

TEST_F(DeckLinkTest, EnumerateRefusesMissingOutPointers) {
  std::int32_t count = 0;
  EXPECT_EQ(enumerate(&count, nullptr), com::E_POINTER);
  EXPECT_TRUE(hasFailureLine(takeLog(), kError, com::E_POINTER));
}

}  // namespace
}  // namespace nrv::native::decklink::testing
