/*
 * Checks the text that formatMessage returns for numbers, strings, numbered and plain
 * placeholders.
 */
#include "nrv_native_log/log_format.h"

#include <gtest/gtest.h>

namespace nrv::native {
namespace {

TEST(FormatMessage, FillsEachPlaceholderWithItsArgument) {
  EXPECT_EQ(formatMessage("Sample rate {} Hz", 48000.0), "Sample rate 48000 Hz");
  EXPECT_EQ(formatMessage("Sample rate {0} Hz", 44100.5), "Sample rate 44100.5 Hz");
  EXPECT_EQ(formatMessage("{} of {}", 3, std::string("four")), "3 of four");
  EXPECT_EQ(formatMessage("{1} before {0}", "a", "b"), "b before a");
  EXPECT_EQ(formatMessage("device {} failed", -9996), "device -9996 failed");
  // With no argument left, or no number between the braces, the placeholder stays visible instead
  // of vanishing or failing.
  EXPECT_EQ(formatMessage("no argument {}"), "no argument {}");
  EXPECT_EQ(formatMessage("brace {x} stays", 1), "brace {x} stays");
  EXPECT_EQ(formatMessage("{}", 0.1), "0.1");
}

}  // namespace
}  // namespace nrv::native
