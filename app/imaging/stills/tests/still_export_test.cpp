// Stills exported through the stills worker and the renderer library of this build, each file
// read back by a decoder that is not the encoder's: the PNG's chunks, filter bytes and zlib
// header parsed here and its pixels inflated with zlib, the JPEG's quantisation tables read
// from its markers, and every format's picture decoded by Qt's image readers.
#include "imaging/stills/still_export.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>

#include <fstream>
#include <iterator>

#include "imaging/renderer/tests/imaging_test_support.h"
#include "imaging/stills/export_format.h"
#include "imaging/stills/stills_library.h"

namespace nrv::imaging {
namespace {

namespace fs = std::filesystem;
using testing::LogWatch;
using testing::processEventsUntil;

// The block borders fall at x = 32 and y = 16. The PNG helpers below size their buffers from these
// two constants, so they only fit files exported from a frame of this size.
constexpr int width = 64;
constexpr int height = 32;

// A file that cannot be opened gives an empty vector, which the signature checks of the parsers
// then report.
std::vector<std::uint8_t> contentsOf(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Each byte is widened before its shift: a plain uint8_t would be promoted to int, and a first
// byte of 0x80 or more would reach the sign bit. The bytes 00 00 00 40 give 64.
std::uint32_t bigEndian32(const std::uint8_t* p) {
  return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) |
         p[3];
}

// Four flat colour blocks, so that a palette (GIF) keeps every colour exactly.
ReferenceFrame blocksFrame() {
  std::vector<std::uint8_t> bgra(static_cast<std::size_t>(width) * height * 4);
  const std::uint8_t colours[4][3] = {{200, 30, 10}, {20, 180, 40}, {10, 40, 220}, {250, 250, 250}};
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // The two comparisons make an index from 0 to 3, row half first. Pixel (40, 20) gives 1 * 2
      // + 1 = 3, the near-white block.
      const auto& c = colours[(y >= height / 2) * 2 + (x >= width / 2)];
      std::uint8_t* p = &bgra[(static_cast<std::size_t>(y) * width + x) * 4];
      // The table holds red, green, blue and the frame wants blue first, so the first block is
      // stored as 10, 30, 200, 255.
      p[0] = c[2];
      p[1] = c[1];
      p[2] = c[0];
      p[3] = 255;
    }
  }
  return ReferenceFrame{width,
                        height,
                        nrv_rocl_pixfmt_bgra_8888,
                        std::chrono::system_clock::now(),
                        std::make_shared<const std::vector<std::uint8_t>>(std::move(bgra)),
                        nullptr};
}

// What the renderer makes of the frame: the picture every export must hold.
std::vector<std::uint8_t> convertedPixels(const ReferenceFrame& frame) {
  RendererLibrary library(testing::builtLibraryFolder());
  std::vector<std::uint8_t> rgba(static_cast<std::size_t>(frame.width) * frame.height * 4);
  const FrameSize size{frame.width, frame.height};
  // Source and target have the same size, so each can be compared with an export pixel by pixel. A
  // failed conversion is recorded here, but the buffer is still returned.
  EXPECT_EQ(library.renderThumbnail(*frame.bytes, size, rgba, size, frame.pixelFormat),
            nrv_rocl_res_ok);
  return rgba;
}

struct PngStream {
  std::uint8_t colourType = 0;
  std::vector<std::uint8_t> idat;  // the zlib stream, its chunks joined
};

// Walks the chunks after the 8-byte signature. A chunk is a 4-byte length, a 4-byte type, the data
// and a 4-byte CRC, so it takes 12 bytes more than its data: an IHDR with 13 data bytes starts at
// 8 and the next chunk at 33. The CRCs are not compared.
PngStream parsePng(const std::vector<std::uint8_t>& file) {
  PngStream png;
  const std::uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  EXPECT_TRUE(file.size() > 8 && std::equal(signature, signature + 8, file.begin()));
  for (std::size_t at = 8; at + 12 <= file.size();) {
    const std::uint32_t length = bigEndian32(&file[at]);
    const std::string type(file.begin() + at + 4, file.begin() + at + 8);
    const std::uint8_t* data = &file[at + 8];
    // The header data holds the width in bytes 0 to 3, the height in 4 to 7, the bit depth in byte
    // 8 and the colour type in byte 9.
    if (type == "IHDR") {
      EXPECT_EQ(bigEndian32(data), std::uint32_t{width});
      EXPECT_EQ(bigEndian32(data + 4), std::uint32_t{height});
      EXPECT_EQ(data[8], 8) << "8 bits a channel";
      png.colourType = data[9];
    }
    // An encoder may split the zlib stream at any byte, so the pieces are joined in file order
    // before anything reads them.
    if (type == "IDAT") png.idat.insert(png.idat.end(), data, data + length);
    at += 12 + length;
  }
  return png;
}

std::vector<std::uint8_t> inflated(const std::vector<std::uint8_t>& stream) {
  // One byte more than the 32 * 257 = 8224 expected, so a stream that is one byte too long still
  // inflates and shows up in the caller's size check. A longer one makes uncompress fail.
  std::vector<std::uint8_t> out(static_cast<std::size_t>(height) * (1 + width * 4) + 1);
  // In and out: the room available before the call, the bytes produced after it.
  uLongf size = static_cast<uLongf>(out.size());
  EXPECT_EQ(uncompress(out.data(), &size, stream.data(), static_cast<uLong>(stream.size())), Z_OK);
  out.resize(size);
  return out;
}

// Picks the neighbour (a left, b above, c above left) closest to a + b - c, computed in int
// because that sum can leave 0 to 255. The order of the tests settles ties as PNG demands, a
// before b before c: for a = 24, b = 12, c = 20 the estimate is 16, the distances are 8, 4 and 4,
// and b wins.
std::uint8_t paethPredictor(int a, int b, int c) {
  const int p = a + b - c;
  const int pa = std::abs(p - a);
  const int pb = std::abs(p - b);
  const int pc = std::abs(p - c);
  if (pa <= pb && pa <= pc) return static_cast<std::uint8_t>(a);
  return static_cast<std::uint8_t>(pb <= pc ? b : c);
}

// The rows unfiltered by the Paeth rule, 4 bytes a pixel.
std::vector<std::uint8_t> unfilteredPaeth(const std::vector<std::uint8_t>& rows) {
  const std::size_t stride = static_cast<std::size_t>(width) * 4;
  std::vector<std::uint8_t> pixels(stride * height);
  for (int y = 0; y < height; ++y) {
    // Each row is one filter byte and 256 pixel bytes, so row 2 starts at 514 and its pixels at
    // 515. The filter byte is skipped, not looked at; the caller checks it.
    const std::uint8_t* in = &rows[y * (stride + 1) + 1];
    std::uint8_t* out = &pixels[y * stride];
    for (std::size_t i = 0; i < stride; ++i) {
      // The neighbours come from the rebuilt output, not from the filtered input, so rows and
      // bytes must be handled in this order. Neighbours outside the picture count as 0: the top
      // row is predicted from the left, the first pixel of a row from above.
      const int a = i >= 4 ? out[i - 4] : 0;
      const int b = y > 0 ? out[i - stride] : 0;
      const int c = (i >= 4 && y > 0) ? out[i - stride - 4] : 0;
      // The sum wraps modulo 256, as the filter requires: 250 + 10 is stored as 4.
      out[i] = static_cast<std::uint8_t>(in[i] + paethPredictor(a, b, c));
    }
  }
  return pixels;
}

// The 64 entries of each quantisation table in the file's DQT segments.
std::vector<std::vector<int>> jpegQuantisationTables(const std::vector<std::uint8_t>& file) {
  std::vector<std::vector<int>> tables;
  EXPECT_TRUE(file.size() > 4 && file[0] == 0xFF && file[1] == 0xD8) << "starts with SOI";
  // Steps from marker to marker. The length field counts its own two bytes but not the two of the
  // marker: a segment with one 8-bit table has length 2 + 1 + 64 = 67, so the next marker is at +
  // 69.
  for (std::size_t at = 2; at + 4 <= file.size();) {
    EXPECT_EQ(file[at], 0xFF);
    const std::uint8_t marker = file[at + 1];
    if (marker == 0xDA || marker == 0xD9) break;  // the scan follows: no more tables
    const std::size_t length = (std::size_t{file[at + 2]} << 8) | file[at + 3];
    if (marker == 0xDB) {
      // One segment may hold several tables, each led by a byte with the entry size in its high
      // half and the table number in its low half. The number is dropped, and the entries stay in
      // the file's zigzag order.
      for (std::size_t p = at + 4; p < at + 2 + length;) {
        const bool sixteenBit = (file[p] >> 4) != 0;
        ++p;
        std::vector<int> table;
        for (int i = 0; i < 64; ++i, p += sixteenBit ? 2 : 1)
          table.push_back(sixteenBit ? (file[p] << 8) | file[p + 1] : file[p]);
        tables.push_back(table);
      }
    }
    at += 2 + length;
  }
  return tables;
}

class StillExportTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { testing::startRendererOnMainThread(); }
  // The fixture's members, library_ among them, are already constructed when this runs.
  void SetUp() override { testing::useTemporaryHome(); }

  // Exports the frame with the dialog answering `answer`, and waits for the outcome.
  ExportOutcome exportAs(const ReferenceFrame& frame, std::optional<fs::path> answer) {
    // The file dialog is replaced by a callback that answers at once; nullopt stands for a
    // cancelled dialog.
    StillExporter exporter(library_, [answer](auto give) { give(answer); });
    std::optional<ExportOutcome> outcome;
    exporter.exportReferenceFrame(frame, [&](ExportOutcome o) { outcome = o; });
    // The outcome arrives through the event loop, so the loop must run while waiting. On a timeout
    // the failure is recorded and a default outcome is returned, which lets the caller's own
    // checks run.
    EXPECT_TRUE(processEventsUntil([&] { return outcome.has_value(); }, 60000));
    return outcome.value_or(ExportOutcome{});
  }

  std::vector<std::string> folderEntries() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder_))
      names.push_back(entry.path().filename().string());
    // A directory iterator promises no order, so the names are sorted to be comparable. Subfolders
    // are listed but not entered.
    std::sort(names.begin(), names.end());
    return names;
  }

  // The order of these three matters: each is initialised from the one before it, and on
  // destruction the library goes first, while its folder still exists.
  QTemporaryDir dir_;
  fs::path folder_{dir_.path().toStdString()};
  StillsLibrary library_{
      StillsLibrary::Options{folder_ / "stills-root", testing::builtLibraryFolder()}};
};

TEST_F(StillExportTest, EachFormatIsWrittenWholeAndReadsBackAsTheConvertedPicture) {
  ASSERT_TRUE(testing::rendererLibraryBuilt()) << testing::missingRendererText();
  const ReferenceFrame frame = blocksFrame();
  const std::vector<std::uint8_t> expected = convertedPixels(frame);
  struct Case {
    const char* name;
    bool lossy;  // JPEG: no alpha, chroma subsampled, and a few levels off
  };
  // ".PNG" and ".Tiff": an extension typed in capitals is the format it names.
  const Case cases[] = {{"still.png", false}, {"still.jpg", true},  {"still.jpeg", true},
                        {"still.bmp", false}, {"still.gif", false}, {"still.tiff", false},
                        {"still.tga", false}, {"CAPS.PNG", false},  {"Mixed.Tiff", false}};
  // The decoder smooths the subsampled chroma across the blocks' edges.
  const auto nearAnEdge = [](int x, int y) {
    // Leaves out columns 30 to 34 and rows 14 to 18, for lossy cases only.
    return std::abs(x - width / 2) < 3 || std::abs(y - height / 2) < 3;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path file = folder_ / c.name;
    // A fresh watch for each case, so a line logged for an earlier file cannot satisfy this one.
    LogWatch log;
    const ExportOutcome outcome = exportAs(frame, file);
    ASSERT_EQ(outcome.end, ExportEnd::written) << log.dump();
    EXPECT_EQ(outcome.file, file);
    EXPECT_TRUE(log.has(core::LogLevel::info, core::LogServices::gfx,
                        "Exported reference frame to " + file.string()));

    QImageReader reader(QString::fromStdString(file.string()));
    // Palette and blue-first images are brought to the byte order of the expected pixels. A null
    // image stays null, so the check below still catches a failed read.
    const QImage image = reader.read().convertToFormat(QImage::Format_RGBA8888);
    ASSERT_FALSE(image.isNull()) << reader.errorString().toStdString();
    ASSERT_EQ(image.width(), width);
    ASSERT_EQ(image.height(), height);
    int worst = 0;
    for (int y = 0; y < height; ++y) {
      const std::uint8_t* row = image.constScanLine(y);
      for (int i = 0; i < width * 4; ++i) {
        // The index i counts bytes: i = 130 is column 32, channel 2 (blue), and is skipped as near
        // an edge; every fourth byte is alpha.
        if (c.lossy && (i % 4 == 3 || nearAnEdge(i / 4, y))) continue;
        worst = std::max(worst, std::abs(row[i] - expected[(y * width) * 4 + i]));
      }
    }
    EXPECT_LE(worst, c.lossy ? 4 : 0);
  }
  std::vector<std::string> names;
  for (const Case& c : cases) names.push_back(c.name);
  std::sort(names.begin(), names.end());
  // The library's own root lies in the same folder and belongs in the list. The second sort puts
  // it in its place.
  names.push_back("stills-root");
  std::sort(names.begin(), names.end());
  EXPECT_EQ(folderEntries(), names) << "no temporary file stays behind";
}

TEST_F(StillExportTest, APngHasThePaethFilterOnEveryRowAndDeflateLevelSix) {
  ASSERT_TRUE(testing::rendererLibraryBuilt()) << testing::missingRendererText();
  const ReferenceFrame frame = blocksFrame();
  const fs::path file = folder_ / "filters.png";
  ASSERT_EQ(exportAs(frame, file).end, ExportEnd::written);

  const PngStream png = parsePng(contentsOf(file));
  EXPECT_EQ(png.colourType, 6) << "RGBA";
  ASSERT_GE(png.idat.size(), 2u);
  const std::uint8_t cmf = png.idat[0];
  const std::uint8_t flg = png.idat[1];
  EXPECT_EQ(cmf & 0x0F, 8) << "deflate";
  // The two header bytes read as one big-endian number must be a multiple of 31: 0x78 0x9C gives
  // 30876 = 31 * 996, and its top two flag bits are 2.
  EXPECT_EQ((cmf * 256 + flg) % 31, 0) << "a valid zlib header";
  // zlib writes its level into the header's FLEVEL bits: 2 is levels 6 (its default) alone.
  EXPECT_EQ(flg >> 6, 2) << "deflate level 6";

  const std::vector<std::uint8_t> rows = inflated(png.idat);
  // Must hold before the loop indexes the rows: 32 rows of 257 bytes, no more and no less.
  ASSERT_EQ(rows.size(), static_cast<std::size_t>(height) * (1 + width * 4));
  for (int y = 0; y < height; ++y)
    EXPECT_EQ(rows[y * (1 + width * 4)], 4) << "row " << y << " is not Paeth filtered";
  // The filter bytes only claim a filter. Undoing it and getting the exact picture proves that it
  // was applied.
  EXPECT_EQ(unfilteredPaeth(rows), convertedPixels(frame));
}

TEST_F(StillExportTest, AJpegIsAtQualityOneHundred) {
  ASSERT_TRUE(testing::rendererLibraryBuilt()) << testing::missingRendererText();
  const fs::path file = folder_ / "quality.jpg";
  ASSERT_EQ(exportAs(blocksFrame(), file).end, ExportEnd::written);
  // At quality 100 the IJG scaling turns every entry of the standard tables into 1.
  const std::vector<std::vector<int>> tables = jpegQuantisationTables(contentsOf(file));
  // Without a table the loop below would check nothing and pass.
  ASSERT_FALSE(tables.empty());
  // The scale factor at quality 100 is 200 - 2 * 100 = 0, so an entry of 16 becomes (16 * 0 + 50)
  // / 100 = 0 and is raised to the minimum of 1.
  for (const std::vector<int>& table : tables) EXPECT_EQ(table, std::vector<int>(64, 1));
}

TEST_F(StillExportTest, AUhdStillIsWrittenAtItsFullSize) {
  ASSERT_TRUE(testing::rendererLibraryBuilt()) << testing::missingRendererText();
  constexpr int uhdWidth = 3840;
  constexpr int uhdHeight = 2160;
  // This format packs two pixels into four bytes, so the frame takes 3840 * 2160 * 2 = 16588800
  // bytes. The content is flat, since only the size is checked.
  std::vector<std::uint8_t> uyvy(static_cast<std::size_t>(uhdWidth) * uhdHeight * 2, 0x80);
  const ReferenceFrame frame{uhdWidth,
                             uhdHeight,
                             nrv_rocl_pixfmt_uyvy_422,
                             std::chrono::system_clock::now(),
                             std::make_shared<const std::vector<std::uint8_t>>(std::move(uyvy)),
                             nullptr};
  const fs::path file = folder_ / "uhd.bmp";
  ASSERT_EQ(exportAs(frame, file).end, ExportEnd::written);
  const QSize size = QImageReader(QString::fromStdString(file.string())).size();
  EXPECT_EQ(size, QSize(uhdWidth, uhdHeight));
}

TEST_F(StillExportTest, CancelsAndFailuresWriteNothingAndSayWhy) {
  ASSERT_TRUE(testing::rendererLibraryBuilt()) << testing::missingRendererText();
  const ReferenceFrame frame = blocksFrame();
  struct Case {
    std::optional<fs::path> answer;
    ExportEnd end;
    core::LogLevel level;
    std::string logged;
  };
  // The match on the extension is exact: ".tif" is refused although ".tiff" is a format. The text
  // of each refusal quotes the extension with its dot.
  const Case cases[] = {
      {std::nullopt, ExportEnd::cancelled, core::LogLevel::info, "Export cancelled"},
      {folder_ / "noextension", ExportEnd::failed, core::LogLevel::error,
       "No file extension provided for export"},
      {folder_ / "still.tif", ExportEnd::failed, core::LogLevel::error,
       "Unsupported export format: \".tif\""},
      {folder_ / "still.webp", ExportEnd::failed, core::LogLevel::error,
       "Unsupported export format: \".webp\""},
      // A folder that does not exist: the write fails and the user is told.
      {folder_ / "missing" / "still.png", ExportEnd::failed, core::LogLevel::error,
       "Failed to write the exported frame to " + (folder_ / "missing" / "still.png").string()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.logged);
    LogWatch log;
    const ExportOutcome outcome = exportAs(frame, c.answer);
    EXPECT_EQ(outcome.end, c.end);
    EXPECT_TRUE(outcome.file.empty());
    EXPECT_TRUE(log.has(c.level, core::LogServices::gfx, c.logged)) << log.dump();
  }
  // Checked after all the cases, so it also shows that the failed write did not create the folder
  // "missing".
  EXPECT_EQ(folderEntries(), std::vector<std::string>{"stills-root"});

  // A format the renderer cannot convert.
  ReferenceFrame rgba = frame;
  // Only the format tag changes. Both formats take four bytes a pixel, so the buffer still has the
  // right length and the format alone causes the failure.
  rgba.pixelFormat = nrv_rocl_pixfmt_rgba_8888;
  LogWatch log;
  EXPECT_EQ(exportAs(rgba, folder_ / "rgba.png").end, ExportEnd::failed);
  EXPECT_TRUE(log.has(core::LogLevel::error, core::LogServices::gfx,
                      "Failed to convert reference frame for export"));
  EXPECT_FALSE(fs::exists(folder_ / "rgba.png"));
}

TEST(ExportFormat, ExtensionsNameTheirFormatsInAnyCase) {
  // The extension keeps its case and its dot, starts at the last dot of the file name, and ignores
  // dots in folder names. Case is only levelled when the format is looked up.
  EXPECT_EQ(exportExtensionOf("/a/b.c/still.PNG"), ".PNG");
  EXPECT_EQ(exportExtensionOf("/a/b.c/still"), "");
  EXPECT_EQ(exportExtensionOf("/a/archive.tar.gz"), ".gz");
  EXPECT_EQ(exportFormatForExtension(".JpEg"), ExportFormat::jpg);
  EXPECT_EQ(exportFormatForExtension(".tga"), ExportFormat::tga);
  EXPECT_EQ(exportFormatForExtension(".tif"), std::nullopt);
  EXPECT_EQ(exportFormatForExtension(""), std::nullopt);
  EXPECT_EQ(exportFormatText(ExportFormat::tiff), "ExportFormat.tiff");
}

}  // namespace
}  // namespace nrv::imaging
