/*
 * Checks how version texts become ranks and how answer bodies are sorted, without a network or an
 * event loop. The rank tests compare exact numbers, then the order against this application's
 * version. The answer test compares the chosen alternative together with its text, except for
 * garbage, where only the kind counts because the wording is the JSON library's.
 */
#include "core/update/version_rank.h"

#include <gtest/gtest.h>

#include <string>

#include "core/update/version_answer.h"

namespace nrv::core {
namespace {

TEST(VersionRank, RanksMajorMinorAndPatchIgnoringWhatSurroundsThem) {
  struct Case {
    const char* text;
    std::int64_t rank;
  };
  // "2.1000" gives 2 * 1,000,000 + 1,000 * 1,000 = 3,000,000, the same rank as 3.0.0. In "2.1.x"
  // no digit follows the second dot, so the patch stays 0.
  const Case cases[] = {
      {"2.1.1-beta", 2'001'001},
      {"2.1.1", 2'001'001},
      {"2.1", 2'001'000},
      {"v2.2", 2'002'000},
      {"3.0.0-rc1", 3'000'000},
      {"2.1000", 3'000'000},  // a field of 1,000 or more carries into the next
      {"release 10.20.30 (final)", 10'020'030},
      {"2.1.x", 2'001'000},
      {"2", -1},
      {"", -1},
      {"beta", -1},
      {".1.2", 1'002'000},   // a leading dot is one of the non-digits
      {"1234567890.0", -1},  // too long to rank: never newer
      {"2.1.9999999999", -1},
      {"2.1.1\nbeta", -1},  // the rest holds no line break
      {"\nv2.1", 2'001'000},
  };
  for (const Case& c : cases) EXPECT_EQ(versionRank(c.text), c.rank) << c.text;
}

// The long run stands once behind the numbers and once before them, so both scans over ignored
// text are covered.
TEST(VersionRank, AVeryLongTextIsRankedWithoutExhaustingTheStack) {
  EXPECT_EQ(versionRank("1.2" + std::string(1 << 20, 'x')), 1'002'000);
  EXPECT_EQ(versionRank(std::string(1 << 20, 'v') + "3.4.5"), 3'004'005);
}

TEST(VersionRank, OnlyHigherVersionsAreNewerThanThisOne) {
  const std::int64_t ours = versionRank("2.1.1-beta");
  for (const char* newer : {"2.1.2", "v2.2", "3.0.0-rc1"})
    EXPECT_LT(ours, versionRank(newer)) << newer;
  // An equal version belongs here too, hence GE; "nonsense" ranks -1, below every real version.
  for (const char* older : {"2.1.1", "2.1.0", "2.0.9", "1.99.99", "nonsense"}) {
    EXPECT_GE(ours, versionRank(older)) << older;
  }
}

TEST(VersionAnswer, SortsBodiesIntoVersionsOtherJsonAndGarbage) {
  EXPECT_EQ(parseVersionAnswer(R"({"version":"2.2.0","date":"2026-05-01","x":1})"),
            VersionAnswer(LatestVersion{"2.2.0", "2026-05-01"}));
  struct Case {
    const char* body;
    const char* json;  // the NotAVersion text; null: not JSON at all
  };
  // Objects come back with sorted keys, since nlohmann::json keeps them in an ordered map:
  // "version" goes in first, "date" comes out first.
  const Case cases[] = {
      {R"({"version":"2.2.0"})", R"({"version":"2.2.0"})"},
      {R"({"version":2.2,"date":"d"})", R"({"date":"d","version":2.2})"},
      {R"(["2.2.0","d"])", R"(["2.2.0","d"])"},
      {"null", "null"},
      {"", nullptr},
      {"<html>", nullptr},
      {R"({"version":"2.2.0",)", nullptr},
  };
  for (const Case& c : cases) {
    const VersionAnswer answer = parseVersionAnswer(c.body);
    if (c.json == nullptr) {
      EXPECT_TRUE(std::holds_alternative<NotJson>(answer)) << c.body;
    } else {
      EXPECT_EQ(answer, VersionAnswer(NotAVersion{c.json})) << c.body;
    }
  }
}

}  // namespace
}  // namespace nrv::core
