/*
 * Runs the three atomic writers against a real temporary folder and compares both the contents and
 * the folder's full list of entries. That list is what shows a leftover temporary file, after
 * success as well as after failure. The cases cover name clashes, racing threads, vanished files,
 * failing writers and targets that cannot be replaced.
 */
#include "core/files/atomic_file.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

namespace nrv::core {
namespace {

namespace fs = std::filesystem;

std::vector<std::uint8_t> bytesOf(const std::string& text) { return {text.begin(), text.end()}; }

std::string contentsOf(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Sorted because directory iteration has no fixed order. Dot files are included, so a remaining
// ".nrv-write-" file would make a comparison fail.
std::vector<std::string> entriesOf(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// 0 gives "still.gz", 1 gives "still_1.gz"; the writer counts up from 0 until a name is free.
std::string numbered(int n) { return n == 0 ? "still.gz" : "still_" + std::to_string(n) + ".gz"; }

class AtomicFile : public ::testing::Test {
 protected:
  // Declared before folder_, whose initializer reads its path; its destructor removes the folder
  // with all the test left in it.
  QTemporaryDir dir_;
  fs::path folder_{dir_.path().toStdString()};
};

TEST_F(AtomicFile, ANewFileNeverReplacesOneOfTheSameName) {
  const fs::path first = writeNewFileAtomically(folder_, numbered, bytesOf("one"));
  const fs::path second = writeNewFileAtomically(folder_, numbered, bytesOf("two"));
  EXPECT_EQ(first.filename(), "still.gz");
  EXPECT_EQ(second.filename(), "still_1.gz");
  EXPECT_EQ(contentsOf(first), "one");
  EXPECT_EQ(contentsOf(second), "two");
  EXPECT_EQ(entriesOf(folder_), (std::vector<std::string>{"still.gz", "still_1.gz"}))
      << "no temporary file left";
  // mkostemp creates files readable by the owner only, so this bit shows that the mode was
  // widened.
  EXPECT_EQ(fs::status(first).permissions() & fs::perms::others_read, fs::perms::others_read);
}

TEST_F(AtomicFile, WritersRacingForOneNameEachGetAFileOfTheirOwn) {
  constexpr int writers = 8;
  std::vector<fs::path> paths(writers);
  {
    // The jthreads join when this block ends, so the paths are complete before they are read
    // below.
    std::vector<std::jthread> threads;
    for (int i = 0; i < writers; ++i) {
      // i is captured by value because the loop goes on changing it; each thread writes only its
      // own element of paths, so no lock is needed.
      threads.emplace_back([&, i] {
        paths[i] = writeNewFileAtomically(folder_, numbered, bytesOf(std::to_string(i)));
      });
    }
  }
  // Which writer gets which number is left to chance; only the match between a returned path and
  // its contents is fixed.
  for (int i = 0; i < writers; ++i) EXPECT_EQ(contentsOf(paths[i]), std::to_string(i));
  EXPECT_EQ(entriesOf(folder_).size(), static_cast<std::size_t>(writers));
}

TEST_F(AtomicFile, ReplacingSwapsTheWholeContents) {
  const fs::path path = folder_ / "still.gz";
  // Longer than the replacement, so writing over the old bytes in place would leave a tail and
  // fail the comparison.
  std::ofstream(path) << "old contents that are longer";
  EXPECT_TRUE(replaceExistingFileAtomically(path, bytesOf("new")));
  EXPECT_EQ(contentsOf(path), "new");
  EXPECT_EQ(entriesOf(folder_), std::vector<std::string>{"still.gz"});
}

TEST_F(AtomicFile, AFileThatIsGoneIsNotMadeAgain) {
  const fs::path path = folder_ / "deleted.gz";
  // The check for a regular file fails first, so not even a temporary file is made.
  EXPECT_FALSE(replaceExistingFileAtomically(path, bytesOf("new")));
  EXPECT_TRUE(entriesOf(folder_).empty());
}

TEST_F(AtomicFile, AFolderThatCannotBeWrittenIsAnError) {
  EXPECT_THROW(writeNewFileAtomically(folder_ / "missing", numbered, bytesOf("x")),
               fs::filesystem_error);
}

TEST_F(AtomicFile, AWriterByNameReplacesTheFileWholeOrLeavesItAsItWas) {
  const fs::path path = folder_ / "export.png";
  std::ofstream(path) << "good old picture";
  writeFileAtomically(path, [](const fs::path& temporary) {
    EXPECT_NE(temporary.filename(), "export.png");
    // The unnamed stream closes at the end of the statement, so the bytes have reached the file
    // before it is flushed to disk and renamed.
    std::ofstream(temporary) << "new";
  });
  EXPECT_EQ(contentsOf(path), "new");

  // A writer that fails half-way leaves the old file and no temporary one.
  EXPECT_THROW(writeFileAtomically(path,
                                   [](const fs::path& temporary) {
                                     std::ofstream(temporary) << "half";
                                     // Leaves before the rename; unwinding destroys the
                                     // TemporaryFile object, which unlinks the half-written file.
                                     throw std::runtime_error("disk full");
                                   }),
               std::runtime_error);
  EXPECT_EQ(contentsOf(path), "new");
  EXPECT_EQ(entriesOf(folder_), std::vector<std::string>{"export.png"});

  // A new name is made; a target that is a folder is refused and leaves nothing behind.
  writeFileAtomically(folder_ / "fresh.png",
                      [](const fs::path& temporary) { std::ofstream(temporary) << "x"; });
  EXPECT_EQ(contentsOf(folder_ / "fresh.png"), "x");
  fs::create_directory(folder_ / "folder.png");
  // The temporary file is written in full here and the failure comes from rename, which cannot put
  // a file over a directory.
  EXPECT_THROW(
      writeFileAtomically(folder_ / "folder.png",
                          [](const fs::path& temporary) { std::ofstream(temporary) << "x"; }),
      fs::filesystem_error);
  EXPECT_EQ(entriesOf(folder_),
            (std::vector<std::string>{"export.png", "folder.png", "fresh.png"}));
}

}  // namespace
}  // namespace nrv::core
