/*
 * Checks that a reference frame turns into a gzipped JSON still and back without loss, apart from
 * the time, which is cut to milliseconds. The expected files are built by the fixture's own JSON,
 * Base64 and gzip helpers, and the encoder must match them byte for byte while the decoder must
 * read them. Damaged files are made by changing one thing in a good still, and each must be
 * refused with a StillFileError that names the reason. The rest covers the unpacking limit, the
 * fuzzer seeds, the text form of a frame and the Base64 codec.
 */
#include "imaging/stills/still_file.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "imaging/stills/base64.h"
#include "imaging/stills/tests/still_fixture.h"

namespace nrv::imaging {
namespace {

using namespace testing;
using std::chrono::microseconds;
using std::chrono::system_clock;

// 2027-01-01 00:00:00.123456 UTC; the file keeps the milliseconds.
constexpr long long takenAtUs = 1798761600123456;
// The 456 microseconds are lost in a still, so a frame read back holds this value times 1000.
constexpr long long takenAtMs = 1798761600123;

system_clock::time_point atMicroseconds(long long us) {
  return system_clock::time_point(microseconds(us));
}

struct FormatCase {
  nrv_rocl_pixfmt_e format;
  int code;              // the stored index
  // For 8 pixels, four bytes each make 32, three make 24 and two make 16; NV12 has 8 luma and 4
  // chroma bytes. The 10-bit size does not follow from the pixel count this way.
  std::size_t bytes4x2;  // bytes of a 4 x 2 frame, from the layout table of the renderer
};

const FormatCase formatCases[] = {
    {nrv_rocl_pixfmt_none, 0, 5},
    {nrv_rocl_pixfmt_rgba_8888, 1, 32},
    {nrv_rocl_pixfmt_bgra_8888, 2, 32},
    {nrv_rocl_pixfmt_argb_8888, 3, 32},
    {nrv_rocl_pixfmt_bgrx_8888, 4, 32},
    {nrv_rocl_pixfmt_bgr_888_inverse_y, 5, 24},
    {nrv_rocl_pixfmt_rgb_888, 6, 24},
    {nrv_rocl_pixfmt_uyvy_422, 7, 16},
    {nrv_rocl_pixfmt_yuyv_422, 8, 16},
    {nrv_rocl_pixfmt_nv12, 9, 12},
    {nrv_rocl_pixfmt_uyvy_10bit_422, 10, 256},
};

// The bytes are moved in and the thumbnail is copied, so one thumbnail can serve many frames. A
// null pointer gives a frame without one.
ReferenceFrame frameOf(nrv_rocl_pixfmt_e format, std::vector<std::uint8_t> bytes, long long us,
                       const std::vector<std::uint8_t>* thumbnail) {
  return ReferenceFrame{
      4,
      2,
      format,
      atMicroseconds(us),
      std::make_shared<const std::vector<std::uint8_t>>(std::move(bytes)),
      thumbnail ? std::make_shared<const std::vector<std::uint8_t>>(*thumbnail) : nullptr};
}

TEST(StillFile, EveryPixelFormatIsWrittenAndReadExactlyAsTheFormatLaysItOut) {
  const std::vector<std::uint8_t> thumbnail = pattern(thumbnailBytes, 9);
  for (const FormatCase& c : formatCases) {
    for (const bool withThumbnail : {false, true}) {
      SCOPED_TRACE("format " + std::to_string(c.code) + (withThumbnail ? " with thumbnail" : ""));
      // The seed differs by format, so contents mixed up between two cases would not compare
      // equal.
      const std::vector<std::uint8_t> bytes = pattern(c.bytes4x2, static_cast<unsigned>(c.code));
      const std::vector<std::uint8_t>* thumb = withThumbnail ? &thumbnail : nullptr;
      const std::string json = stillJson(4, 2, c.code, takenAtMs, bytes, thumb);
      const std::vector<std::uint8_t> fixture = gzip(json);

      const ReferenceFrame written = frameOf(c.format, bytes, takenAtUs, thumb);
      const std::vector<std::uint8_t> file = encodeStillFile(written);
      // Compared unpacked first: if this holds and the next check fails, the difference lies in
      // the gzip layer and not in the JSON.
      EXPECT_EQ(gunzip(file), json) << "key order, Base64 and the millisecond stamp";
      EXPECT_EQ(file, fixture) << "one gzip member at level 8, nothing else";

      const ReferenceFrame read = decodeStillFile(fixture);
      // The two frames own separate buffers, so the equality has to compare contents and not
      // pointers.
      EXPECT_EQ(read, frameOf(c.format, bytes, takenAtMs * 1000, thumb));
      EXPECT_EQ(read.thumbnail == nullptr, !withThumbnail);
    }
  }
}

TEST(StillFile, TimestampsAreMillisecondsRoundedDown) {
  const struct {
    long long us;
    // Before 1970 rounding down and cutting towards zero differ: -1 us must give -1 ms and not 0,
    // and -1001 us must give -2 and not -1.
    long long ms;
  } cases[] = {{-1, -1}, {-1000, -1}, {-1001, -2}, {0, 0}, {999, 0}, {takenAtUs, takenAtMs}};
  for (const auto& c : cases) {
    const ReferenceFrame frame = frameOf(nrv_rocl_pixfmt_uyvy_422, pattern(16), c.us, nullptr);
    EXPECT_EQ(stillToJson(frame)["timestamp"].get<long long>(), c.ms) << c.us << " us";
    EXPECT_EQ(decodeStillFile(encodeStillFile(frame)).takenAt, atMicroseconds(c.ms * 1000))
        << c.us << " us";
  }
}

TEST(StillFile, NumbersWithAFractionAreCutToWholeOnes) {
  const std::string json =
      "{\"width\":4.9,\"height\":2.2,\"format\":7.5,\"timestamp\":12.7,\"bytes\":\"" +
      base64(pattern(16)) + "\",\"thumbnail\":null}";
  const ReferenceFrame frame = decodeStillFile(gzip(json));
  EXPECT_EQ(frame.width, 4);
  EXPECT_EQ(frame.height, 2);
  EXPECT_EQ(frame.pixelFormat, nrv_rocl_pixfmt_uyvy_422);
  EXPECT_EQ(frame.takenAt, atMicroseconds(12000));
}

struct Damage {
  const char* name;
  std::vector<std::uint8_t> file;
  std::string message;  // part of the error
};

// Builds a small valid still with one value swapped. The value goes in as raw JSON, so text must
// bring its own quotes. An empty value leaves the key out, and an empty key matches none, so two
// empty strings give the untouched still.
std::string stillWith(const std::string& replacedKey, const std::string& value) {
  const std::vector<std::pair<std::string, std::string>> keys = {
      {"width", "4"},
      {"height", "2"},
      {"format", "7"},
      {"timestamp", "0"},
      {"bytes", "\"" + base64(pattern(16)) + "\""},
      {"thumbnail", "null"}};
  std::string json = "{";
  for (const auto& [key, normal] : keys) {
    if (key == replacedKey && value.empty()) continue;  // left out
    // The text is longer than the brace only once a key is written, so leaving out the first key
    // does not leave a leading comma.
    if (json.size() > 1) json += ",";
    json += "\"" + key + "\":" + (key == replacedKey ? value : normal);
  }
  return json + "}";
}

std::vector<Damage> damagedFiles() {
  const std::vector<std::uint8_t> good = gzip(stillWith("", ""));
  std::vector<std::uint8_t> truncated(good.begin(),
                                      good.begin() + static_cast<std::ptrdiff_t>(good.size() / 2));
  std::vector<std::uint8_t> trailing = good;
  trailing.push_back(0);
  std::vector<std::uint8_t> corrupted = good;
  // A gzip member ends with four CRC bytes and four length bytes, so the sixth byte from the end
  // is the third of the CRC. The compressed data stays intact, and only the checksum can give the
  // damage away.
  corrupted[good.size() - 6] ^= 0xFF;  // the CRC of the contents
  // 0xC3 opens a two-byte sequence, and 0x28 cannot continue one.
  std::string badUtf8 = stillWith("bytes", "\"\xC3\x28\"");
  // The cases follow the layers of a still: gzip, JSON, keys and types, then values. Where several
  // rules are broken, the message fixes which one is reported: width 100000 also has too few
  // bytes, but must be refused for its size.
  return {
      {"truncated gzip", truncated, "ends early"},
      {"bytes after the gzip member", trailing, "after its gzip member"},
      {"wrong checksum", corrupted, "damaged"},
      {"no gzip at all", bytesOf(stillWith("", "")), "damaged"},
      {"empty file", {}, "ends early"},
      {"malformed UTF-8", gzip(badUtf8), "not valid JSON"},
      {"not JSON", gzip("{\"width\":"), "not valid JSON"},
      {"a list at the top", gzip("[1,2]"), "not a JSON object"},
      {"missing key", gzip(stillWith("height", "")), "has no \"height\""},
      {"width as text", gzip(stillWith("width", "\"4\"")), "\"width\" is not a number"},
      {"format as true", gzip(stillWith("format", "true")), "\"format\" is not a number"},
      {"bytes as a number", gzip(stillWith("bytes", "16")), "\"bytes\" is not a string"},
      {"thumbnail as a list", gzip(stillWith("thumbnail", "[]")), "neither null nor a string"},
      {"format 11", gzip(stillWith("format", "11")), "Invalid value for nrv_rocl_pixfmt_e"},
      {"format -1", gzip(stillWith("format", "-1")), "Invalid value for nrv_rocl_pixfmt_e"},
      {"bad Base64", gzip(stillWith("bytes", "\"AAA*\"")), "\"bytes\" is not valid Base64"},
      {"Base64 without padding", gzip(stillWith("bytes", "\"AAA\"")),
       "\"bytes\" is not valid Base64"},
      {"fewer bytes than the format needs",
       gzip(stillWith("bytes", "\"" + base64(pattern(15)) + "\"")),
       "\"bytes\" holds 15 bytes, but a 4x2 frame in nrv_rocl_pixfmt_e.nrv_rocl_pixfmt_uyvy_422 "
       "needs 16"},
      {"huge declared size", gzip(stillWith("width", "100000")), "cannot be rendered"},
      {"width 0", gzip(stillWith("width", "0")), "cannot be rendered"},
      {"width beyond 32 bits", gzip(stillWith("width", "1e300")), "\"width\" is out of range"},
      {"timestamp beyond the clock", gzip(stillWith("timestamp", "1e19")),
       "\"timestamp\" is out of range"},
      {"thumbnail of the wrong size",
       gzip(stillWith("thumbnail", "\"" + base64(pattern(100)) + "\"")),
       "\"thumbnail\" holds 100 bytes instead of 57600"},
  };
}

TEST(StillFile, DamagedFilesAreRefusedWithTheirReason) {
  for (const Damage& damage : damagedFiles()) {
    try {
      // Only StillFileError is caught; another exception type escapes and fails the test.
      decodeStillFile(damage.file);
      ADD_FAILURE() << damage.name << ": read without error";
    } catch (const StillFileError& error) {
      EXPECT_NE(std::string(error.what()).find(damage.message), std::string::npos)
          << damage.name << ": " << error.what();
    }
  }
}

TEST(StillFile, AFileThatUnpacksBeyondTheLimitIsRefusedBeforeItTakesTheMemory) {
  // 16 MiB of spaces inside a still pack into a few kilobytes.
  const std::string padded =
      "{\"width\":4," + std::string(std::size_t{16} << 20, ' ') + stillWith("", "").substr(1);
  // The spaces sit between two keys, where JSON allows them. The rest is a whole still without its
  // opening brace, so "width" appears twice with the same value.
  const std::vector<std::uint8_t> bomb = gzip(padded, 9);
  // The packed file is itself below the limit used further down, so only the unpacked size can
  // trigger the refusal.
  ASSERT_LT(bomb.size(), std::size_t{1} << 20);
  EXPECT_NO_THROW(decodeStillFile(bomb)) << "under the default limit it is a still";
  try {
    decodeStillFile(bomb, std::size_t{1} << 20);
    ADD_FAILURE() << "read past the limit";
  } catch (const StillFileError& error) {
    EXPECT_NE(std::string(error.what()).find("unpacks to more than 1048576 bytes"),
              std::string::npos)
        << error.what();
  }
}

TEST(StillFile, TheFuzzerSeedsAreValidOrDamagedAsTheirNamesSay) {
  std::size_t valid = 0;
  std::size_t damaged = 0;
  for (const auto& entry : std::filesystem::directory_iterator(NRV_STILL_SEEDS_DIR)) {
    std::ifstream in(entry.path(), std::ios::binary);
    const std::vector<std::uint8_t> file{std::istreambuf_iterator<char>(in), {}};
    const std::string name = entry.path().filename().string();
    if (name.starts_with("valid_")) {
      ++valid;
      EXPECT_NO_THROW(decodeStillFile(file)) << name;
    } else {
      ++damaged;
      EXPECT_THROW(decodeStillFile(file), StillFileError) << name;
    }
  }
  // There are eleven pixel formats, counting none, plus the thumbnail seed. A new format needs a
  // new seed and a new count here.
  EXPECT_EQ(valid, 12u) << "one a pixel format, and one with a thumbnail";
  EXPECT_GT(damaged, 0u);
}

TEST(ReferenceFrameText, NamesTheFieldsTheLocalTimeAndTheArrayLengths) {
  const char* zone = std::getenv("TZ");
  // Copied before setenv, which may invalidate the pointer that getenv returned.
  const std::string savedZone = zone != nullptr ? zone : "";
  setenv("TZ", "UTC", 1);
  // Makes the C library take up the new zone; without it the local time in the text could still
  // follow the old one.
  tzset();
  const std::vector<std::uint8_t> thumbnail(57600, 1);
  EXPECT_EQ(referenceFrameToString(frameOf(nrv_rocl_pixfmt_uyvy_422, std::vector<std::uint8_t>(16),
                                           takenAtUs, &thumbnail)),
            "ReferenceFrame(width: 4, height: 2, format: nrv_rocl_pixfmt_e.uyvy_422, timestamp: "
            "2027-01-01 00:00:00.123456, bytes: [16 bytes], thumbnail: [57600 bytes])");
  // A default frame has null arrays, which print as null and not as a length of 0.
  ReferenceFrame empty;
  EXPECT_EQ(referenceFrameToString(empty),
            "ReferenceFrame(width: 0, height: 0, format: nrv_rocl_pixfmt_e.none, timestamp: "
            "1970-01-01 00:00:00.000000, bytes: null, thumbnail: null)");
  // An unset TZ and an empty one mean different things, so the variable is removed again if it was
  // not set before.
  if (zone != nullptr) {
    setenv("TZ", savedZone.c_str(), 1);
  } else {
    unsetenv("TZ");
  }
  tzset();
}

TEST(Base64, RoundTripsEveryLengthAndRefusesWhatIsNotStandard) {
  // Lengths 0 to 7 meet each remainder modulo 3, and so each amount of padding: none, one or two
  // signs.
  for (std::size_t length = 0; length < 8; ++length) {
    const std::vector<std::uint8_t> bytes = pattern(length, 3);
    EXPECT_EQ(encodeBase64(bytes), base64(bytes)) << length;
    EXPECT_EQ(decodeBase64(base64(bytes)), bytes) << length;
  }
  // The last two letters of the alphabet are 62 and 63: 111110 111111 111110 111111 regroups into
  // FB FF BF.
  EXPECT_EQ(decodeBase64("+/+/"), (std::vector<std::uint8_t>{0xFB, 0xFF, 0xBF}));
  // Refused here are missing, excess or misplaced padding, the URL alphabet, a line break and data
  // after the padding.
  for (const char* bad : {"A", "AA", "AAA", "A===", "=AAA", "AA=A", "-_AA", "AA\nAA", "AAAA=AAA"}) {
    EXPECT_FALSE(decodeBase64(bad)) << bad;
  }
}

}  // namespace
}  // namespace nrv::imaging
