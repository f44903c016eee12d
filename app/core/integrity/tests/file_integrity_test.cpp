/*
 * Tests the integrity check against a small installation written to a temporary folder. SetUp()
 * writes three files and takes the table from their own digests, so the untouched state passes.
 * Tests that need a failure then damage the files or the table and look at the returned list, the
 * log history and the recorded boxes.
 */
#include "core/integrity/file_integrity.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fstream>

#include "core/log/log_service.h"

namespace nrv::core {
namespace {

// The temporary stream closes at the end of its statement, so the content is in the file before
// md5OfFile() reads it.
void writeFile(const std::filesystem::path& path, const std::string& content) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << content;
}

// An installation in a temporary folder: three shipped files and their table.
class FileIntegrityTest : public ::testing::Test {
 protected:
  void SetUp() override { install(); }

  void install() {
    // Clears what an earlier case left; one case puts a folder where a file belongs, and
    // writeFile() could not open that path.
    std::filesystem::remove_all(base() / "bin");
    table_.clear();
    writeFile(base() / "bin/libnorvantapro_audio_v2.so", "audio library");
    writeFile(base() / "bin/libnorvantapro_decklink.so", "decklink library");
    writeFile(base() / "bin/nrv_renderer_opencl_program.cl", "kernel void f() {}");
    for (const char* path : {"bin/libnorvantapro_audio_v2.so", "bin/libnorvantapro_decklink.so",
                             "bin/nrv_renderer_opencl_program.cl"}) {
      table_.push_back({path, *md5OfFile(base() / path)});
    }
  }

  std::filesystem::path base() const { return dir_.path().toStdString(); }

  // Runs the check with a recording failure box.
  bool check(const FileDigestTable& table) {
    return checkFileIntegrity(table, base(), log_, [this](const std::string& text, int style) {
      boxes_.emplace_back(text, style);
      return 1;
    });
  }

  std::vector<std::string> loggedTexts() const {
    std::vector<std::string> texts;
    for (std::size_t i = 1; i < log_.history().size(); ++i) {  // after the version header
      texts.push_back(log_.history()[i].text);
    }
    return texts;
  }

  QTemporaryDir dir_;
  FileDigestTable table_;
  // An empty logsFolder keeps the log in memory and a null console stops the echo, so the tests
  // read the outcome from history().
  LogService log_{LogServiceOptions{{}, BuildInfo{}, nullptr, 10000}};
  std::vector<std::pair<std::string, int>> boxes_;
};

TEST_F(FileIntegrityTest, Md5IsLowerCaseHex) {
  writeFile(base() / "abc", "abc");
  EXPECT_EQ(md5OfFile(base() / "abc"), "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_FALSE(md5OfFile(base() / "no such file").has_value());
}

TEST_F(FileIntegrityTest, AnIntactInstallationPasses) {
  EXPECT_TRUE(check(table_));
  EXPECT_EQ(loggedTexts(), (std::vector<std::string>{"Checking file integrity...",
                                                     "File integrity check passed."}));
  EXPECT_EQ(log_.history().back().level, LogLevel::success);
  EXPECT_TRUE(boxes_.empty());
}

TEST_F(FileIntegrityTest, DamagedFilesAreListedInTableOrder) {
  struct Case {
    std::string name;
    std::function<void()> damage;
    std::vector<std::string> expected;
  };
  // The changed byte in the first case keeps the length at 16, so only the digest can reveal it.
  const std::vector<Case> cases = {
      {"one byte changed",
       [this] { writeFile(base() / "bin/libnorvantapro_decklink.so", "decklink librarY"); },
       {"bin/libnorvantapro_decklink.so"}},
      {"missing and changed",
       [this] {
         // The .cl file is damaged first here, yet the audio library is expected first, because
         // the result follows the table and not the order of damage.
         std::filesystem::remove(base() / "bin/nrv_renderer_opencl_program.cl");
         writeFile(base() / "bin/libnorvantapro_audio_v2.so", "");
       },
       {"bin/libnorvantapro_audio_v2.so", "bin/nrv_renderer_opencl_program.cl"}},
      {"a folder in place of a file",
       [this] {
         // exists() is true for a folder, so this case gets as far as md5OfFile(), where opening
         // fails and the empty result counts as damage.
         std::filesystem::remove(base() / "bin/libnorvantapro_decklink.so");
         std::filesystem::create_directory(base() / "bin/libnorvantapro_decklink.so");
       },
       {"bin/libnorvantapro_decklink.so"}},
  };
  for (const auto& c : cases) {
    install();
    c.damage();
    EXPECT_EQ(findDamagedFiles(table_, base()), c.expected) << c.name;
  }
}

TEST_F(FileIntegrityTest, ADamagedInstallationLogsFatalAndShowsTheBox) {
  table_[1].md5 = "00000000000000000000000000000000";
  std::filesystem::remove(base() / "bin/nrv_renderer_opencl_program.cl");
  EXPECT_FALSE(check(table_));
  const std::string expected =
      "The following files are corrupted or missing:\n"
      "bin/libnorvantapro_decklink.so\n"
      "bin/nrv_renderer_opencl_program.cl\n"
      "Please UNINSTALL and then reinstall the application.\n"
      "Reinstalling without uninstalling first may not fix the issue.";
  // Stops the test when no box was recorded, because boxes_[0] below would be out of range.
  ASSERT_EQ(boxes_.size(), 1u);
  EXPECT_EQ(boxes_[0], std::make_pair(expected, kFailureBoxErrorStyle));
  EXPECT_EQ(log_.history().back().level, LogLevel::fatal);
  // The entry holds more than the message, since logFatal() without an error object adds an
  // NRVError detail after it; only the start is compared.
  EXPECT_EQ(log_.history().back().text.rfind(expected, 0), 0u);
}

TEST_F(FileIntegrityTest, AnEmptyTableRefusesToStartWithoutABox) {
  EXPECT_FALSE(check({}));
  EXPECT_EQ(loggedTexts(),
            (std::vector<std::string>{"Checking file integrity...", "No file hashes found."}));
  EXPECT_EQ(log_.history().back().level, LogLevel::warning);
  EXPECT_TRUE(boxes_.empty());
}

TEST_F(FileIntegrityTest, FilesAreFoundFromTheGivenFolderNotTheWorkingDirectory) {
  const auto previous = std::filesystem::current_path();
  std::filesystem::current_path(std::filesystem::temp_directory_path());
  // EXPECT, unlike ASSERT, goes on after a failure, so the working directory is still restored
  // below for later tests.
  EXPECT_TRUE(findDamagedFiles(table_, base()).empty());
  std::filesystem::current_path(previous);
}

}  // namespace
}  // namespace nrv::core
