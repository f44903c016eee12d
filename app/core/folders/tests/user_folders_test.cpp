/*
 * Checks that the folder paths follow the home folder set up by TempHome, which each test creates
 * before its first lookup.
 */
#include "core/folders/user_folders.h"

#include <gtest/gtest.h>

#include <fstream>

#include "core/testing/temp_home.h"

namespace nrv::core {
namespace {

TEST(UserFolders, TheFourFoldersLieUnderNorvantaProInTheDocumentsFolder) {
  const testing::TempHome home;
  EXPECT_EQ(documentsDirectory(), home.documents());
  ensureUserFolders();
  for (const char* name : {"logs", "luts", "colormaps", "stills"}) {
    EXPECT_TRUE(std::filesystem::is_directory(home.documents() / "NorvantaPRO" / name)) << name;
  }
  EXPECT_EQ(logsFolder(), home.documents() / "NorvantaPRO" / "logs");
  EXPECT_EQ(stillsFolder(), home.documents() / "NorvantaPRO" / "stills");
  ensureUserFolders();  // a second run finds them there
}

TEST(UserFolders, DocumentsFolderFollowsTheUsersDirectoryConfiguration) {
  const testing::TempHome home;
  std::filesystem::create_directories(home.path() / ".config");
  // The temporary stream is destroyed at the end of this statement, which writes and closes the
  // file before documentsDirectory() looks the folder up.
  std::ofstream(home.path() / ".config" / "user-dirs.dirs")
      << "XDG_DOCUMENTS_DIR=\"$HOME/Papers\"\n";
  EXPECT_EQ(documentsDirectory(), home.path() / "Papers");
}

}  // namespace
}  // namespace nrv::core
