/*
 * Checks the text of both timecode kinds and of none, including times before the epoch and the
 * ends of the 64-bit range.
 */
#include "core/state/timecode.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

namespace nrv::core {
namespace {

class TimecodeTest : public ::testing::Test {
 protected:
  // NDI times are printed in local time, so the zone is fixed to make the expected strings hold on
  // every machine.
  void SetUp() override {
    ::setenv("TZ", "UTC", 1);
    ::tzset();
  }
};

TEST_F(TimecodeTest, TextForms) {
  // 2023-11-14 13:05:09.042 UTC, in 100 ns units.
  const std::int64_t ndiUnits = (1'699'967'109LL * 1'000'000 + 42'000) * 10;
  const std::pair<std::optional<Timecode>, const char*> cases[] = {
      {std::nullopt, "--:--:--:---"},
      {DeckLinkTimecode{1, 2, 3, 4}, "01:02:03:04"},
      {DeckLinkTimecode{23, 59, 59, 29}, "23:59:59:29"},
      {NdiTimecode{ndiUnits}, "13:05:09.042"},
      {NdiTimecode{-10'000}, "23:59:59.999"},  // 1 ms before the epoch
  };
  for (const auto& [timecode, text] : cases) {
    EXPECT_EQ(timecodeText(timecode), text);
  }
}

TEST_F(TimecodeTest, ExtremeNdiCountsDoNotCrash) {
  // Either a time or the dashes will do here; only an empty text fails.
  EXPECT_FALSE(timecodeText(NdiTimecode{INT64_MAX}).empty());
  EXPECT_FALSE(timecodeText(NdiTimecode{INT64_MIN}).empty());
}

}  // namespace
}  // namespace nrv::core
