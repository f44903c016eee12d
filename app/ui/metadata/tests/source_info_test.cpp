// The rows of the source information table and the panel that shows them.
#include "ui/metadata/source_info_panel.h"
#include "ui/metadata/source_info_rows.h"

#include "input/frames/four_char_code.h"

#include <QApplication>
#include <QLabel>

#include <gtest/gtest.h>

namespace nrv::ui {
namespace {

using input::SourceDescriptor;

// An empty result means that there is no such row; a row without a value is found and holds
// std::monostate, which reads "null".
std::optional<SourceInfoValue> valueOf(const std::vector<SourceInfoRow>& rows,
                                       const std::string& label) {
  for (const SourceInfoRow& row : rows) {
    if (row.label == label) return row.value;
  }
  return std::nullopt;
}

// Keeps the rows' order, so comparing the list also checks the order in which they are shown.
std::vector<std::string> labels(const std::vector<SourceInfoRow>& rows) {
  std::vector<std::string> list;
  for (const SourceInfoRow& row : rows) list.push_back(row.label);
  return list;
}

// The key repeats the persistent ID of the device, and the descriptor also carries the whole
// record, from which the capability rows are read.
SourceDescriptor deckLinkSource(input::DeckLinkDevice device) {
  return {input::DeckLinkSourceKey{device.persistentId}, device.name, "", device};
}

// Default figures are passed as well, so the missing source alone decides that the list is empty.
TEST(SourceInfoRows, NoSourceNoRows) {
  EXPECT_TRUE(sourceInfoRows(std::nullopt, core::SourceStats{}).empty());
}

TEST(SourceInfoRows, ADeckLinkDeviceListsItsRecordThenTheFrameFigures) {
  input::DeckLinkDevice device;
  device.name = "DeckLink Sim HD (1)";
  device.modelName = "DeckLink Sim";
  // This value must read as capture without playback: the rows below expect "yes" and "no".
  device.videoIOSupport = 1;
  device.persistentId = 77;
  device.duplexMode = input::BMDDuplexMode::bmdDuplexHalf;
  device.deviceInterface = input::BMDDeviceInterface::bmdDeviceInterfaceUSB;
  // The frame size gives the fraction 1920 / 120 : 1080 / 120 = 16:9. The aspect ratio as a real
  // number is a figure of its own; it is absent here and so reads "null".
  const core::SourceStats stats{{1920, 1080}, 59.94, input::fourCharCode("2vuy"), std::nullopt};
  const auto rows = sourceInfoRows(deckLinkSource(device), stats);
  EXPECT_EQ(labels(rows), (std::vector<std::string>{"Source Type",
                                                    "Source Name",
                                                    "Model Name",
                                                    "Has Serial Port",
                                                    "Serial Device Name",
                                                    "Supports Ext. Keying",
                                                    "Supports Int. Keying",
                                                    "Supports Capture",
                                                    "Supports Playback",
                                                    "Supports Input Format Detection",
                                                    "Supports HDMI Timecode",
                                                    "Duplex Mode",
                                                    "Device Interface",
                                                    "Persistent ID",
                                                    "Topological ID",
                                                    "Subdevices",
                                                    "Subdevice Index",
                                                    "Resolution",
                                                    "Framerate",
                                                    "Aspect Ratio",
                                                    "Fractional Aspect Ratio",
                                                    "Pixel Format"}));
  // The colour follows the type of the value, not the row: text is white, an integer light blue, a
  // real blue, a frame size green, a fraction amber and no value grey. Truth values have two
  // colours, cyan for yes and red for no. Reals are written with four decimals, so 59.94 reads
  // 59.9400.
  const std::vector<std::tuple<std::string, QString, QColor>> shown{
      {"Source Type", "DeckLink", Qt::white},
      {"Has Serial Port", "no", QColor(244, 67, 54)},
      {"Serial Device Name", "null", QColor(158, 158, 158)},
      {"Supports Capture", "yes", QColor(0, 188, 212)},
      {"Supports Playback", "no", QColor(244, 67, 54)},
      {"Duplex Mode", "Half", Qt::white},
      {"Device Interface", "USB", Qt::white},
      {"Persistent ID", "77", QColor(144, 202, 249)},
      {"Resolution", "w: 1920 h: 1080", QColor(76, 175, 80)},
      {"Framerate", "59.9400", QColor(33, 150, 243)},
      {"Aspect Ratio", "null", QColor(158, 158, 158)},
      {"Fractional Aspect Ratio", "16:9", QColor(255, 193, 7)},
      {"Pixel Format", "8BitYUV", Qt::white},
  };
  for (const auto& [label, text, colour] : shown) {
    // Adds the row's label to any failure inside the loop, which would otherwise not tell which
    // row was wrong.
    SCOPED_TRACE(label);
    const auto value = valueOf(rows, label);
    // Ends the test when the row is missing, because the next lines dereference the optional.
    ASSERT_TRUE(value);
    EXPECT_EQ(sourceInfoValueText(*value), text);
    EXPECT_EQ(sourceInfoValueColour(*value), colour);
  }
}

TEST(SourceInfoRows, AnNdiSenderShowsItsAddressAndFourCc) {
  // The NDI record only points at its texts; string literals outlive it, so the pointers stay
  // valid while the sender is made from it.
  NDIlib_source_t record{"STUDIO (Cam 1)", "10.0.0.5:5961"};
  const input::NdiSource sender = input::NdiSource::fromRecord(record);
  // The ratio 1.5 differs on purpose from 3840 / 2160, about 1.7778, so the test shows that the
  // row takes the given figure and does not work it out from the size.
  const core::SourceStats stats{{3840, 2160}, 50.0, NDIlib_FourCC_video_type_UYVY, 1.5};
  const auto rows =
      sourceInfoRows(SourceDescriptor{input::NdiSourceKey{0}, sender.name(), "", sender}, stats);
  // The registered sign is followed by the variation selector U+FE0F, an invisible character that
  // counts in the comparison.
  EXPECT_EQ(sourceInfoValueText(*valueOf(rows, "Source Type")),
            QString::fromUtf8("NDI\u00AE\uFE0F"));
  EXPECT_EQ(sourceInfoValueText(*valueOf(rows, "Source IP:Port")), "10.0.0.5:5961");
  EXPECT_EQ(sourceInfoValueText(*valueOf(rows, "URL Address")), "10.0.0.5:5961");
  EXPECT_EQ(sourceInfoValueText(*valueOf(rows, "FourCC")), "UYVY");
  EXPECT_EQ(sourceInfoValueText(*valueOf(rows, "Aspect Ratio")), "1.5000");
}

// A missing pixel format drops its row altogether, unlike a missing aspect ratio, whose row stays
// and reads "null". A frame size of 0 x 0 must give 0:0 rather than divide by zero.
TEST(SourceInfoRows, ACameraWithoutFourCcHasNoPixelFormatRow) {
  const auto rows = sourceInfoRows(SourceDescriptor{input::CameraSourceKey{}, "Webcam", "", {}},
                                   core::SourceStats{{0, 0}, 0.0, std::nullopt, std::nullopt});
  EXPECT_FALSE(valueOf(rows, "Pixel Format"));
  EXPECT_EQ(sourceInfoValueText(*valueOf(rows, "Source Type")), "Camera");
  EXPECT_EQ(sourceInfoValueText(*valueOf(rows, "Fractional Aspect Ratio")), "0:0");
}

TEST(SourceInfoRows, FractionsReduceWithTheSignOnTop) {
  // The greatest common divisor of 1920 and 1080 is 120, which leaves 16 and 9.
  EXPECT_EQ(reduceFraction(1920, 1080), (Fraction{16, 9}));
  EXPECT_EQ(reduceFraction(-4, 6), (Fraction{2, -3})) << "s x n / g : s x d / g";
  EXPECT_EQ(reduceFraction(0, 1080), (Fraction{0, 0}));
  EXPECT_EQ(reduceFraction(1920, 0), (Fraction{0, 0}));
  // The code's lowest byte is the letter N, so reading from the lowest byte up spells the name.
  EXPECT_EQ(fourCcText(NDIlib_FourCC_video_type_NV12), "NV12") << "lowest byte first";
}

TEST(SourceInfoPanel, FollowsTheSourceAndItsFigures) {
  core::Observable<input::SelectedSource> source;
  core::Observable<core::SourceStats> stats;
  SourceInfoPanel panel(source, stats);
  EXPECT_TRUE(panel.findChildren<QLabel*>().empty()) << "no source: empty";
  input::DeckLinkDevice device;
  device.name = "Card";
  source.set(deckLinkSource(device));
  stats.set(core::SourceStats{{1280, 720}, 25.0, std::nullopt, std::nullopt});
  // Value labels are named "value" and the row's index. Row 0 is the source type, so the name is
  // in value1.
  const auto* name = panel.findChild<QLabel*>("value1");
  ASSERT_NE(name, nullptr);
  EXPECT_EQ(name->text(), "Card");
  const auto rows = panel.rows();
  // The index is looked up by label, so rows added before the resolution do not break the test.
  const auto resolution =
      std::find_if(rows.begin(), rows.end(), [](const auto& r) { return r.label == "Resolution"; });
  ASSERT_NE(resolution, rows.end());
  const auto* shown = panel.findChild<QLabel*>(
      QStringLiteral("value%1").arg(std::distance(rows.begin(), resolution)));
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->text(), "w: 1280 h: 720");
  source.set(std::nullopt);
  // findChildren would still list labels that only wait for deleteLater, so the old ones must have
  // left the panel by the time set returns.
  EXPECT_TRUE(panel.findChildren<QLabel*>().empty());
}

}  // namespace
}  // namespace nrv::ui
