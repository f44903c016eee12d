/*
 * Checks how stills are named, which folder a still is saved in, and how the files of a folder are
 * listed, loaded and updated. The name tests call plain functions on a time or a string, while the
 * StillsRoot tests work on a real directory that each test gets fresh. Stills written by saveStill
 * are read back through loadStillFolder or loadStillFile, so writing and reading are checked
 * against each other. The expected names hold only because the time zone is fixed before the first
 * test runs.
 */
#include "imaging/stills/still_folders.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <fstream>

#include "imaging/stills/still_file.h"
#include "imaging/stills/still_names.h"
#include "imaging/stills/still_store.h"
#include "imaging/stills/tests/still_fixture.h"

namespace nrv::imaging {
namespace {

namespace fs = std::filesystem;
using std::chrono::seconds;
using std::chrono::system_clock;

// The names follow the local calendar; these tests fix it to UTC.
class UtcClock : public ::testing::Environment {
 public:
  void SetUp() override {
    setenv("TZ", "UTC", 1);
    // Makes the C library take up the TZ just set; a local time conversion may otherwise go on
    // using the zone it read earlier.
    tzset();
  }
};
// gtest owns and deletes the environment, so the bare new does not leak. The variable exists so
// that the registration runs during static initialisation, ahead of the tests.
const auto* const utc = ::testing::AddGlobalTestEnvironment(new UtcClock);

// Builds a time point from calendar fields read as UTC. tm counts years from 1900 and months from
// 0, so 2 January 2027 is stored as 127, 0, 2. timegm ignores TZ, so the expected times do not
// depend on the zone the names are formatted in.
system_clock::time_point utcTime(int year, int month, int day, int hour, int minute, int second) {
  std::tm calendar{};
  calendar.tm_year = year - 1900;
  calendar.tm_mon = month - 1;
  calendar.tm_mday = day;
  calendar.tm_hour = hour;
  calendar.tm_min = minute;
  calendar.tm_sec = second;
  return system_clock::from_time_t(timegm(&calendar));
}

TEST(StillNames, StampsAreTheLocalDateAndTimeWithLeadingZeros) {
  // The 999 ms of the second case must be cut off, as rounding up would give 20270101_000000. The
  // third case lies one second before the epoch, so a negative time has to format as well.
  const struct {
    system_clock::time_point time;
    const char* date;
    const char* dateTime;
  } cases[] = {
      {utcTime(2027, 1, 2, 3, 4, 5), "20270102", "20270102_030405"},
      {utcTime(2026, 12, 31, 23, 59, 59) + std::chrono::milliseconds(999), "20261231",
       "20261231_235959"},
      {utcTime(1970, 1, 1, 0, 0, 0) - std::chrono::seconds(1), "19691231", "19691231_235959"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(formatDateStamp(c.time), c.date);
    EXPECT_EQ(formatDateTimeStamp(c.time), c.dateTime);
  }
  EXPECT_EQ(stillFileName(utcTime(2027, 1, 2, 3, 4, 5)), "20270102_030405.nrvstill.gz");
  EXPECT_EQ(stillFileName(utcTime(2027, 1, 2, 3, 4, 5), 2), "20270102_030405_2.nrvstill.gz");
}

TEST(StillNames, SevenToNineDigitsMakeADatedFolder) {
  // Digits are counted, not read as a date: 1234567 passes although it is no calendar day.
  for (const char* dated : {"1234567", "20270101", "123456789"})
    EXPECT_TRUE(isDatedFolderName(dated)) << dated;
  // Six and ten digits lie just outside the range, and the trailing space shows that the whole
  // name must be digits.
  for (const char* named : {"123456", "1234567890", "2027-01-01", "20270101 ", "Grade", ""}) {
    EXPECT_FALSE(isDatedFolderName(named)) << named;
  }
}

// Gives each test an empty root inside a temporary directory of its own. root_ is built from dir_,
// so it must stay declared after it. The root sits one level down so that a name like "../outside"
// would land where a test can look for it.
class StillsRoot : public ::testing::Test {
 protected:
  QTemporaryDir dir_;
  fs::path root_{fs::path(dir_.path().toStdString()) / "stills"};
  void SetUp() override { fs::create_directories(root_); }
};

TEST_F(StillsRoot, FolderNamesThatCouldReachOutsideTheRootAreRefused) {
  for (const char* name :
       {"", "a/b", "a\\b", "..", ".", ".hidden", "/tmp/x", "../outside", "tab\there"}) {
    const FolderCreation creation = createStillsFolder(root_, name);
    EXPECT_EQ(creation.outcome, FolderCreation::Outcome::refused) << name;
    EXPECT_FALSE(creation.message.empty()) << name;
  }
  // A refusal must leave the disk as it was, both in the root and beside it, where "../outside"
  // would resolve.
  EXPECT_TRUE(fs::is_empty(root_));
  EXPECT_FALSE(fs::exists(root_.parent_path() / "outside"));
}

TEST_F(StillsRoot, ANewFolderIsMadeOnceAndASecondTimeSaysItExists) {
  for (const char* name : {"Grade 1", "20270101", "Überblick"}) {
    const FolderCreation created = createStillsFolder(root_, name);
    EXPECT_EQ(created.outcome, FolderCreation::Outcome::created) << name;
    EXPECT_EQ(created.path, root_ / name);
    EXPECT_TRUE(fs::is_directory(root_ / name));
    const FolderCreation again = createStillsFolder(root_, name);
    EXPECT_EQ(again.outcome, FolderCreation::Outcome::exists) << name;
    EXPECT_EQ(again.message, "Directory already exists");
  }
  // A regular file takes the name just as a folder does. In the next check the parent is missing,
  // and it is not made along the way: the call fails.
  std::ofstream(root_ / "a file");
  EXPECT_EQ(createStillsFolder(root_, "a file").outcome, FolderCreation::Outcome::exists);
  EXPECT_EQ(createStillsFolder(root_ / "gone", "x").outcome, FolderCreation::Outcome::failed);
}

TEST_F(StillsRoot, OnlyDirectSubfoldersAreListedAndOnlyRegularFilesAreStills) {
  fs::create_directories(root_ / "named" / "deeper");
  fs::create_directories(root_ / "20270101");
  std::ofstream(root_ / "stray file");
  std::vector<fs::path> folders = listStillsFolders(root_);
  // Directory iteration has no set order, so the list is sorted before it is compared.
  std::sort(folders.begin(), folders.end());
  EXPECT_EQ(folders, (std::vector<fs::path>{root_ / "20270101", root_ / "named"}));

  std::ofstream(root_ / "named" / "any name");
  std::ofstream(root_ / "named" / ".nrv-write-abc123");  // a write under way
  // The listed file has no still extension: the listing does not judge a file by it, and loading
  // decides whether it is a still.
  EXPECT_EQ(listStillFiles(root_ / "named"), std::vector<fs::path>{root_ / "named" / "any name"});
}

TEST_F(StillsRoot, AStillGoesToItsDatedFolderUnlessANamedOneIsSelected) {
  const system_clock::time_point takenAt = utcTime(2027, 1, 2, 3, 4, 5);
  EXPECT_EQ(saveFolderFor(root_, std::nullopt, takenAt), root_ / "20270102");
  // A selected dated folder does not hold the still: with 20261231 selected it goes to 20270102,
  // the day it was taken.
  EXPECT_EQ(saveFolderFor(root_, "20261231", takenAt), root_ / "20270102");
  EXPECT_EQ(saveFolderFor(root_, "Grade", takenAt), root_ / "Grade");
}

TEST_F(StillsRoot, TwoStillsOfTheSameSecondAreBothKept) {
  const system_clock::time_point takenAt = utcTime(2027, 1, 2, 3, 4, 5);
  const auto frame = [&](std::uint8_t fill, std::chrono::milliseconds later) {
    return ReferenceFrame{2,
                          1,
                          nrv_rocl_pixfmt_uyvy_422,
                          takenAt + later,
                          std::make_shared<const std::vector<std::uint8_t>>(4, fill),
                          nullptr};
  };
  const fs::path first = saveStill(root_, std::nullopt, frame(1, {}));
  // Half a second later still gives the stamp 030405, so the name is taken and _1 is added instead
  // of overwriting the first file.
  const fs::path second = saveStill(root_, std::nullopt, frame(2, std::chrono::milliseconds(500)));
  EXPECT_EQ(first, root_ / "20270102" / "20270102_030405.nrvstill.gz");
  EXPECT_EQ(second, root_ / "20270102" / "20270102_030405_1.nrvstill.gz");

  const StillFolderContents contents = loadStillFolder(root_ / "20270102");
  ASSERT_EQ(contents.stills.size(), 2u);
  EXPECT_TRUE(contents.skipped.empty());
  for (const StillEntry& entry : contents.stills) {
    // The entries may come in either order, so the expected fill is chosen by path.
    const std::uint8_t fill = entry.file == first ? 1 : 2;
    EXPECT_EQ(*entry.frame.bytes, std::vector<std::uint8_t>(4, fill)) << entry.file;
  }
}

TEST_F(StillsRoot, UnreadableFilesAreSkippedWithTheirReasonAndTheRestLoad) {
  const fs::path folder = root_ / "mixed";
  fs::create_directories(folder);
  const std::vector<std::uint8_t> good =
      testing::gzip(testing::stillJson(2, 1, 7, 0, testing::pattern(4), nullptr));
  // The unnamed stream closes at the end of the statement, so the file is complete before the
  // folder is loaded.
  std::ofstream(folder / "good.nrvstill.gz", std::ios::binary)
      .write(reinterpret_cast<const char*>(good.data()), static_cast<std::streamsize>(good.size()));
  std::ofstream(folder / "notes.txt") << "not a still";
  const StillFolderContents contents = loadStillFolder(folder);
  ASSERT_EQ(contents.stills.size(), 1u);
  EXPECT_EQ(contents.stills[0].file, folder / "good.nrvstill.gz");
  ASSERT_EQ(contents.skipped.size(), 1u);
  EXPECT_EQ(contents.skipped[0].file, folder / "notes.txt");
  EXPECT_NE(contents.skipped[0].error.find("damaged"), std::string::npos)
      << contents.skipped[0].error;

  EXPECT_TRUE(loadStillFolder(root_ / "missing").stills.empty());
  EXPECT_FALSE(loadStillFile(folder / "missing").frame);
  EXPECT_TRUE(loadStillFile(folder / "missing").error.empty()) << "a file that is gone is no error";
}

TEST_F(StillsRoot, AnUpdateRewritesAStillButNeverMakesADeletedOneAgain) {
  const ReferenceFrame frame{2,
                             1,
                             nrv_rocl_pixfmt_uyvy_422,
                             system_clock::time_point{},
                             std::make_shared<const std::vector<std::uint8_t>>(4, 1),
                             nullptr};
  const fs::path file = saveStill(root_, "Grade", frame);
  ReferenceFrame withThumbnail = frame;
  // Gives the copy a thumbnail and leaves frame as it was, so the file on disk and the update
  // differ in the thumbnail alone.
  withThumbnail.thumbnail = std::make_shared<const std::vector<std::uint8_t>>(thumbnailBytes, 5);
  EXPECT_TRUE(updateStillFile(file, withThumbnail));
  EXPECT_EQ(loadStillFile(file).frame, withThumbnail);
  fs::remove(file);
  // A thumbnail finished after its still was deleted must not bring the file back, so the update
  // reports false and writes nothing.
  EXPECT_FALSE(updateStillFile(file, withThumbnail));
  EXPECT_FALSE(fs::exists(file));
}

}  // namespace
}  // namespace nrv::imaging
