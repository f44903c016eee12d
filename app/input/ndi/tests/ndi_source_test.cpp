/*
 * Checks how a source record from the runtime becomes an NdiSource that owns its texts and hands
 * them back for connecting. Two views are kept apart: name() and url() give text fit for display,
 * while connectionRecord() gives what the sender announced, whether null or ill-formed. Equality
 * goes by the announced values.
 */
#include "input/ndi/ndi_source.h"

#include <gtest/gtest.h>

#include <string>

namespace nrv::input {
namespace {

TEST(NdiSourceTest, TextsAreCopiedOutOfTheRecord) {
  std::string name = "STUDIO (Cam 1)";
  std::string url = "10.0.0.5:5961";
  const NdiSource source = NdiSource::fromRecord({name.c_str(), url.c_str()});
  // Overwritten in place, at the same length, so a source that had kept the pointers would now
  // read '#' characters.
  name.assign(name.size(), '#');
  url.assign(url.size(), '#');
  EXPECT_EQ(source.name(), "STUDIO (Cam 1)");
  EXPECT_EQ(source.url(), "10.0.0.5:5961");
  EXPECT_EQ(source.ip(), "10.0.0.5:5961");
}

TEST(NdiSourceTest, MissingTextsReadAsUnknownButConnectAsMissing) {
  const NdiSource source = NdiSource::fromRecord({"CAM", nullptr});
  EXPECT_EQ(source.url(), "Unknown");
  EXPECT_EQ(source.ip(), "Unknown");
  const NDIlib_source_t record = source.connectionRecord();
  EXPECT_STREQ(record.name, "CAM");
  EXPECT_EQ(record.urlAddress, nullptr);
  EXPECT_EQ(NdiSource::fromRecord({nullptr, nullptr}).name(), "Unknown");
}

TEST(NdiSourceTest, IllFormedNameIsShownRepairedAndConnectedAsSent) {
  const NdiSource source = NdiSource::fromRecord({"CAM \xC3\x28", "1.2.3.4:5"});
  EXPECT_EQ(source.name(), "CAM \xEF\xBF\xBD(");
  EXPECT_STREQ(source.connectionRecord().name, "CAM \xC3\x28");
}

TEST(NdiSourceTest, EqualByValue) {
  EXPECT_EQ(NdiSource::fromRecord({"A", "1:1"}), NdiSource::fromRecord({"A", "1:1"}));
  EXPECT_NE(NdiSource::fromRecord({"A", "1:1"}), NdiSource::fromRecord({"A", "1:2"}));
  // Both show the url "Unknown", yet one was missing and the other was sent as that text, so they
  // differ.
  EXPECT_NE(NdiSource::fromRecord({"A", nullptr}), NdiSource::fromRecord({"A", "Unknown"}));
}

}  // namespace
}  // namespace nrv::input
