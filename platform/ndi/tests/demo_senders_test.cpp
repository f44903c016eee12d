// The run command's network: a program that never touches the control API finds the demo
// senders once it has initialised the runtime. Its own program, so no other test has touched
// the control API before.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "ndi_runtime.h"
#include "ndi_sim_control.h"

namespace {

TEST(DemoSendersTest, AppearWithTheFirstInitialize) {
  ASSERT_TRUE(NDIlib_initialize());
  NDIlib_find_settings_t settings{};
  NDIlib_find_instance_t finder = NDIlib_find_create2(&settings);
  ASSERT_TRUE(NDIlib_find_wait_for_sources(finder, 1000));
  uint32_t count = 0;
  const NDIlib_source_t* sources = NDIlib_find_get_current_sources(finder, &count);
  std::set<std::string> urls;
  for (uint32_t i = 0; i < count; ++i) {
    urls.insert(sources[i].urlAddress);
  }
  EXPECT_EQ(count, 8U);
  EXPECT_EQ(urls.size(), 8U) << "each demo sender has its own address";

  // Each carries a -20 dBFS 1 kHz tone in 48 kHz stereo and a metadata document once a second.
  NDIlib_recv_settings_t receiving{};
  NDIlib_recv_instance_t receiver = NDIlib_recv_create_v3(&receiving);
  NDIlib_recv_connect(receiver, &sources[0]);
  NDIlib_audio_frame_v2_t audio{};
  ASSERT_EQ(NDIlib_recv_capture_v2(receiver, nullptr, &audio, nullptr, 1000),
            NDIlib_frame_type_audio);
  EXPECT_EQ(audio.sampleRate, 48000);
  EXPECT_EQ(audio.channelCount, 2);
  float peak = 0;
  for (int i = 0; i < audio.samplesPerChannel; ++i) peak = std::max(peak, std::fabs(audio.data[i]));
  EXPECT_NEAR(peak, 0.1f, 0.005f);
  NDIlib_recv_free_audio_v2(receiver, &audio);
  NDIlib_metadata_frame_t metadata{};
  ASSERT_EQ(NDIlib_recv_capture_v3(receiver, nullptr, nullptr, &metadata, 1500),
            NDIlib_frame_type_metadata);
  const std::string text(metadata.data, static_cast<std::size_t>(metadata.length));
  EXPECT_EQ(text.rfind("<ndi_sim_source ", 0), 0U) << text;
  EXPECT_NE(text.find("/>"), std::string::npos) << "nested elements with attributes";
  NDIlib_recv_free_metadata(receiver, &metadata);
  NDIlib_recv_destroy(receiver);

  NDIlib_find_destroy(finder);
  NDIlib_destroy();
}

}  // namespace
