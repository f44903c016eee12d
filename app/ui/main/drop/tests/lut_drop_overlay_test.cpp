// Drops onto the overlay's body under the offscreen platform, as the window system delivers
// them: a drag entering with file URLs, then the drop.
#include "ui/main/drop/lut_drop_overlay.h"
#include "ui/controls/tests/wait_until.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QTemporaryDir>
#include <QUrl>
#include <QWidget>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace nrv::ui {
namespace {

namespace fs = std::filesystem;
using testing::waitUntil;

// The stream is a temporary, so the file is flushed and closed when the statement ends and the
// next line can already read it.
void write(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

std::string read(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A missing folder gives an empty list, the same as an empty one. The names are sorted because
// directory iteration has no fixed order.
std::vector<std::string> namesIn(const fs::path& folder) {
  std::vector<std::string> names;
  if (!fs::exists(folder)) return names;
  for (const auto& entry : fs::directory_iterator(folder))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// The member order matters: the overlay is a child of the body and is declared after it, so it is
// destroyed first and detaches itself. The other way round, the body would delete a member it does
// not own. The folder lambda reads luts_ at each drop, after SetUp has filled it.
class LutDrop : public ::testing::Test {
 protected:
  void SetUp() override {
    desktop_ = fs::path(dir_.path().toStdString()) / "desktop";
    // Only the path is set here; the folder is not created, so a successful copy also shows that a
    // missing LUT folder is no obstacle.
    luts_ = fs::path(dir_.path().toStdString()) / "Documents" / "NorvantaPRO" / "luts";
    fs::create_directories(desktop_);
    body_.resize(800, 600);
    // The overlay is a child widget and counts as visible only while its parent is shown.
    body_.show();
  }

  // Events are sent synchronously, so the copying is finished when this returns. No event loop has
  // run by then, so the fade timer cannot have fired and the verdict can still be checked.
  void drop(const std::vector<fs::path>& files) {
    QMimeData data;
    QList<QUrl> urls;
    for (const auto& file : files)
      urls.push_back(QUrl::fromLocalFile(QString::fromStdString(file.string())));
    data.setUrls(urls);
    QDragEnterEvent enter(QPoint(400, 300), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&body_, &enter);
    EXPECT_TRUE(enter.isAccepted());
    EXPECT_TRUE(overlay_.dragging());
    EXPECT_TRUE(overlay_.isVisible());
    QDropEvent dropEvent(QPointF(400, 300), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&body_, &dropEvent);
    EXPECT_TRUE(dropEvent.isAccepted());
  }

  QTemporaryDir dir_;
  fs::path desktop_;
  fs::path luts_;
  QWidget body_;
  LutDropOverlay overlay_{&body_, [this] { return luts_; }};
};

TEST_F(LutDrop, CubeFilesAreCopiedAndTheOverlayTurnsGreenThenClears) {
  write(desktop_ / "warm.cube", "LUT_3D_SIZE 2\n");
  write(desktop_ / "notes.png", "png");
  // Of the three, one is a real LUT, one has the wrong extension and one was never written to
  // disk; just the first may arrive.
  drop({desktop_ / "warm.cube", desktop_ / "notes.png", desktop_ / "gone.cube"});
  EXPECT_EQ(overlay_.validity(), true);
  EXPECT_EQ(overlay_.background(), QColor(0x4C, 0xAF, 0x50));
  EXPECT_EQ(namesIn(luts_), std::vector<std::string>{"warm.cube"});  // no temporary left
  EXPECT_EQ(read(luts_ / "warm.cube"), "LUT_3D_SIZE 2\n");
  EXPECT_TRUE(waitUntil([&] { return !overlay_.dragging() && !overlay_.validity(); }, 2000));
  EXPECT_FALSE(overlay_.isVisible());
}

TEST_F(LutDrop, NoCubeFileTurnsRedAndCopiesNothing) {
  // The extension test is exact: ".CUBE" is not a LUT file.
  write(desktop_ / "a.png", "png");
  write(desktop_ / "LOUD.CUBE", "LUT_3D_SIZE 2\n");
  drop({desktop_ / "a.png", desktop_ / "LOUD.CUBE"});
  EXPECT_EQ(overlay_.validity(), false);
  EXPECT_EQ(overlay_.background(), QColor(0xF4, 0x43, 0x36));
  // Holds whether the folder was never created or was created and left empty.
  EXPECT_TRUE(namesIn(luts_).empty());
  EXPECT_TRUE(waitUntil([&] { return !overlay_.dragging() && !overlay_.validity(); }, 2000));
}

TEST_F(LutDrop, AnExistingLutOfTheSameNameIsNeverReplaced) {
  fs::create_directories(luts_);
  write(luts_ / "look.cube", "mine");
  write(desktop_ / "look.cube", "theirs");
  drop({desktop_ / "look.cube"});
  EXPECT_EQ(read(luts_ / "look.cube"), "mine");
  // Also rules out a second copy under a changed name.
  EXPECT_EQ(namesIn(luts_), std::vector<std::string>{"look.cube"});
}

TEST_F(LutDrop, LeavingClearsTheOverlayAfterTheFade) {
  QMimeData data;
  // The file need not exist, since an entering drag is only asked whether it carries URLs.
  data.setUrls({QUrl::fromLocalFile(QStringLiteral("/tmp/x.cube"))});
  QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(&body_, &enter);
  ASSERT_TRUE(overlay_.dragging());
  QDragLeaveEvent leave;
  QCoreApplication::sendEvent(&body_, &leave);
  EXPECT_TRUE(overlay_.dragging());  // the fade has its 200 ms
  // The limit is ten times the fade, which leaves room for a slow machine.
  EXPECT_TRUE(waitUntil([&] { return !overlay_.dragging(); }, 2000));
}

}  // namespace
}  // namespace nrv::ui
