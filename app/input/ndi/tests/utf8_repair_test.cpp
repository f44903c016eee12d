/*
 * Checks that repairUtf8 returns well-formed text unchanged and puts U+FFFD in place of each
 * ill-formed part, comparing whole strings.
 */
#include "input/ndi/utf8_repair.h"

#include <gtest/gtest.h>

namespace nrv::input {
namespace {

constexpr const char* kBad = "\xEF\xBF\xBD";  // U+FFFD

TEST(Utf8RepairTest, WellFormedTextIsKept) {
  // The literal is split before "ber" because b and e would be read as more hex digits.
  for (const char* text : {"", "plain", "Kamera \xC3\xBC" "ber", "\xE2\x82\xAC", "\xF0\x9F\x8E\xA5"}) {
    EXPECT_EQ(repairUtf8(text), text);
  }
}

TEST(Utf8RepairTest, EachIllFormedPartBecomesOneReplacement) {
  struct Case {
    const char* what;
    std::string input;
    std::string expected;
  };
  // A cut-off but valid start, E2 82, gives one replacement. ED A0 80 gives three, since A0 may
  // not follow ED and each byte then stands alone.
  const Case cases[] = {
      {"stray continuation", "a\x80z", std::string("a") + kBad + "z"},
      {"lead without continuation", "a\xC3z", std::string("a") + kBad + "z"},
      {"truncated three-byte at the end", "a\xE2\x82", std::string("a") + kBad},
      {"overlong slash", "\xC0\xAF", std::string(kBad) + kBad},
      {"overlong three-byte", "\xE0\x80\xAF", std::string(kBad) + kBad + kBad},
      {"surrogate", "\xED\xA0\x80", std::string(kBad) + kBad + kBad},
      {"above U+10FFFF", "\xF4\x90\x80\x80", std::string(kBad) + kBad + kBad + kBad},
      {"invalid byte", "\xFF", kBad},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(repairUtf8(c.input), c.expected) << c.what;
  }
}

}  // namespace
}  // namespace nrv::input
