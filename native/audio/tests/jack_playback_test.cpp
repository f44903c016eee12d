// The real library on a device that keeps real time: PortAudio's JACK host API over a JACK
// dummy server, with a JACK client of the test's own recording what the library plays.

#include <gtest/gtest.h>
#include <jack/jack.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "audio_library_log.h"
#include "jack_dummy_server.h"
#include "jack_recorder.h"
#include "norvantapro_audio_v2.h"

namespace nrv::audio_test {
namespace {

using Clock = std::chrono::steady_clock;
constexpr const char* kJackHostApi = "JACK Audio Connection Kit";
constexpr double kRate = 48000.0;

// Frame n of the test signal: a ramp on the left that never repeats within the test and is
// never zero, its negative on the right.
float rampAt(std::size_t n) { return static_cast<float>(n + 1) / 1048576.0f; }

class JackPlayback : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(server_.running()) << server_.error();
    ASSERT_EQ(initialize(), la_ok);
    drainLog();
  }
  void TearDown() override {
    stop_audio_stream();
    destroy();
    drainLog();
  }

  // The JACK device as the library lists it.
  AudioOutDevice jackDevice() {
    AudioOutDeviceList* list = enumerate_audio_out_devices();
    AudioOutDevice found{};
    found.index = -1;
    if (list == nullptr) return found;
    for (std::uint32_t i = 0; i < list->deviceCount; ++i) {
      const AudioOutDevice& d = list->devices[i];
      if (std::string(d.hostApiName) == kJackHostApi)
        found = {d.index, 0, nullptr, nullptr, d.maxOutputChannels, 0};
    }
    hostApis_.assign(list->hostApiNames, list->hostApiNames + list->hostApiNameCount);
    free_audio_out_devices(list);
    return found;
  }

  JackDummyServer server_;
  std::vector<std::string> hostApis_;
};

TEST_F(JackPlayback, TheJackSystemDeviceIsListedAndIsTheDefault) {
  const AudioOutDevice device = jackDevice();
  ASSERT_GE(device.index, 0);
  EXPECT_EQ(device.maxOutputChannels, 2);
  EXPECT_NE(std::find(hostApis_.begin(), hostApis_.end(), kJackHostApi), hostApis_.end());
  AudioOutDevice* fallback = get_default_audio_out_device();
  ASSERT_NE(fallback, nullptr);
  EXPECT_STREQ(fallback->name, "system");
  EXPECT_STREQ(fallback->hostApiName, kJackHostApi);
  free_audio_out_device(fallback);
}

TEST_F(JackPlayback, QueuedSamplesComeOutInOrderAtLevelAndInRealTime) {
  const AudioOutDevice device = jackDevice();
  ASSERT_GE(device.index, 0);
  ASSERT_EQ(set_audio_device(device.index, kRate, 2), la_ok);
  ASSERT_EQ(start_audio_stream(), la_ok);

  JackRecorder recorder(40 * 48000);
  ASSERT_TRUE(recorder.open());
  const std::vector<std::string> outputs = recorder.portsOf("PortAudio");
  ASSERT_TRUE(recorder.connectFrom(outputs)) << "PortAudio's output ports: " << outputs.size();
  ASSERT_TRUE(recorder.waitUntilConnected(std::chrono::seconds(10)));

  // 1.5 s of signal, queued in blocks as the buffer has room (it holds one second).
  constexpr std::size_t kTotal = 72000;
  constexpr std::size_t kBlock = 960;
  const std::uint32_t map[2] = {0, 1};
  std::vector<float> block(kBlock * 2);
  std::size_t queued = 0;
  std::size_t overruns = 0;
  // Generous: a loaded machine may starve the server's cycles for a while.
  const auto giveUp = Clock::now() + std::chrono::seconds(30);
  while (queued < kTotal && Clock::now() < giveUp) {
    for (std::size_t f = 0; f < kBlock; ++f) {
      block[f * 2] = rampAt(queued + f);
      block[f * 2 + 1] = -rampAt(queued + f);
    }
    const int result = add_audio_buffer_to_queue(block.data(), kBlock, 1, kRate, {2, 2, map});
    if (result == la_ok) {
      queued += kBlock;
    } else {
      ASSERT_EQ(result, la_buffer_overrun);
      ++overruns;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  }
  ASSERT_EQ(queued, kTotal);
  EXPECT_GT(overruns, 0u) << "the device drains at its own pace, so a full buffer refuses";
  // A callback plays only whole requests, so silence follows, as a live source's next frames
  // would, to carry the last partial cycle out.
  const std::vector<float> silence(4096 * 2, 0.0f);
  while (add_audio_buffer_to_queue(silence.data(), 4096, 1, kRate, {2, 2, map}) != la_ok &&
         Clock::now() < giveUp) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }

  // Wait until the last queued frame has been heard, plus a cycle.
  while (Clock::now() < giveUp) {
    const std::size_t n = recorder.recorded();
    const auto& left = recorder.left();
    bool heardLast = false;
    for (std::size_t i = 0; i < n; ++i) heardLast = heardLast || left[i] == rampAt(kTotal - 1);
    if (heardLast) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  ASSERT_EQ(stop_audio_stream(), la_ok);

  const std::size_t recorded = recorder.recorded();
  const auto& left = recorder.left();
  const auto& right = recorder.right();
  std::size_t start = 0;
  while (start < recorded && left[start] == 0.0f) ++start;
  ASSERT_LE(start + kTotal, recorded) << "recorded " << recorded << " frames, sound from " << start;
  std::size_t wrong = 0;
  for (std::size_t f = 0; f < kTotal; ++f) {
    if (left[start + f] != rampAt(f) || right[start + f] != -rampAt(f)) {
      if (wrong++ == 0) ADD_FAILURE() << "first wrong frame " << f << ": " << left[start + f];
    }
  }
  EXPECT_EQ(wrong, 0u) << recorder.xruns() << " late cycles";

  // 72,000 frames at 48 kHz take 1.5 s on a paced device; an unpaced one plays them in a few
  // milliseconds. How long they take on a loaded machine is not this test's business: the
  // bound only tells the two apart.
  const double seconds =
      std::chrono::duration<double>(recorder.lastSound() - recorder.firstSound()).count();
  EXPECT_GT(seconds, 0.5);
}

}  // namespace
}  // namespace nrv::audio_test
