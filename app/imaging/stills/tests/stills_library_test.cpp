/*
 * Runs a StillsLibrary on a real folder and checks that its observable lists follow the disk.
 * Changes made behind the library's back, and answers that come later, are awaited by running the
 * event loop until the expected state shows, so no test sleeps for a fixed time. The fixture's
 * helpers read the folders, the selection and the stills at the moment they are called. The
 * thumbnail tests also need the built renderer library and assert that first.
 */
#include "imaging/stills/stills_library.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <fstream>

#include "imaging/renderer/tests/imaging_test_support.h"
#include "imaging/stills/still_file.h"
#include "imaging/stills/tests/still_fixture.h"

namespace nrv::imaging {
namespace {

namespace fs = std::filesystem;
using testing::LogWatch;
using testing::processEventsUntil;

void writeFile(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
  // The stream is a temporary that flushes and closes here, so the file is complete when the
  // function returns.
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
}

// A 4 x 2 UYVY still as the format lays it out, written by hand.
std::vector<std::uint8_t> handWrittenStill(long long timestampMs) {
  // UYVY takes two bytes per pixel, so 4 x 2 pixels need the 16 bytes of the pattern.
  return testing::gzip(testing::stillJson(4, 2, 7, timestampMs, testing::pattern(16), nullptr));
}

// The caller gives the byte count because it depends on the format: 4 x 2 pixels of UYVY take 16.
// The frame is stamped with the present time and starts without a thumbnail.
ReferenceFrame frameOf(nrv_rocl_pixfmt_e format, int width, int height, std::size_t bytes) {
  return ReferenceFrame{width,
                        height,
                        format,
                        std::chrono::system_clock::now(),
                        std::make_shared<const std::vector<std::uint8_t>>(testing::pattern(bytes)),
                        nullptr};
}

// Each test gets its own library over a root that does not exist yet and whose parent is missing
// too. The order of the members matters: root_ is built from dir_ and library_ from root_, and
// destruction runs the other way, so the library ends before its directory is removed.
class StillsLibraryTest : public ::testing::Test {
 protected:
  // Runs once for the suite, so the renderer has started on the main thread before a test asks for
  // a thumbnail.
  static void SetUpTestSuite() { testing::startRendererOnMainThread(); }
  void SetUp() override { testing::useTemporaryHome(); }

  std::vector<fs::path> listed() const { return library_->folders().value().folders; }
  std::optional<fs::path> selected() const { return library_->selectedFolder().value().folder; }
  std::size_t stillCount() const {
    const StillsList& list = library_->stills().value();
    // SIZE_MAX stands for a list that is not ready, so a wait for a count of 0 is not met by a
    // folder that is still loading or has failed.
    return list.load == StillsLoad::ready ? list.stills.size() : SIZE_MAX;
  }

  QTemporaryDir dir_;
  fs::path root_{fs::path(dir_.path().toStdString()) / "NorvantaPRO" / "stills"};
  std::unique_ptr<StillsLibrary> library_ =
      std::make_unique<StillsLibrary>(StillsLibrary::Options{root_, testing::builtLibraryFolder()});
};

TEST_F(StillsLibraryTest, FoldersAndStillsFollowTheDisk) {
  EXPECT_TRUE(library_->rootReady());
  EXPECT_TRUE(fs::is_directory(root_)) << "the root is made with its parents";
  EXPECT_EQ(library_->folders().value().load, StillsLoad::ready);
  EXPECT_TRUE(listed().empty());
  EXPECT_FALSE(selected());

  // A folder made by hand is listed and, as the only one, selected.
  fs::create_directory(root_ / "Grade");
  ASSERT_TRUE(processEventsUntil([&] { return selected() == root_ / "Grade"; }));
  EXPECT_EQ(listed(), std::vector<fs::path>{root_ / "Grade"});
  // The list must be ready and empty first, so that the count of 1 below can only come from the
  // file copied in.
  ASSERT_TRUE(processEventsUntil([&] { return stillCount() == 0; }));

  // A still copied in appears; a deeper folder is no stills folder.
  writeFile(root_ / "Grade" / "copied.nrvstill.gz", handWrittenStill(1000));
  fs::create_directory(root_ / "Grade" / "deeper");
  ASSERT_TRUE(processEventsUntil([&] { return stillCount() == 1; }));
  EXPECT_EQ(library_->stills().value().stills[0].file, root_ / "Grade" / "copied.nrvstill.gz");
  EXPECT_EQ(listed(), std::vector<fs::path>{root_ / "Grade"});

  // ... and goes when it is deleted.
  fs::remove(root_ / "Grade" / "copied.nrvstill.gz");
  ASSERT_TRUE(processEventsUntil([&] { return stillCount() == 0; }));
}

TEST_F(StillsLibraryTest, ADeletedSelectedFolderGivesWayToTheLastListedOrToNone) {
  EXPECT_EQ(library_->createFolder("A").outcome, FolderCreation::Outcome::created);
  EXPECT_EQ(library_->createFolder("B").outcome, FolderCreation::Outcome::created);
  // Checked without running the event loop: createFolder has changed the selection by the time it
  // returns.
  EXPECT_EQ(selected(), root_ / "B") << "a new folder is selected";
  EXPECT_EQ(library_->createFolder("B").message, "Directory already exists");
  EXPECT_EQ(library_->createFolder("../C").outcome, FolderCreation::Outcome::refused);

  fs::remove(root_ / "B");
  ASSERT_TRUE(processEventsUntil([&] { return selected() == root_ / "A"; }));
  fs::remove(root_ / "A");
  // With the last folder gone there is nothing to fall back on, so the selection and the list must
  // both end up empty.
  ASSERT_TRUE(processEventsUntil([&] { return !selected() && listed().empty(); }));
}

TEST_F(StillsLibraryTest, ASavedStillIsListedAndABadFileIsSkippedWithALogLine) {
  const LogWatch log;
  library_->createFolder("Grade");
  // These bytes begin like a gzip file and then stop, so loading fails on this file while the
  // saved still beside it must load.
  writeFile(root_ / "Grade" / "broken.nrvstill.gz", {0x1F, 0x8B, 0x08});
  std::optional<fs::path> saved;
  library_->saveReferenceFrame(frameOf(nrv_rocl_pixfmt_uyvy_422, 4, 2, 16),
                               [&](std::optional<fs::path> file) { saved = file; });
  // The callback and the list are awaited together, as the answer to the save does not by itself
  // show that the list has been read again. The count is 1, not 2, because the broken file is left
  // out.
  ASSERT_TRUE(processEventsUntil([&] { return saved && stillCount() == 1; })) << log.dump();
  EXPECT_EQ(saved->parent_path(), root_ / "Grade");
  EXPECT_EQ(library_->stills().value().stills[0].file, *saved);
  EXPECT_TRUE(log.has(core::LogLevel::info, core::LogServices::main,
                      "Saved frame at " + saved->string() + " (4x2 "));
  const auto failure = log.find(
      core::LogLevel::error, core::LogServices::main,
      "Failed to load reference frame from " + (root_ / "Grade" / "broken.nrvstill.gz").string());
  ASSERT_TRUE(failure) << log.dump();
}

TEST_F(StillsLibraryTest, DeletingTheRootEndsTheWatchAndKeepsTheLastList) {
  library_->createFolder("Grade");
  ASSERT_TRUE(processEventsUntil([&] { return stillCount() == 0; }));
  fs::remove_all(root_);
  ASSERT_TRUE(processEventsUntil([&] { return library_->folders().value().rootGone; }));
  // The folder is gone from the disk, yet it stays listed; rootGone is what tells that the list no
  // longer follows anything.
  EXPECT_EQ(listed(), std::vector<fs::path>{root_ / "Grade"});
}

TEST(StillsLibraryWithoutRoot, SaysWhyAndSavesNothing) {
  testing::useTemporaryHome();
  const LogWatch log;
  QTemporaryDir dir;
  // A regular file stands where the root's parent should be, so the root cannot be made whichever
  // user runs the test; withdrawn permissions would not stop a superuser.
  const fs::path blocker = fs::path(dir.path().toStdString()) / "a file";
  std::ofstream(blocker) << "not a folder";
  StillsLibrary library(StillsLibrary::Options{blocker / "stills", testing::builtLibraryFolder()});
  EXPECT_FALSE(library.rootReady());
  EXPECT_EQ(library.folders().value().load, StillsLoad::failed);
  EXPECT_FALSE(library.folders().value().error.empty());
  EXPECT_EQ(library.createFolder("Grade").outcome, FolderCreation::Outcome::failed);
  bool answered = false;
  library.saveReferenceFrame(frameOf(nrv_rocl_pixfmt_uyvy_422, 4, 2, 16),
                             [&](std::optional<fs::path> file) {
                               answered = true;
                               EXPECT_FALSE(file);
                             });
  // No events are processed in between, so without a root the callback has to run inside
  // saveReferenceFrame itself.
  EXPECT_TRUE(answered);
  EXPECT_TRUE(
      log.has(core::LogLevel::error, core::LogServices::main, "Failed to save reference frame: "))
      << log.dump();
  EXPECT_EQ(
      std::distance(fs::directory_iterator(dir.path().toStdString()), fs::directory_iterator{}), 1)
      << "nothing made beside the blocking file";
}

// Pairs a pixel format with whether a thumbnail is expected for it. The size is spelled out per
// format, since bytes per pixel differ.
struct ThumbnailCase {
  nrv_rocl_pixfmt_e format;
  std::size_t bytes16x9;  // bytes of a 16 x 9 frame
  bool getsThumbnail;
};

TEST_F(StillsLibraryTest, EachFormatThatCanHaveAThumbnailGetsOneWrittenBackIntoItsFile) {
  ASSERT_TRUE(testing::rendererLibraryBuilt()) << testing::missingRendererText();
  // 16 x 9 is 144 pixels: 2 bytes each make 288, 3 make 432, 4 make 576, and NV12's one and a half
  // make 216. The 10-bit entry's 1152 bytes are 9 rows of 128.
  const ThumbnailCase cases[] = {
      {nrv_rocl_pixfmt_uyvy_422, 288, true},   {nrv_rocl_pixfmt_yuyv_422, 288, true},
      {nrv_rocl_pixfmt_bgra_8888, 576, true},  {nrv_rocl_pixfmt_bgrx_8888, 576, true},
      {nrv_rocl_pixfmt_argb_8888, 576, true},  {nrv_rocl_pixfmt_bgr_888_inverse_y, 432, true},
      {nrv_rocl_pixfmt_nv12, 216, true},       {nrv_rocl_pixfmt_uyvy_10bit_422, 1152, true},
      {nrv_rocl_pixfmt_rgba_8888, 576, false}, {nrv_rocl_pixfmt_rgb_888, 432, false},
      {nrv_rocl_pixfmt_none, 10, false},
  };
  library_->createFolder("Thumbnails");
  for (const ThumbnailCase& c : cases) {
    SCOPED_TRACE("format " + std::to_string(c.format));
    std::optional<fs::path> file;
    library_->saveReferenceFrame(frameOf(c.format, 16, 9, c.bytes16x9),
                                 [&](std::optional<fs::path> f) { file = f; });
    ASSERT_TRUE(processEventsUntil([&] { return file.has_value(); }));
    const StillLoad before = loadStillFile(*file);
    ASSERT_TRUE(before.frame) << before.error;
    // Taken once the save has answered, so any later change of this time means the file was
    // written again.
    const auto written = fs::last_write_time(*file);

    bool answered = false;
    FrameBytes pixels;
    // The entry carries the frame as loaded, still without a thumbnail, so the library cannot just
    // hand one back.
    library_->thumbnail(StillEntry{*before.frame, *file}, [&](FrameBytes p) {
      answered = true;
      pixels = std::move(p);
    });
    ASSERT_TRUE(processEventsUntil([&] { return answered; }, 30000));
    // Read straight after the answer with no further wait, so the thumbnail must be in the file by
    // the time the callback has run.
    const StillLoad after = loadStillFile(*file);
    ASSERT_TRUE(after.frame) << after.error;
    if (!c.getsThumbnail) {
      EXPECT_FALSE(pixels);
      EXPECT_FALSE(after.frame->thumbnail);
      EXPECT_EQ(fs::last_write_time(*file), written) << "never rewritten";
      continue;
    }
    ASSERT_TRUE(pixels);
    ASSERT_EQ(pixels->size(), thumbnailBytes);
    ASSERT_TRUE(after.frame->thumbnail) << "written back";
    EXPECT_EQ(*after.frame->thumbnail, *pixels);
    EXPECT_EQ(*after.frame->bytes, *before.frame->bytes) << "the frame itself is kept";
    // The pattern is not black: some pixel of the picture has colour.
    std::size_t lit = 0;
    // Steps over whole pixels of 4 bytes and leaves out the fourth, the alpha: an opaque black
    // picture would otherwise count as lit.
    for (std::size_t i = 0; i < pixels->size(); i += 4)
      lit += ((*pixels)[i] | (*pixels)[i + 1] | (*pixels)[i + 2]) != 0;
    EXPECT_GT(lit, 0u);

    // A still that already has its thumbnail gives it at once.
    bool again = false;
    library_->thumbnail(StillEntry{*after.frame, *file},
                        [&](FrameBytes p) { again = p == after.frame->thumbnail; });
    EXPECT_TRUE(again);
  }
}

TEST_F(StillsLibraryTest, AStillDeletedWhileItsThumbnailRendersIsNotMadeAgain) {
  ASSERT_TRUE(testing::rendererLibraryBuilt()) << testing::missingRendererText();
  library_->createFolder("Gone");
  // This file is never written. To the library the entry then looks like a still that was deleted
  // after it had been listed.
  const fs::path file = root_ / "Gone" / "deleted.nrvstill.gz";
  const ReferenceFrame frame = frameOf(nrv_rocl_pixfmt_uyvy_422, 4, 2, 16);
  bool answered = false;
  library_->thumbnail(StillEntry{frame, file}, [&](FrameBytes) { answered = true; });
  // The answer must come even though there is no file to write back to; a caller waiting for it
  // would otherwise hang.
  ASSERT_TRUE(processEventsUntil([&] { return answered; }, 30000));
  EXPECT_FALSE(fs::exists(file));
}

}  // namespace
}  // namespace nrv::imaging
