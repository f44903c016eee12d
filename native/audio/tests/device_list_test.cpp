/*
 * Checks device listing, the default device lookup and the order of library calls, all on the fake
 * PortAudio. The fixture's SetUp has already initialised the library and emptied its log, so tests
 * about start-up first call destroy(). Each test makes its library calls, then compares the
 * results, and often the exact log lines, with what its fake machine implies. drainLog() empties
 * the log, so a later comparison sees just the lines written since the previous drain.
 */
#include <string>
#include <vector>

#include "audio_on_fake.h"

namespace nrv::audio_test {
namespace {

using Level = nrv_com_log_level_e;

// Holds strings rather than pointers, so rows compare by content and do not depend on the list
// they were read from.
struct DeviceRow {
  int index;
  std::string name;
  std::string hostApi;
  int channels;
  bool operator==(const DeviceRow&) const = default;
};

std::vector<DeviceRow> rowsOf(const AudioOutDeviceList& list) {
  std::vector<DeviceRow> rows;
  for (std::uint32_t i = 0; i < list.deviceCount; ++i) {
    const AudioOutDevice& d = list.devices[i];
    rows.push_back({d.index, d.name, d.hostApiName, d.maxOutputChannels});
  }
  return rows;
}

// The two pointers select vector's range constructor, since a pointer to pointers cannot become a
// string. A count of 0 gives an empty vector.
std::vector<std::string> hostApisOf(const AudioOutDeviceList& list) {
  return {list.hostApiNames, list.hostApiNames + list.hostApiNameCount};
}

class DeviceList : public AudioOnFake {
 protected:
  // An input-only microphone first (left out, so the indices have a gap), then output devices
  // on two host APIs listed in an order that is not that of their names.
  fake_pa::FakeSystem machine() override {
    fake_pa::FakeSystem system;
    system.hostApis = {"OSS", "JACK Audio Connection Kit", "ALSA"};
    system.devices = {
        {.name = "USB Microphone", .hostApi = 2, .maxOutputChannels = 0, .maxInputChannels = 1},
        {.name = "/dev/dsp", .hostApi = 0, .maxOutputChannels = 16},
        {.name = "system", .hostApi = 1, .maxOutputChannels = 2},
        {.name = "default", .hostApi = 0, .maxOutputChannels = 2},
    };
    // Indices count the microphone too, so 2 is "system".
    system.defaultOutput = 2;
    return system;
  }
};

TEST_F(DeviceList, ListsOutputDevicesInIndexOrderWithTheirHostApisSortedOnce) {
  AudioOutDeviceList* list = enumerate_audio_out_devices();
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(rowsOf(*list), (std::vector<DeviceRow>{{1, "/dev/dsp", "OSS", 16},
                                                   {2, "system", "JACK Audio Connection Kit", 2},
                                                   {3, "default", "OSS", 2}}));
  // OSS serves devices 1 and 3 but appears once. ALSA is absent because its one device is the
  // input-only microphone.
  EXPECT_EQ(hostApisOf(*list), (std::vector<std::string>{"JACK Audio Connection Kit", "OSS"}));
  free_audio_out_devices(list);
  EXPECT_TRUE(drainLog().empty()) << "a successful listing logs nothing";
}

TEST_F(DeviceList, TheDefaultDeviceIsACopyOfItsOwn) {
  AudioOutDevice* device = get_default_audio_out_device();
  ASSERT_NE(device, nullptr);
  EXPECT_EQ(
      (DeviceRow{device->index, device->name, device->hostApiName, device->maxOutputChannels}),
      (DeviceRow{2, "system", "JACK Audio Connection Kit", 2}));
  free_audio_out_device(device);
}

// An empty FakeSystem still names the ALSA host API but has no devices and paNoDevice as its
// default. The library must still initialise on it, or SetUp fails.
class NoSoundCard : public AudioOnFake {
 protected:
  fake_pa::FakeSystem machine() override { return {}; }
};

TEST_F(NoSoundCard, TheListIsEmptyAndThereIsNoDefaultDevice) {
  AudioOutDeviceList* list = enumerate_audio_out_devices();
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->deviceCount, 0u);
  // The fake does offer "ALSA" here, so a count of 0 shows that host APIs without a listed device
  // are left out.
  EXPECT_EQ(list->hostApiNameCount, 0u);
  free_audio_out_devices(list);

  EXPECT_EQ(get_default_audio_out_device(), nullptr);
  // The log is read after both calls, so the single line also shows that listing an empty machine
  // is not worth a warning.
  EXPECT_EQ(drainLog(),
            (std::vector<LogLine>{{Level::warning, "There is no default audio output device"}}));
}

TEST_F(AudioOnFake, EveryOperationRefusesBeforeInitialize) {
  ASSERT_EQ(destroy(), la_ok);
  drainLog();
  const float sample[2] = {};
  const std::uint32_t map[2] = {0, 1};
  EXPECT_EQ(enumerate_audio_out_devices(), nullptr);
  EXPECT_EQ(get_default_audio_out_device(), nullptr);
  EXPECT_EQ(set_audio_device(1, 48000.0, 2), la_not_initialized);
  EXPECT_EQ(start_audio_stream(), la_not_initialized);
  EXPECT_EQ(stop_audio_stream(), la_not_initialized);
  EXPECT_EQ(add_audio_buffer_to_queue(sample, 1, 1, 48000.0, {2, 2, map}), la_not_initialized);
  const std::vector<LogLine> lines = drainLog();
  // Six calls, one error line each: a refusal is logged exactly once, also where the caller just
  // gets nullptr.
  ASSERT_EQ(lines.size(), 6u);
  for (const LogLine& line : lines) {
    EXPECT_EQ(line, (LogLine{Level::error, "The audio library is not initialized"}));
  }
}

TEST_F(AudioOnFake, InitializeTwiceStartsPortAudioOnce) {
  EXPECT_EQ(initialize(), la_ok);
  // SetUp's reset set the counter to 0 and its initialize() made it 1, so the second call must not
  // have reached Pa_Initialize.
  EXPECT_EQ(fake_pa::initializeCalls(), 1);
  EXPECT_EQ(drainLog(),
            (std::vector<LogLine>{{Level::warning, "The audio library is already initialized"}}));
}

TEST_F(AudioOnFake, InitializeLogsThePortAudioVersion) {
  // SetUp drained the lines of its own start-up, so the library is taken down and started again.
  // The exact comparison below also requires that this destroy() logs nothing.
  ASSERT_EQ(destroy(), la_ok);
  ASSERT_EQ(initialize(), la_ok);
  EXPECT_EQ(drainLog(),
            (std::vector<LogLine>{{Level::info, "PortAudio version: fake PortAudio for tests"},
                                  {Level::info, "PortAudio initialized"}}));
}

TEST_F(AudioOnFake, DestroyTwiceWarnsTheSecondTime) {
  EXPECT_EQ(destroy(), la_ok);
  EXPECT_TRUE(drainLog().empty());
  EXPECT_EQ(destroy(), la_ok);
  EXPECT_EQ(drainLog(),
            (std::vector<LogLine>{{Level::warning, "The audio library is already terminated"}}));
  EXPECT_FALSE(fake_pa::initialized());
}

TEST_F(AudioOnFake, DestroyOfAnUninitialisedPortAudioFailsAndALaterInitializeTriesAgain) {
  ASSERT_EQ(destroy(), la_ok);
  fake_pa::reset(twoCardsAndJack());
  drainLog();
  // The library's state says terminated, so the first destroy is only a warning; a failed
  // start-up then leaves PortAudio down, and destroy meets PortAudio's "not initialized".
  fake_pa::setFailures({.initialize = paInsufficientMemory});
  EXPECT_EQ(initialize(), la_initialization_failed);
  EXPECT_EQ(drainLog(), (std::vector<LogLine>{{Level::fatal, "PortAudio initialization failed"}}));
  // The failed Pa_Initialize left the fake's count at 0, so Pa_Terminate answers paNotInitialized.
  EXPECT_EQ(destroy(), la_termination_failed);
  EXPECT_EQ(drainLog(), (std::vector<LogLine>{{Level::error, "PortAudio termination failed"}}));

  // With the failure lifted, initialize() must work again: neither the failed start nor the failed
  // termination may leave the library stuck.
  fake_pa::setFailures({});
  EXPECT_EQ(initialize(), la_ok);
  EXPECT_TRUE(fake_pa::initialized());
}

}  // namespace
}  // namespace nrv::audio_test
