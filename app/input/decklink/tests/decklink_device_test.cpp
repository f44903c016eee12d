// Reading the library's device records, freeing the list, and the texts of a stream format.

#include "input/decklink/decklink_device.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include "core/log/app_errors.h"
#include "input/decklink/decklink_service.h"
#include "input/decklink/decklink_stream_format.h"

namespace nrv::input {
namespace {

// A text in a calloc block, as the library hands them out.
char* libraryText(const char* text) {
  // The copy below leaves out the terminator; the extra byte, zeroed by calloc, ends the text. The
  // caller owns the block until a DeckLinkDeviceList takes over the record that holds it.
  char* copy = static_cast<char*>(std::calloc(std::strlen(text) + 1, 1));
  std::memcpy(copy, text, std::strlen(text));
  return copy;
}

// A PCI capture device with a full duplex mode; the texts are not set.
DeckLinkDeviceInfo record() {
  // The braces zero the whole record, so a field not set below is null or 0. The tests rely on
  // this, for example for a missing model name and for the keying flags.
  DeckLinkDeviceInfo info{};
  info.videoIOSupport = 1;
  info.persistentId = 0x4E520001;
  info.topologicalId = 7;
  info.numberOfSubDevices = 2;
  info.subDeviceIndex = 1;
  info.duplexMode = fourCharCode("dxfu");
  info.deviceInterface = fourCharCode("pci ");
  info.supportsInputFormatDetection = 1;
  info.supportsHdmiTimecode = 1;
  return info;
}

TEST(DeckLinkDeviceRecord, ReadsEveryField) {
  DeckLinkDeviceInfo info = record();
  // Literals will do here because the record is only read. It must not be handed to a
  // DeckLinkDeviceList, which would try to free them.
  info.displayName = const_cast<char*>("DeckLink Sim (1)");
  // The length counts the bytes without the terminating zero: "DeckLink Sim (1)" has 16.
  info.displayNameLength = 16;
  info.modelName = const_cast<char*>("DeckLink Sim");
  info.modelNameLength = 12;
  info.hasSerialPort = 1;
  info.serialPortDeviceName = const_cast<char*>("/dev/ttyNRV0");
  info.serialPortDeviceNameLength = 12;

  const DeckLinkDeviceReading reading = readDeckLinkDevice(info);
  const DeckLinkDevice& d = reading.device;
  EXPECT_EQ(d.name, "DeckLink Sim (1)");
  EXPECT_EQ(d.modelName, "DeckLink Sim");
  EXPECT_EQ(d.serialPortDeviceName, "/dev/ttyNRV0");
  EXPECT_TRUE(d.supportsCapture);
  EXPECT_FALSE(d.supportsPlayback);
  EXPECT_EQ(d.persistentId, 0x4E520001);
  EXPECT_EQ(d.topologicalId, 7);
  EXPECT_EQ(d.numberOfSubDevices, 2);
  EXPECT_EQ(d.subDeviceIndex, 1);
  EXPECT_EQ(d.duplexMode, BMDDuplexMode::bmdDuplexFull);
  EXPECT_EQ(d.deviceInterface, BMDDeviceInterface::bmdDeviceInterfacePCI);
  EXPECT_TRUE(d.hasSerialPort);
  EXPECT_TRUE(d.supportsInputFormatDetection);
  EXPECT_FALSE(d.supportsInternalKeying);
  EXPECT_FALSE(d.supportsExternalKeying);
  EXPECT_TRUE(d.supportsHdmiTimecode);
  EXPECT_FALSE(reading.textRepaired);
  // With position 0, rfind can match only at the very start, so a result of 0 means that the text
  // begins with this prefix.
  EXPECT_EQ(toText(DeckLinkSource{d})
                .rfind("[DeckLinkDevice] DeckLinkDevice(name: DeckLink Sim (1), modelName: ", 0),
            0u);
  EXPECT_NE(toText(d).find("duplexMode: BMDDuplexMode.bmdDuplexFull"), std::string::npos)
      << toText(d);
}

TEST(DeckLinkDeviceRecord, ReadsTextsForTheirLengthAndKnowsWhenThereIsNone) {
  struct Case {
    const char* why;
    const char* name;
    std::int32_t length;
    bool hasSerialPort;
    const char* serial;
    std::string expectedName;
    std::string expectedSerial;
  };
  // A text ends at its length or at its zero byte, whichever comes first: "Sim Two" with 3 and
  // "Sim" with 40 both give "Sim". A name without text becomes "Unknown", but a serial port
  // without text becomes an empty string, as the first case shows.
  const Case cases[] = {
      {"no name", nullptr, 5, true, nullptr, "Unknown", ""},
      {"a length of 0", "Sim", 0, false, nullptr, "Unknown", ""},
      {"a shorter length", "Sim Two", 3, false, nullptr, "Sim", ""},
      {"a length past the end", "Sim", 40, false, nullptr, "Sim", ""},
      {"no serial port, though a text is there", "Sim", 3, false, "/dev/tty0", "Sim", ""},
      {"a serial port", "Sim", 3, true, "/dev/tty0", "Sim", "/dev/tty0"},
  };
  for (const Case& c : cases) {
    DeckLinkDeviceInfo info = record();
    info.displayName = const_cast<char*>(c.name);
    info.displayNameLength = c.length;
    info.hasSerialPort = c.hasSerialPort ? 1 : 0;
    info.serialPortDeviceName = const_cast<char*>(c.serial);
    // strlen must not be given a null pointer, so a missing serial text gets the length 0.
    info.serialPortDeviceNameLength =
        c.serial != nullptr ? static_cast<std::int32_t>(std::strlen(c.serial)) : 0;
    const DeckLinkDevice device = readDeckLinkDevice(info).device;
    EXPECT_EQ(device.name, c.expectedName) << c.why;
    // record() leaves the model name null, so it falls back to "Unknown" in each case, whatever
    // the display name is.
    EXPECT_EQ(device.modelName, "Unknown") << c.why;
    EXPECT_EQ(device.serialPortDeviceName, c.expectedSerial) << c.why;
  }
}

TEST(DeckLinkDeviceRecord, KeepsANameThatIsNotUtf8WithItsBadBytesReplaced) {
  DeckLinkDeviceInfo info = record();
  // The literal is split because a hex escape takes in all hex digits that follow it, and the c of
  // "cklink" is one.
  info.displayName = const_cast<char*>(
      "D\xE9"
      "cklink");  // Latin-1, not UTF-8
  info.displayNameLength = 8;
  const DeckLinkDeviceReading reading = readDeckLinkDevice(info);
  EXPECT_TRUE(reading.textRepaired);
  // The one bad byte becomes the three bytes EF BF BD, which are U+FFFD in UTF-8; the text on both
  // sides stays.
  EXPECT_EQ(reading.device.name,
            "D\xEF\xBF\xBD"
            "cklink");

  info.displayName = const_cast<char*>(
      "D\xC3\xA9"
      "cklink");  // UTF-8
  // The accented letter takes two bytes in UTF-8, so the length is 9 instead of 8.
  info.displayNameLength = 9;
  EXPECT_FALSE(readDeckLinkDevice(info).textRepaired);
}

TEST(DeckLinkDeviceRecord, SplitsTheVideoSupportBitsAndNamesTheInterface) {
  DeckLinkDeviceInfo info = record();
  // 3 is 1 + 2. The value 1 alone, as record() sets it, gives capture without playback, so the
  // second bit is the one for playback.
  info.videoIOSupport = 3;
  info.deviceInterface = fourCharCode("usb ");
  const DeckLinkDevice device = readDeckLinkDevice(info).device;
  EXPECT_TRUE(device.supportsCapture);
  EXPECT_TRUE(device.supportsPlayback);
  // The whole text is compared, so the order of the keys and the absence of other fields, such as
  // the IDs, are part of the check.
  EXPECT_EQ(
      toJson(device).dump(),
      R"({"name":"Unknown","modelName":"Unknown","videoIOSupport":3,"deviceInterface":"USB"})");
  info.deviceInterface = fourCharCode("thun");
  EXPECT_EQ(toJson(readDeckLinkDevice(info).device)["deviceInterface"], "Thunderbolt");
}

TEST(DeckLinkDeviceRecord, ADeviceThatCouldNotTellItsDuplexModeIsStillRead) {
  DeckLinkDeviceInfo info = record();
  // 0 counts as no answer and gives an empty optional, unlike an unknown code such as the 13 in
  // the next test, which throws.
  info.duplexMode = 0;
  EXPECT_EQ(readDeckLinkDevice(info).device.duplexMode, std::nullopt);
}

TEST(DeckLinkDeviceRecord, AnUnknownCodeIsAnArgumentErrorInterfaceFirst) {
  DeckLinkDeviceInfo info = record();
  // Both codes are wrong at once, so the message shows which is parsed first. Once the interface
  // is valid, the error of the duplex mode comes through.
  info.deviceInterface = 12;
  info.duplexMode = 13;
  try {
    readDeckLinkDevice(info);
    // Reached only if nothing was thrown; without it, the test would then pass with nothing
    // checked.
    FAIL();
  } catch (const core::ArgumentError& error) {
    EXPECT_STREQ(error.what(), "Unknown value for BMDDeviceInterface: 12");
  }
  info.deviceInterface = fourCharCode("pci ");
  try {
    readDeckLinkDevice(info);
    FAIL();
  } catch (const core::ArgumentError& error) {
    EXPECT_STREQ(error.what(), "Unknown value for BMDDuplexMode: 13");
  }
}

// AddressSanitizer checks that each block is freed once.
TEST(DeckLinkDeviceList, FreesEveryTextAndTheArrayReadOrNot) {
  // The array and its texts come from calloc because the list takes ownership of them all and
  // frees them when it is destroyed.
  auto* records = static_cast<DeckLinkDeviceInfo*>(std::calloc(2, sizeof(DeckLinkDeviceInfo)));
  records[0] = record();
  records[0].displayName = libraryText("One");
  records[0].modelName = libraryText("Model");
  records[0].serialPortDeviceName = libraryText("/dev/tty0");  // no serial port: never read
  records[1] = record();
  // The model and serial texts stay null here, so freeing also has to cope with a record that
  // holds only one text.
  records[1].displayName = libraryText("Two");
  const DeckLinkDeviceList list(records, 2);
  EXPECT_EQ(list.records().size(), 2u);

  // A count cannot make up for a missing array: null with 3 gives no records.
  EXPECT_TRUE(DeckLinkDeviceList(nullptr, 3).records().empty());
  // A negative count also gives no records, but the array still belongs to the list and has to be
  // freed. The temporary list lives until the end of the full expression, so its records can still
  // be examined.
  EXPECT_TRUE(DeckLinkDeviceList(
                  static_cast<DeckLinkDeviceInfo*>(std::calloc(1, sizeof(DeckLinkDeviceInfo))), -1)
                  .records()
                  .empty());
}

TEST(DeckLinkSdkVersion, IsUnpackedFromTheLowThirtyTwoBits) {
  // Each part is one byte, starting at the top of the low 32 bits: 0x0C, 0x04 and 0x01 give 12, 4
  // and 1. The 0x7F lies above those bits and must not change the result.
  EXPECT_EQ(unpackSdkVersion(0x7F'0C040100), (DeckLinkSdkVersion{12, 4, 1}));
  EXPECT_EQ(unpackSdkVersion(0x0E020300), (DeckLinkSdkVersion{14, 2, 3}));
}

TEST(DeckLinkStreamFormat, NamesTheFormatOfANewStream) {
  DeckLinkStreamState state;
  state.fieldDominance = static_cast<std::int32_t>(fourCharCode("uppr"));
  // 3 is 1 + 2 and sets the first two flags; the third is the 4 tested below.
  state.inputFlags = 3;
  state.pixelFormat = static_cast<std::int32_t>(fourCharCode("v210"));
  state.frameDuration = 1000;
  state.timeScale = 25000;
  state.displayMode = static_cast<std::int32_t>(fourCharCode("Hi50"));
  EXPECT_EQ(streamFormatText(state),
            "Updated Decklink Stream with new display mode:\n\tField Dominance: Upper Field "
            "First\n\tInput Flags: "
            "Dual Stream 3D, Enable Format Detection\n\tPixel Format: 10BitYUV\n\tFramerate: "
            "25000/1000\n\tDisplay "
            "Mode HD1080i50");
  EXPECT_EQ(frameRateOf(state), 25.0);
  state.frameDuration = 0;
  EXPECT_EQ(frameRateOf(state), 0.0);
  EXPECT_EQ(inputFlagsText(4), "Synchronize To Capture Group");
  EXPECT_EQ(inputFlagsText(0), "");
  // The other codes are still valid, so the display mode alone causes the throw.
  state.displayMode = 5;
  EXPECT_THROW(streamFormatText(state), core::ArgumentError);
}

}  // namespace
}  // namespace nrv::input
