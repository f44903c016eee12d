// The result codes of every export, the clearing of outputs on failure, and the log
// entries that report failures.
#include "library_copy.h"
#include "renderer_test_support.h"

#include <dlfcn.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <mutex>

namespace nrv::renderer::testing {
namespace {

// Calls the library's exports with good and broken arguments and checks the result code, the
// output buffers and the log entries. The log callbacks append to one list under a mutex, and
// takeLogged empties it, so a check sees just the entries made since the last take. The
// InterfaceErrors fixture installs the UTF-8 callback before each test and removes the callbacks
// afterwards. The FreshLibrary tests use their own LibraryCopy instead, so they meet a library in
// which LoadProgram has not run.
struct LoggedEntry {
  uint8_t level;
  std::string text;
  int64_t length;
};

std::mutex loggedMutex;
std::vector<LoggedEntry> logged;  // guarded by loggedMutex

// Copies the text, so the stored entry does not depend on the library's buffer once the callback
// returns. The reported length is stored separately, which lets a test compare it with the real
// size of the text.
void keepUtf8(RendererLogEntry entry) {
  std::lock_guard lock(loggedMutex);
  logged.push_back({entry.level, std::string(entry.text), entry.length});
}

// Narrows the text to one char per UTF-16 unit so that it can be compared with plain literals.
// Units from 0x80 up become '?', so a surrogate pair gives two of them.
void keepUtf16(RendererLogEntryUtf16 entry) {
  std::string ascii;
  for (int64_t i = 0; i < entry.length; ++i) {
    ascii.push_back(entry.text[i] < 0x80 ? static_cast<char>(entry.text[i]) : '?');
  }
  // Reads one unit past the counted length: the length must leave out the terminator, and the
  // terminator must be there.
  EXPECT_EQ(entry.text[entry.length], 0) << "UTF-16 text must end with a zero unit";
  std::lock_guard lock(loggedMutex);
  logged.push_back({entry.level, ascii, entry.length});
}

// Moves the list out and leaves an empty one under a single lock, so an entry logged meanwhile is
// neither lost nor returned twice.
std::vector<LoggedEntry> takeLogged() {
  std::lock_guard lock(loggedMutex);
  return std::exchange(logged, {});
}

class InterfaceErrors : public ::testing::Test {
 protected:
  void SetUp() override {
    requireLoaded();
    ASSERT_EQ(setLogCallbacks(keepUtf8, nullptr), nrv_rocl_res_ok);
    // Drops whatever was logged during loading, so the entry counts in the tests start from zero.
    takeLogged();
  }
  void TearDown() override { setLogCallbacks(nullptr, nullptr); }
};

bool allZero(const std::vector<uint8_t>& image) {
  return std::all_of(image.begin(), image.end(), [](uint8_t b) { return b == 0; });
}

// Tells something only if the buffer held 0xAB in every byte before the call; the render test
// relies on Images::all for that fill.
bool untouched(const std::vector<uint8_t>& image) {
  return std::all_of(image.begin(), image.end(), [](uint8_t b) { return b == 0xAB; });
}

TEST_F(InterfaceErrors, SettingsCallsCheckTheirArguments) {
  // A cube with 2 points per axis and 3 channels, 24 floats. The size 257 row passes this same
  // buffer although such a cube needs 50,923,779 floats, so the size has to be refused before the
  // table is read.
  const std::vector<float> lut(2 * 2 * 2 * 3, 0.5f);
  // The "too many" row passes this single stop with a count above the maximum, so the count has to
  // be refused before the stops are read.
  const FalseColorStop stop{50.0f, 1, 2, 3, 4};
  struct Case {
    const char* call;
    nrv_rocl_result_e result;
    nrv_rocl_result_e expected;
  };
  // The calls run while this array is being filled, from top to bottom, and are compared only
  // afterwards. The last row detaches the log callbacks, so a row added after it would log to
  // nobody.
  const Case cases[] = {
      {"LoadProgram id 2", LoadProgram(2), nrv_rocl_res_invalid_parameters},
      {"UpdateLUT id 2", UpdateLUT(2, lut.data(), 2), nrv_rocl_res_invalid_parameters},
      {"UpdateLUT null", UpdateLUT(1, nullptr, 2), nrv_rocl_res_invalid_parameters},
      {"UpdateLUT size 1", UpdateLUT(1, lut.data(), 1), nrv_rocl_res_invalid_parameters},
      {"UpdateLUT size 257", UpdateLUT(1, lut.data(), 257), nrv_rocl_res_invalid_parameters},
      {"UpdateLUTIntensity id 2", UpdateLUTIntensity(2, 0.5f), nrv_rocl_res_invalid_parameters},
      {"UpdateLUTIntensity NaN", UpdateLUTIntensity(1, std::nanf("")), nrv_rocl_res_ok},
      {"ToggleLUT id 2", ToggleLUT(2, true), nrv_rocl_res_invalid_parameters},
      {"SetFalseColorMap id 2", SetFalseColorMap(2, &stop, 1), nrv_rocl_res_invalid_parameters},
      {"SetFalseColorMap null with count", SetFalseColorMap(1, nullptr, 3),
       nrv_rocl_res_invalid_parameters},
      {"SetFalseColorMap null empty", SetFalseColorMap(1, nullptr, 0), nrv_rocl_res_ok},
      {"SetFalseColorMap too many", SetFalseColorMap(1, &stop, NRV_ROCL_MAX_FALSE_COLOR_STOPS + 1),
       nrv_rocl_res_invalid_parameters},
      {"setLogCallbacks none", setLogCallbacks(nullptr, nullptr), nrv_rocl_res_ok},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.result, c.expected) << c.call;
  }
}

// The RenderPipeline arguments that vary between the failure cases. Each row breaks one of them,
// so the expected code can be traced to a single cause.
struct RenderFailure {
  const char* name;
  uint8_t instance;
  bool nullFrame;
  FrameSize size;
  int32_t format;
  int32_t colorSpace;
  PeakingSettings peaking;
  ZebraSettings zebra;
  nrv_rocl_result_e expected;
  bool sizeValid;  // frame-sized outputs can be cleared
};

TEST_F(InterfaceErrors, FailedRendersReturnTheirCodeAndLeaveTransparentOutputs) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const RenderFailure cases[] = {
      {"instance 2",
       2,
       false,
       {4, 2},
       nrv_rocl_pixfmt_uyvy_422,
       0,
       {},
       {},
       nrv_rocl_res_invalid_parameters,
       true},
      {"format none",
       0,
       false,
       {4, 2},
       nrv_rocl_pixfmt_none,
       0,
       {},
       {},
       nrv_rocl_res_format_not_supported,
       true},
      {"format 11", 0, false, {4, 2}, 11, 0, {}, {}, nrv_rocl_res_format_not_supported, true},
      {"format -1", 0, false, {4, 2}, -1, 0, {}, {}, nrv_rocl_res_format_not_supported, true},
      {"width 0",
       0,
       false,
       {0, 2},
       nrv_rocl_pixfmt_uyvy_422,
       0,
       {},
       {},
       nrv_rocl_res_invalid_parameters,
       false},
      {"negative height",
       0,
       false,
       {4, -2},
       nrv_rocl_pixfmt_uyvy_422,
       0,
       {},
       {},
       nrv_rocl_res_invalid_parameters,
       false},
      {"width 8193",
       0,
       false,
       {8193, 1},
       nrv_rocl_pixfmt_uyvy_422,
       0,
       {},
       {},
       nrv_rocl_res_invalid_parameters,
       false},
      {"null frame",
       0,
       true,
       {4, 2},
       nrv_rocl_pixfmt_uyvy_422,
       0,
       {},
       {},
       nrv_rocl_res_invalid_parameters,
       true},
      {"colour space 4",
       0,
       false,
       {4, 2},
       nrv_rocl_pixfmt_uyvy_422,
       4,
       {},
       {},
       nrv_rocl_res_invalid_parameters,
       true},
      {"edge method 2",
       0,
       false,
       {4, 2},
       nrv_rocl_pixfmt_uyvy_422,
       0,
       {1, 2, 0, 0, 0, 0, 0.5f, 1.0f},
       {},
       nrv_rocl_res_invalid_parameters,
       true},
      {"NaN peaking gain",
       0,
       false,
       {4, 2},
       nrv_rocl_pixfmt_uyvy_422,
       0,
       {1, 0, 0, 0, 0, 0, 0.5f, nan},
       {},
       nrv_rocl_res_invalid_parameters,
       true},
      {"NaN zebra threshold",
       0,
       false,
       {4, 2},
       nrv_rocl_pixfmt_uyvy_422,
       0,
       {},
       {1, nan},
       nrv_rocl_res_invalid_parameters,
       true},
  };
  // A 4x2 UYVY frame takes 4 * 2 * 2 = 16 bytes, so 64 are plenty for the valid size. The 8193
  // wide row would need more than 16,000, so it must be refused before the frame is read.
  const std::vector<uint8_t> frame(64, 128);
  for (const RenderFailure& c : cases) {
    SCOPED_TRACE(c.name);
    // New images for every row, so that zeros written by one failed call cannot make the next row
    // pass. They are sized for 4x2 even where the row passes another size.
    Images images = Images::all(4, 2);
    const nrv_rocl_result_e result =
        RenderPipeline(c.instance, c.nullFrame ? nullptr : frame.data(), c.size, c.format,
                       images.buffers(), c.colorSpace, MaskRect{}, c.peaking, c.zebra);
    EXPECT_EQ(result, c.expected);
    // These outputs must be cleared even in the rows with an invalid frame size, unlike the two
    // frame-sized images below.
    for (auto* scope : {&images.luma, &images.rgb, &images.rgbParade, &images.blackLevel,
                        &images.yuvParade, &images.vectorscope, &images.chroma, &images.diamond}) {
      EXPECT_TRUE(allZero(*scope)) << "scope outputs are cleared on every failure";
    }
    // For an invalid size the library cannot know the frame images' size: they stay as they were.
    EXPECT_TRUE(c.sizeValid ? allZero(images.picture) : untouched(images.picture));
    EXPECT_TRUE(c.sizeValid ? allZero(images.falseColor) : untouched(images.falseColor));
    const auto entries = takeLogged();
    // Stops the test here if the count is wrong, because entries[0] is read next. Taking the log
    // once per row ties the single entry to this call.
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].level, nrv_com_log_level_error);
    // With a start position of 0, rfind only tests the beginning of the text: it gives 0 for a
    // match there and npos otherwise.
    EXPECT_EQ(entries[0].text.rfind("RenderPipeline failed: ", 0), 0u) << entries[0].text;
    EXPECT_EQ(entries[0].length, static_cast<int64_t>(entries[0].text.size()));
  }
}

// Empty OutputBuffers are a valid request: the frame is still kept, and reading a pixel back
// returns the first of the values given to flatFrame, 100.
TEST_F(InterfaceErrors, RenderWithoutOutputsSucceeds) {
  const auto frame = flatFrame(nrv_rocl_pixfmt_uyvy_422, 4, 2, {}, {100, 90, 80});
  EXPECT_EQ(RenderPipeline(0, frame.data(), FrameSize{4, 2}, nrv_rocl_pixfmt_uyvy_422,
                           OutputBuffers{}, 0, MaskRect{}, PeakingSettings{}, ZebraSettings{}),
            nrv_rocl_res_ok);
  uint8_t rgba[4];
  uint8_t yuv[3];
  // The arrays are not initialised, so a failed read has to end the test before yuv is looked at.
  ASSERT_EQ(GetPixelData(0, 1, 1, rgba, yuv), nrv_rocl_res_ok);
  EXPECT_EQ(yuv[0], 100);
}

TEST_F(InterfaceErrors, PixelReadBackAnswersOutsideTheFrameAndLeavesTheBuffersAlone) {
  const auto frame = flatFrame(nrv_rocl_pixfmt_uyvy_422, 4, 2, {}, {100, 90, 80});
  Images images = Images::all(4, 2);
  ASSERT_EQ(render(frame, 4, 2, nrv_rocl_pixfmt_uyvy_422, images), nrv_rocl_res_ok);
  // The value 7 marks the bytes as unwritten. The failing calls share both arrays, so one check at
  // the end covers them all.
  uint8_t rgba[4] = {7, 7, 7, 7};
  uint8_t yuv[3] = {7, 7, 7};
  // In a 4x2 frame x runs from 0 to 3 and y from 0 to 1, so this call and the next use the first
  // coordinate past each edge.
  EXPECT_EQ(GetPixelData(0, 4, 0, rgba, yuv), nrv_rocl_res_invalid_coordinates);
  EXPECT_EQ(GetPixelData(0, 0, 2, rgba, yuv), nrv_rocl_res_invalid_coordinates);
  // The largest 32-bit value, which would turn into -1 if it were treated as signed and so slip
  // past a check of the upper bound alone.
  EXPECT_EQ(GetPixelData(0, 0xFFFFFFFFu, 0, rgba, yuv), nrv_rocl_res_invalid_coordinates);
  EXPECT_EQ(GetPixelData(0, 0, 0, nullptr, yuv), nrv_rocl_res_invalid_parameters);
  EXPECT_EQ(GetPixelData(2, 0, 0, rgba, yuv), nrv_rocl_res_invalid_parameters);
  EXPECT_TRUE(std::all_of(rgba, rgba + 4, [](uint8_t b) { return b == 7; }));
  EXPECT_TRUE(std::all_of(yuv, yuv + 3, [](uint8_t b) { return b == 7; }));
  // Coordinates outside the frame are an answer, not a fault: nothing is logged for them.
  for (const auto& entry : takeLogged()) {
    EXPECT_EQ(entry.text.find("invalid_coordinates"), std::string::npos);
    // The two calls with bad parameters may log, so the list need not be empty; only messages that
    // begin this way are ruled out.
    EXPECT_EQ(entry.text.rfind("GetPixelData failed: Pixel", 0), std::string::npos) << entry.text;
  }
}

// The second render fails on its format, yet the pixel must still come from the first one. Both
// use instance 1, as does the read-back, so they share one snapshot.
TEST_F(InterfaceErrors, ARefusedRenderKeepsTheLastFrameForReadBack) {
  const auto frame = flatFrame(nrv_rocl_pixfmt_uyvy_422, 4, 2, {}, {100, 90, 80});
  Images images = Images::all(4, 2);
  ASSERT_EQ(render(frame, 4, 2, nrv_rocl_pixfmt_uyvy_422, images, {.instance = 1}),
            nrv_rocl_res_ok);
  ASSERT_EQ(render(frame, 4, 2, nrv_rocl_pixfmt_none, images, {.instance = 1}),
            nrv_rocl_res_format_not_supported);
  uint8_t rgba[4];
  uint8_t yuv[3];
  EXPECT_EQ(GetPixelData(1, 0, 0, rgba, yuv), nrv_rocl_res_ok)
      << "a refused call does not touch the snapshot";
  EXPECT_EQ(yuv[0], 100);
}

TEST_F(InterfaceErrors, ThumbnailChecksItsArgumentsAndClearsTheDestination) {
  const auto frame = flatFrame(nrv_rocl_pixfmt_uyvy_422, 4, 2, {}, {100, 90, 80});
  struct Case {
    const char* name;
    const uint8_t* source;
    FrameSize sourceSize;
    FrameSize destinationSize;
    int32_t format;
    uint32_t colorSpace;
    nrv_rocl_result_e expected;
  };
  // The destination size is a valid 2x1 in every row, so the library can clear the destination
  // even when the source size is the broken argument.
  const Case cases[] = {
      {"null source",
       nullptr,
       {4, 2},
       {2, 1},
       nrv_rocl_pixfmt_uyvy_422,
       0,
       nrv_rocl_res_invalid_parameters},
      {"format none",
       frame.data(),
       {4, 2},
       {2, 1},
       nrv_rocl_pixfmt_none,
       0,
       nrv_rocl_res_format_not_supported},
      {"source 0 wide",
       frame.data(),
       {0, 2},
       {2, 1},
       nrv_rocl_pixfmt_uyvy_422,
       0,
       nrv_rocl_res_invalid_parameters},
      {"colour space 9",
       frame.data(),
       {4, 2},
       {2, 1},
       nrv_rocl_pixfmt_uyvy_422,
       9,
       nrv_rocl_res_invalid_parameters},
  };
  for (const Case& c : cases) {
    // Two pixels of four bytes, filled with 0xAB so that zeros afterwards prove the call wrote
    // them.
    std::vector<uint8_t> destination(2 * 1 * 4, 0xAB);
    EXPECT_EQ(RenderThumbnail(c.source, c.sourceSize, destination.data(), c.destinationSize,
                              c.format, c.colorSpace),
              c.expected)
        << c.name;
    EXPECT_TRUE(allZero(destination)) << c.name;
  }
  // Without a destination there is nothing to clear, so just the code is checked.
  EXPECT_EQ(RenderThumbnail(frame.data(), {4, 2}, nullptr, {2, 1}, nrv_rocl_pixfmt_uyvy_422, 0),
            nrv_rocl_res_invalid_parameters);
}

TEST_F(InterfaceErrors, LogEntriesGoToTheUtf16CallbackWhenThereIsNoUtf8One) {
  // Replaces the fixture's UTF-8 callback with none, so an entry can reach the list through
  // keepUtf16 alone.
  ASSERT_EQ(setLogCallbacks(nullptr, keepUtf16), nrv_rocl_res_ok);
  EXPECT_EQ(LoadProgram(7), nrv_rocl_res_invalid_parameters);
  const auto entries = takeLogged();
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].level, nrv_com_log_level_error);
  EXPECT_EQ(entries[0].text,
            "LoadProgram failed: Renderer instance 7 does not exist (0 live, 1 reference).");
}

// The order matters: the refused render must not leave a frame behind, so the read-back that
// follows answers no_frame.
TEST(FreshLibrary, CallsBeforeLoadProgramAnswerWithoutCrashing) {
  LibraryCopy library(std::nullopt);
  const auto renderPipeline = library.renderPipeline();
  // Taking the type from the header's declaration keeps the looked-up function in step with the
  // interface.
  const auto getPixelData = library.function<decltype(GetPixelData)>("GetPixelData");
  const auto toggle = library.function<decltype(ToggleLUT)>("ToggleLUT");
  ASSERT_NE(renderPipeline, nullptr);
  const auto frame = flatFrame(nrv_rocl_pixfmt_uyvy_422, 4, 2, {}, {100, 90, 80});
  Images images = Images::all(4, 2);
  EXPECT_EQ(renderPipeline(0, frame.data(), FrameSize{4, 2}, nrv_rocl_pixfmt_uyvy_422,
                           images.buffers(), 0, MaskRect{}, PeakingSettings{}, ZebraSettings{}),
            nrv_rocl_res_kernel_not_loaded);
  EXPECT_TRUE(allZero(images.picture));
  uint8_t rgba[4] = {};
  uint8_t yuv[3] = {};
  EXPECT_EQ(getPixelData(0, 0, 0, rgba, yuv), nrv_rocl_res_no_frame);
  EXPECT_EQ(toggle(1, true), nrv_rocl_res_ok) << "settings are kept before the program is loaded";
}

TEST(FreshLibrary, ExportsTheInterfaceAndHidesEverythingElse) {
  LibraryCopy library(std::nullopt);
  for (const char* name :
       {"LoadProgram", "setLogCallbacks", "SetFalseColorMap", "UpdateLUT", "UpdateLUTIntensity",
        "ToggleLUT", "RenderPipeline", "GetPixelData", "RenderThumbnail"}) {
    EXPECT_NE(library.symbol(name), nullptr) << name;
  }
  // Mangled names of internal C++ functions, Renderer::get here and logMessage below. Keep them in
  // step with the real signatures, because looking up a name that does not exist gives null as
  // well.
  EXPECT_EQ(library.symbol("_ZN3nrv8renderer8Renderer3getEv"), nullptr);
  EXPECT_EQ(
      library.symbol(
          "_ZN3nrv8renderer10logMessageENS0_8LogLevelESt17basic_string_viewIcSt11char_traitsIcEE"),
      nullptr);
}

}  // namespace
}  // namespace nrv::renderer::testing
