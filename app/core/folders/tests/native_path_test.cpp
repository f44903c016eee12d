/*
 * Checks that paths Qt has decoded with loss turn back into the bytes of the environment variable
 * they came from. The fixture points HOME at a folder whose name is not valid UTF-8; the tests
 * then ask Qt for its standard locations and compare the converted result with the real path.
 */
#include "core/folders/native_path.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QStandardPaths>

#include <fstream>

#include "core/folders/user_folders.h"
#include "core/testing/temp_home.h"

namespace nrv::core {
namespace {

// A home folder whose name holds the byte 0xE9 (Latin-1 "e acute"), not valid UTF-8.
class Latin1Home : public ::testing::Test {
 protected:
  Latin1Home() {
    std::filesystem::create_directories(home_);
    qputenv("HOME", QByteArray::fromStdString(home_.string()));
    // Without these variables Qt derives its locations from HOME, and nativePathBytes, which tries
    // them before HOME, skips them.
    qunsetenv("XDG_CONFIG_HOME");
    qunsetenv("XDG_DATA_HOME");
    qunsetenv("XDG_CACHE_HOME");
  }
  ~Latin1Home() override { std::filesystem::remove_all(home_); }

  testing::TempHome saved_;  // puts every variable back afterwards
  // Built from saved_, which therefore has to be declared first.
  std::filesystem::path home_ = saved_.path() / "ren\xE9";
};

TEST_F(Latin1Home, PathsUnderHomeKeepItsBytes) {
  const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
  ASSERT_TRUE(config.contains(QChar(0xFFFD))) << "Qt decodes the byte as U+FFFD";
  EXPECT_EQ(nativePath(config), home_ / ".config");
  EXPECT_EQ(nativePath(config + "/NorvantaPro/config.json"),
            home_ / ".config" / "NorvantaPro" / "config.json");
  EXPECT_EQ(documentsDirectory(), home_ / "Documents");
}

TEST_F(Latin1Home, AnXdgFolderIsUsedAsItsOwnBytes) {
  const std::filesystem::path data = saved_.path() / "d\xFF" / "share";
  // This folder lies beside the home folder, not in it, so only XDG_DATA_HOME can supply the byte
  // 0xFF.
  qputenv("XDG_DATA_HOME", QByteArray::fromStdString(data.string()));
  const QString location = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
  EXPECT_EQ(nativePath(location + "/NorvantaPro"), data / "NorvantaPro");
}

TEST_F(Latin1Home, PathsElsewhereAreUtf8) {
  EXPECT_EQ(nativePathBytes(QStringLiteral("/opt/caf\u00E9/x")), "/opt/caf\xC3\xA9/x");
  // A name that only starts like HOME is not under it.
  const QString sibling = QFile::decodeName(QByteArray::fromStdString(home_.string())) + "x/y";
  // The prefix must be followed by a slash, and here an "x" follows; the path is encoded as it
  // stands, with U+FFFD kept.
  EXPECT_EQ(nativePathBytes(sibling), QFile::encodeName(sibling).toStdString());
}

}  // namespace
}  // namespace nrv::core
