// The folder list on a real temporary folder: what it lists, and that it follows copies,
// deletions and renames made by hand, in the folder and in subfolders made after the start.
#include "core/files/folder_file_list.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "core/testing/event_loop.h"

namespace nrv::core {
namespace {

namespace fs = std::filesystem;

// The text is the same for any extension, as the list looks at names and file types and never
// opens a file.
void touch(const fs::path& file) {
  fs::create_directories(file.parent_path());
  std::ofstream(file) << "LUT_3D_SIZE 2\n";
}

std::vector<std::string> names(const std::vector<fs::path>& files) {
  std::vector<std::string> out;
  for (const fs::path& file : files) out.push_back(file.filename().string());
  return out;
}

class FolderFileListTest : public ::testing::Test {
 protected:
  // A subfolder of the temporary folder, so it does not exist until a test or start() makes it.
  fs::path root() const { return fs::path(dir_.path().toStdString()) / "luts"; }
  // Changes arrive through the Qt event loop and after the watch's settle time, so the loop has to
  // run while waiting. The whole list is compared, order included.
  bool listsSoon(const FolderFileList& list, const std::vector<std::string>& expected) {
    return testing::processEventsUntil(
        [&] { return names(list.files().value().files) == expected; }, 5000);
  }

  QTemporaryDir dir_;
};

TEST_F(FolderFileListTest, MakesTheFolderAndListsOnlyExactExtensionsSortedByName) {
  touch(root() / "b.cube");
  touch(root() / "sub" / "A.cube");
  touch(root() / "c.CUBE");
  touch(root() / "d.cube.txt");
  fs::create_directories(root() / "folder.cube");  // a folder, not a file
  FolderFileList list(root(), ".cube");
  // Constructing the list reads nothing from disk; the first listing happens inside start(),
  // before it returns.
  EXPECT_FALSE(list.files().value().listed);
  list.start();
  EXPECT_TRUE(list.files().value().listed);
  // Sorting goes by stem and not by path, so "sub/A.cube" comes before "b.cube". "d.cube.txt"
  // drops out because its extension is ".txt".
  EXPECT_EQ(names(list.files().value().files), (std::vector<std::string>{"A.cube", "b.cube"}));

  // Two levels are missing here, and start() makes both.
  FolderFileList fresh(fs::path(dir_.path().toStdString()) / "new" / "colormaps", ".json");
  fresh.start();
  EXPECT_TRUE(fs::is_directory(fresh.folder()));
  // An empty folder still counts as listed, which sets it apart from an unknown one.
  EXPECT_TRUE(fresh.files().value().listed);
  EXPECT_TRUE(fresh.files().value().files.empty());
}

// Each change is made by hand on disk after the list started; the list follows it.
TEST_F(FolderFileListTest, FollowsChangesMadeOnDisk) {
  struct Case {
    const char* what;
    std::function<void(const fs::path&)> change;
    std::vector<std::string> expected;
  };
  // The cases share one folder and one list, so their order matters: each expected list includes
  // the effect of the changes before it. The third case also relies on the second, whose refresh
  // put the new subfolders under watch; without that, a file added in "new/deeper" would go
  // unnoticed.
  const std::vector<Case> cases{
      {"a file copied in", [](const fs::path& r) { touch(r / "m.cube"); }, {"a.cube", "m.cube"}},
      {"a file in a new subfolder",
       [](const fs::path& r) { touch(r / "new" / "deeper" / "k.cube"); },
       {"a.cube", "k.cube", "m.cube"}},
      {"a file added to that subfolder later",
       [](const fs::path& r) { touch(r / "new" / "deeper" / "l.cube"); },
       {"a.cube", "k.cube", "l.cube", "m.cube"}},
      {"a file deleted",
       [](const fs::path& r) { fs::remove(r / "m.cube"); },
       {"a.cube", "k.cube", "l.cube"}},
      {"a file renamed",
       [](const fs::path& r) { fs::rename(r / "a.cube", r / "z.cube"); },
       {"k.cube", "l.cube", "z.cube"}},
      {"a subfolder deleted", [](const fs::path& r) { fs::remove_all(r / "new"); }, {"z.cube"}},
  };
  touch(root() / "a.cube");
  FolderFileList list(root(), ".cube");
  list.start();
  for (const Case& c : cases) {
    c.change(root());
    // A failed expectation does not stop the loop, so the text names the case.
    EXPECT_TRUE(listsSoon(list, c.expected)) << c.what;
  }
}

TEST(FolderFileListWithoutFolder, ListsNothing) {
  FolderFileList list({}, ".cube");
  list.start();
  list.refresh();
  // With an empty folder both start() and refresh() return before setting the list, so the initial
  // value remains.
  EXPECT_FALSE(list.files().value().listed);
}

}  // namespace
}  // namespace nrv::core
