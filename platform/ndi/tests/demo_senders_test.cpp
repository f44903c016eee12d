// The run command's network: a program that never touches the control API finds the demo
// senders once it has initialised the runtime. Its own program, so no other test has touched
// the control API before.
#include <gtest/gtest.h>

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
  NDIlib_find_destroy(finder);
  NDIlib_destroy();
}

}  // namespace
