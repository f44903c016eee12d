/*
 * Checks the channel mapping and the result codes as plain values, with no library loaded and no
 * device. Tables of cases cover the limits: bad mappings with their exact messages, default
 * mappings for several widths, and codes just outside the known range.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "input/audio/audio_result.h"
#include "input/audio/channel_remap.h"

namespace nrv::input {
namespace {

struct BadMapping {
  int inputs;
  int outputs;
  std::vector<std::uint32_t> entries;
  std::string message;
};

TEST(ChannelRemap, IsCheckedWhenMade) {
  // Each row breaks one rule. With no outputs an empty list has the right length, so only the
  // count check can refuse it; index 2 is the first one past a stereo source.
  const std::vector<BadMapping> cases{
      {0, 2, {0, 0}, "Channel count must be greater than 0"},
      {2, 0, {}, "Channel count must be greater than 0"},
      {2, 2, {0}, "Channel Remapping List length doesn't match output channel count."},
      {2, 2, {0, 1, 0}, "Channel Remapping List length doesn't match output channel count."},
      {2, 2, {0, 2}, "Invalid channel index in remapping list."},
  };
  for (const BadMapping& bad : cases) {
    try {
      ChannelRemap(bad.inputs, bad.outputs, bad.entries);
      // Reached only when the constructor did not throw.
      ADD_FAILURE() << "accepted " << bad.inputs << " to " << bad.outputs;
    } catch (const std::invalid_argument& error) {
      EXPECT_EQ(error.what(), bad.message);
    }
  }
}

TEST(ChannelRemap, TheDefaultFeedsEachOutputFromItsInputModuloTheInputCount) {
  struct Case {
    int inputs;
    int outputs;
    std::vector<std::uint32_t> entries;
  };
  // Six inputs to two outputs leave four unused, one input feeds both outputs, and three inputs to
  // eight outputs wrap round and stop partway.
  for (const Case& c : {Case{2, 2, {0, 1}}, Case{2, 4, {0, 1, 0, 1}}, Case{6, 2, {0, 1}},
                        Case{1, 2, {0, 0}}, Case{3, 8, {0, 1, 2, 0, 1, 2, 0, 1}}}) {
    const ChannelRemap mapping = ChannelRemap::defaultFor(c.inputs, c.outputs);
    EXPECT_EQ(mapping.entries(), c.entries) << c.inputs << " to " << c.outputs;
    const ::ChannelRemap native = mapping.native();
    EXPECT_EQ(native.inputChannels, static_cast<std::uint32_t>(c.inputs));
    EXPECT_EQ(native.outputChannels, static_cast<std::uint32_t>(c.outputs));
    // The same address, not just equal values: the native form borrows the mapping's array.
    EXPECT_EQ(native.map, mapping.entries().data());
  }
  EXPECT_THROW(ChannelRemap::defaultFor(0, 2), std::invalid_argument);
}

TEST(AudioResult, ParsesStrictlyWithItsMessagesAndTextForm) {
  EXPECT_EQ(parseAudioResult(0), la_ok);
  EXPECT_EQ(parseAudioResult(10), la_buffer_overrun);
  EXPECT_EQ(audioResultMessage(la_ok), "OK");
  EXPECT_EQ(audioResultMessage(la_buffer_overrun),
            "The Audio Buffer is full and cannot accept more data");
  EXPECT_EQ(toString(la_invalid_sample_rate), "nrv_audio_result_e.la_invalid_sample_rate");
  // The known codes run from 0 to 10, so -1 and 11 are the nearest unknown ones on either side.
  for (std::int64_t code : {-1, 11, 1 << 20}) {
    try {
      parseAudioResult(code);
      ADD_FAILURE() << code;
    } catch (const std::invalid_argument& error) {
      EXPECT_EQ(error.what(), "Unknown value for nrv_audio_result_e: " + std::to_string(code));
    }
  }
}

}  // namespace
}  // namespace nrv::input
