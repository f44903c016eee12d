/*
 * Runs escapeInvalidUtf8 over a table of byte strings and compares the results: well-formed UTF-8
 * must come back unchanged, while a byte that belongs to no valid sequence must become a
 * backslash, an x and two upper-case hex digits.
 */
#include "core/log/escaped_bytes.h"

#include <gtest/gtest.h>

namespace nrv::core {
namespace {

TEST(EscapedBytesTest, KeepsValidUtf8AndEscapesEveryOtherByte) {
  struct Case {
    std::string bytes;
    std::string expected;
  };
  // A bad sequence is escaped byte by byte, so the three bytes of the surrogate give three
  // escapes. The NUL case passes its length because a plain literal would end at the NUL.
  const Case cases[] = {
      {"plain text", "plain text"},
      {"caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x8E\xA5", "caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x8E\xA5"},
      {"last read: '\x9B'", "last read: '\\x9B'"},
      {"\xE9t\xE9", "\\xE9t\\xE9"},                      // Latin-1
      {"\xC0\xAF", "\\xC0\\xAF"},                        // overlong "/"
      {"\xED\xA0\x80", "\\xED\\xA0\\x80"},               // a surrogate
      {"\xF4\x90\x80\x80", "\\xF4\\x90\\x80\\x80"},      // past U+10FFFF
      {"\xE2\x82", "\\xE2\\x82"},                        // cut short at the end
      {std::string("a\0b", 3), std::string("a\0b", 3)},  // NUL is valid UTF-8
  };
  for (const Case& c : cases) {
    EXPECT_EQ(escapeInvalidUtf8(c.bytes), c.expected) << c.expected;
  }
}

}  // namespace
}  // namespace nrv::core
