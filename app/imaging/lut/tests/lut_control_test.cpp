// The LUT control against the renderer library of this build, and against a missing one.
#include "imaging/lut/lut_control.h"
#include "imaging/lut/lut_drop.h"
#include "imaging/renderer/tests/imaging_test_support.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace nrv::imaging {
namespace {

using core::LogLevel;
using core::LogServices;
using testing::LogWatch;
namespace fs = std::filesystem;

// Holds what a LutControl refers to. The tests make the renderer and the control as locals, so
// both are gone before the settings and the event they use are destroyed.
class LutControlTest : public ::testing::Test {
 protected:
  fs::path writeFile(const std::string& name, const std::string& text) {
    const fs::path path = home_.path() / name;
    // The stream is a temporary, closed at the end of this statement, so the text is on disk
    // before the path is returned.
    std::ofstream(path) << text;
    return path;
  }
  // The smallest cube the reader accepts: edge 2, with eight rows and red running fastest.
  static std::string identity2() {
    std::string rows = "LUT_3D_SIZE 2\n";
    for (int b = 0; b < 2; ++b)
      for (int g = 0; g < 2; ++g)
        for (int r = 0; r < 2; ++r)
          rows += std::to_string(r) + " " + std::to_string(g) + " " + std::to_string(b) + "\n";
    return rows;
  }

  nrv::testing::TempHome home_;
  core::SettingsService settings_;
  core::AppEvent displayChanged_ = core::AppEvent::withArgs<core::AppEventArgs>("AppEventArgs");
};

TEST_F(LutControlTest, AGoodLutIsUploadedAndStored) {
  RendererService renderer(testing::builtLibraryFolder());
  ASSERT_TRUE(renderer.isInitialized());
  LutControl control(renderer, settings_, displayChanged_);
  const fs::path file = writeFile("id.cube", identity2());
  LogWatch log;
  EXPECT_TRUE(control.loadLutFile(file.string()));
  EXPECT_EQ(settings_.value().lutPath, file.string());
  // Edge 2 gives 2 * 2 * 2 entries of three floats, 24 in all.
  EXPECT_EQ(renderer.heldLut().sizeBytes(), 24 * sizeof(float));
  EXPECT_TRUE(log.has(LogLevel::info, LogServices::gfx, "Updated the LUT.")) << log.dump();
  EXPECT_TRUE(control.setEnabled(true));
  // Above the range, so it is clamped; the call succeeds and the setting checked next holds 1.0,
  // not 1.7.
  EXPECT_TRUE(control.setIntensity(1.7));
  EXPECT_EQ(settings_.value().lutIntensity, 1.0);
}

struct RefusedCase {
  const char* name;
  std::string text;
  // May be just the beginning of the logged text: the LutError cases leave out the rest of the
  // message and the file name.
  std::string logged;
};

// Joins the fixture with a parameter, so that each refused text runs with its own home folder,
// settings and event.
class LutControlRefuses : public LutControlTest,
                          public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(LutControlRefuses, ClearsThePathAndKeepsTheUploadedLut) {
  RendererService renderer(testing::builtLibraryFolder());
  ASSERT_TRUE(renderer.isInitialized());
  LutControl control(renderer, settings_, displayChanged_);
  ASSERT_TRUE(control.loadLutFile(writeFile("good.cube", identity2()).string()));
  // The address of the good LUT's buffer. An upload would hand the renderer a new buffer, so an
  // unchanged address afterwards shows that the refused file never got that far.
  const std::uint8_t* held = renderer.heldLut().data();

  // Made after the good upload, whose "Updated the LUT." must not be mistaken for one from the bad
  // file.
  LogWatch log;
  EXPECT_FALSE(control.loadLutFile(writeFile("bad.cube", GetParam().text).string()));
  EXPECT_EQ(settings_.value().lutPath, std::nullopt);
  EXPECT_EQ(renderer.heldLut().data(), held);
  EXPECT_TRUE(log.has(LogLevel::error, LogServices::gfx, GetParam().logged)) << log.dump();
  EXPECT_FALSE(log.has(LogLevel::info, LogServices::gfx, "Updated the LUT.")) << log.dump();
}

// one_d_only parses and is refused for having no 3D table; the other two are refused by the
// reader, whose LutError text follows the first line of the log message.
INSTANTIATE_TEST_SUITE_P(
    Table, LutControlRefuses,
    ::testing::Values(
        RefusedCase{"one_d_only", "LUT_1D_SIZE 2\n0 0 0\n1 1 1\n", "LUT is not a 3D LUT."},
        RefusedCase{"short_table", "LUT_3D_SIZE 2\n0 0 0\n",
                    "Couldn't open LUT file:\nLUTException: LUT_3D_SIZE 2 at line 0 declares 8"},
        RefusedCase{"nan", "LUT_3D_SIZE 2\nnan 0 0\n",
                    "Couldn't open LUT file:\nLUTException: Value at line 1"}),
    [](const auto& param) { return std::string(param.param.name); });

// The folder holds no renderer library, so each call into it fails on both instances. The file
// itself is good, which means the false from loadLutFile() comes from the upload and not from
// reading.
TEST_F(LutControlTest, FailedRendererCallsAreReportedAsFailures) {
  RendererService renderer("/nonexistent");
  LutControl control(renderer, settings_, displayChanged_);
  LogWatch log;
  EXPECT_FALSE(control.loadLutFile(writeFile("id.cube", identity2()).string()));
  EXPECT_FALSE(control.setEnabled(true));
  EXPECT_FALSE(control.setIntensity(0.5));
  // The part that onBoth() puts before the reason; the reason itself is not checked.
  EXPECT_TRUE(log.has(LogLevel::error, LogServices::gfx, "Failed to update the LUT")) << log.dump();
  EXPECT_TRUE(log.has(LogLevel::error, LogServices::gfx, "Failed to switch the LUT")) << log.dump();
  EXPECT_TRUE(log.has(LogLevel::error, LogServices::gfx, "Failed to set the LUT intensity"));
  // The success messages must be absent, as they are logged only when both instances took the
  // change.
  EXPECT_FALSE(log.has(LogLevel::info, LogServices::gfx, "Updated the LUT.")) << log.dump();
  EXPECT_FALSE(log.has(LogLevel::info, LogServices::gfx, "Set LUT to")) << log.dump();
}

TEST_F(LutControlTest, TheListHoldsCubeFilesSortedByNameWithoutCase) {
  const fs::path folder = home_.path() / "luts";
  fs::create_directories(folder / "sub");
  // sub/c.cube shows that subfolders are searched; d.CUBE is left out because the extension is
  // compared exactly, and e.txt because it is another type.
  for (const char* name : {"b.cube", "A.cube", "sub/c.cube", "d.CUBE", "e.txt"}) {
    std::ofstream(folder / name) << "x";
  }
  const auto files = listLutFiles(folder);
  ASSERT_EQ(files.size(), 3u);
  EXPECT_EQ(files[0].filename(), "A.cube");
  EXPECT_EQ(files[1].filename(), "b.cube");
  EXPECT_EQ(files[2].filename(), "c.cube");
}

}  // namespace
}  // namespace nrv::imaging
