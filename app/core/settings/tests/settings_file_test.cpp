/*
 * Runs the reading, writing and keeping-aside of config.json against real files in a temporary
 * folder. The cases follow the life of the file: created on first run, saved and read back,
 * refused, copied aside, replaced. Writes return an error or nothing, reads return a record, a
 * created mark or an error, and the tests also check the bytes on disk, since a refused read or
 * write must leave them as they were.
 */
#include "core/settings/settings_file.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sys/stat.h>

#include <functional>
#include <limits>
#include <string_view>

#include "core/settings/tests/test_files.h"

namespace nrv::core {
namespace {

using test::readBytes;
using test::writeBytes;

// NRV_SETTINGS_REF_DIR has to be a string literal, because it is joined with "/" at compile time.
QByteArray refBytes(const char* name) {
  return readBytes(QStringLiteral(NRV_SETTINGS_REF_DIR "/") + name);
}

class SettingsFileTest : public ::testing::Test {
 protected:
  // Declared before path_, whose initialiser uses it. Each test gets a fixture of its own and so
  // an empty folder, which is deleted with the fixture.
  QTemporaryDir folder_;
  QString path_ = folder_.filePath("config.json");

  // Hidden files are listed too, so a leftover temporary file with a leading dot would also be
  // noticed.
  QStringList folderEntries() const {
    return QDir(folder_.path()).entryList(QDir::Files | QDir::Hidden);
  }
};

TEST_F(SettingsFileTest, FirstRunCreatesTheFoldersAndWritesCompactDefaults) {
  // Neither a nor b exists yet, so the call has to make both folders before it can write the file.
  const QString nested = folder_.filePath("a/b/config.json");
  const SettingsFileRead result = readOrCreateSettingsFile(nested, defaultSettings());
  EXPECT_TRUE(std::holds_alternative<SettingsFileCreated>(result));
  EXPECT_EQ(readBytes(nested), refBytes("default_config_compact.json"));
}

TEST_F(SettingsFileTest, SavedFileReadsBackEqualAndIsIndented) {
  AppSettings settings;
  settings.zebraThreshold = 0.5;
  // luma appears twice: the layout may repeat a scope, and the repeat has to survive the round
  // trip.
  settings.scopeLayout = {ScopeTypes::yuvParade, ScopeTypes::luma, ScopeTypes::luma};
  ASSERT_FALSE(writeSettingsFile(path_, settings, JsonLayout::indented).has_value());
  EXPECT_TRUE(readBytes(path_).startsWith("{\n  \"audioLevelEnabled\": false,\n"));
  const SettingsFileRead back = readOrCreateSettingsFile(path_, defaultSettings());
  ASSERT_TRUE(std::holds_alternative<AppSettings>(back));
  EXPECT_EQ(std::get<AppSettings>(back), settings);
  EXPECT_EQ(folderEntries(), QStringList{"config.json"});  // no temporary file left behind
}

TEST_F(SettingsFileTest, RejectedFilesAreReportedAndLeftAsTheyWere) {
  // The last case is well-formed and complete but holds index 3 for an enum of three members. The
  // replace() pattern has a space after the colon, so it matches the indented layout only; without
  // a match the file would be valid and the assertion on the error would fail.
  const QByteArray cases[] = {
      "[]",
      "3",
      "{\"audioLevelEnabled\": tru",
      "",
      "{}",
      QByteArray::fromStdString(settingsText(defaultSettings(), JsonLayout::indented))
          .replace("\"squareScopeType\": 0", "\"squareScopeType\": 3"),
  };
  for (const QByteArray& bytes : cases) {
    writeBytes(path_, bytes);
    const SettingsFileRead result = readOrCreateSettingsFile(path_, defaultSettings());
    ASSERT_TRUE(std::holds_alternative<SettingsError>(result)) << bytes.constData();
    // Bad content must not be reported as a fileSystem error: the service picks its status text by
    // this kind and shows the file's path only for the others.
    EXPECT_NE(std::get<SettingsError>(result).kind, SettingsErrorKind::fileSystem);
    EXPECT_EQ(readBytes(path_), bytes);
  }
}

TEST_F(SettingsFileTest, AFolderInPlaceOfTheFileIsAFileSystemError) {
  // A folder of that name exists but cannot be opened as a file, which makes both the read and the
  // write fail whatever the user's permissions are.
  ASSERT_TRUE(QDir(folder_.path()).mkdir("config.json"));
  const SettingsFileRead read = readOrCreateSettingsFile(path_, defaultSettings());
  ASSERT_TRUE(std::holds_alternative<SettingsError>(read));
  EXPECT_EQ(std::get<SettingsError>(read).kind, SettingsErrorKind::fileSystem);
  EXPECT_TRUE(std::get<SettingsError>(read).message.find(
                  QDir::toNativeSeparators(path_).toStdString()) != std::string::npos);

  const auto write = writeSettingsFile(path_, defaultSettings(), JsonLayout::indented);
  ASSERT_TRUE(write.has_value());
  EXPECT_EQ(write->kind, SettingsErrorKind::fileSystem);
}

TEST_F(SettingsFileTest, OnlyARegularFileWithinTheSizeLimitIsRead) {
  struct Case {
    const char* name;
    std::function<void(const QString& path)> place;
    const char* reason;
  };
  // Reading the FIFO could block for want of a writer and /dev/zero never ends, so both have to be
  // refused by their type, not by their content. An ASSERT in these lambdas leaves only the
  // lambda, not the test.
  const Case cases[] = {
      {"a FIFO", [](const QString& path) { ASSERT_EQ(::mkfifo(QFile::encodeName(path), 0600), 0); },
       "it is not a regular file"},
      {"a link to /dev/zero",
       [](const QString& path) { ASSERT_TRUE(QFile::link("/dev/zero", path)); },
       "it is not a regular file"},
      {"a file past the limit",
       [](const QString& path) {
         QFile file(path);
         ASSERT_TRUE(file.open(QIODevice::WriteOnly));
         ASSERT_TRUE(file.resize(settingsFileSizeLimit + 1));  // sparse: costs no disk
       },
       "more than 16777216"},
  };
  for (const Case& c : cases) {
    QFile::remove(path_);
    c.place(path_);
    const SettingsFileRead read = readOrCreateSettingsFile(path_, defaultSettings());
    ASSERT_TRUE(std::holds_alternative<SettingsError>(read)) << c.name;
    const SettingsError& error = std::get<SettingsError>(read);
    EXPECT_EQ(error.kind, SettingsErrorKind::fileSystem) << c.name;
    EXPECT_NE(error.message.find(c.reason), std::string::npos) << c.name << ": " << error.message;
    // Nothing of it is copied aside before the first save replaces it.
    const auto kept = keepRejectedSettingsFile(path_);
    ASSERT_TRUE(std::holds_alternative<QString>(kept)) << c.name;
    // The FIFO and the device link must give an empty path, meaning no copy; the oversized file is
    // a regular one and must give the path of its copy. The string_view makes this a comparison of
    // characters, not of pointers.
    EXPECT_EQ(std::get<QString>(kept).isEmpty(), std::string_view(c.reason) != "more than 16777216")
        << c.name;
    // The save has to put a regular file in place of whatever is there; if it wrote through the
    // link or into the FIFO, the read after it would not find a record.
    EXPECT_FALSE(writeSettingsFile(path_, defaultSettings(), JsonLayout::indented).has_value());
    EXPECT_TRUE(
        std::holds_alternative<AppSettings>(readOrCreateSettingsFile(path_, defaultSettings())))
        << c.name;
    // Removes the copy of the oversized file, so that no case starts with one from an earlier
    // case.
    QFile::remove(path_ + ".bad");
  }
}

TEST_F(SettingsFileTest, ValuesOutsideTheirRangeAreNeverWritten) {
  AppSettings settings;
  settings.zebraThreshold = 1e39;
  const auto error = writeSettingsFile(path_, settings, JsonLayout::indented);
  ASSERT_TRUE(error.has_value());
  EXPECT_EQ(error->message, "Cannot save settings: zebraThreshold 1e+39 is outside -0.1 to 1.1");
  // The check comes before any file is made, so a refused first save does not leave an empty
  // config.json.
  EXPECT_FALSE(QFileInfo::exists(path_));
}

TEST_F(SettingsFileTest, SaveInterruptedBeforeTheRenameLeavesTheOldFileReadable) {
  AppSettings old;
  old.peakingGain = 6.0;
  ASSERT_FALSE(writeSettingsFile(path_, old, JsonLayout::indented).has_value());
  const QByteArray oldBytes = readBytes(path_);

  AppSettings newer = old;
  newer.peakingGain = 9.0;
  // Does only the first half of a save: the new text is written in full, but the rename that would
  // put it in place is left out.
  auto temporary = writeTemporarySettingsFile(path_, settingsText(newer, JsonLayout::indented));
  ASSERT_TRUE(std::holds_alternative<QString>(temporary));
  // The process "dies" here: the new text sits in the temporary file only.
  EXPECT_EQ(readBytes(path_), oldBytes);
  const SettingsFileRead read = readOrCreateSettingsFile(path_, defaultSettings());
  ASSERT_TRUE(std::holds_alternative<AppSettings>(read));
  EXPECT_EQ(std::get<AppSettings>(read), old);

  // A later complete save still works with the stale temporary file lying around.
  ASSERT_FALSE(writeSettingsFile(path_, newer, JsonLayout::indented).has_value());
  EXPECT_EQ(std::get<AppSettings>(readOrCreateSettingsFile(path_, defaultSettings())), newer);
}

TEST_F(SettingsFileTest, NonFiniteNumbersAreNeverWritten) {
  ASSERT_FALSE(writeSettingsFile(path_, defaultSettings(), JsonLayout::indented).has_value());
  // Unlike the range case above, a good file exists here, and it must stay the same byte for byte.
  const QByteArray before = readBytes(path_);
  AppSettings broken;
  broken.colorFilter[3] = std::numeric_limits<double>::quiet_NaN();
  const auto error = writeSettingsFile(path_, broken, JsonLayout::indented);
  ASSERT_TRUE(error.has_value());
  EXPECT_EQ(error->message, "Cannot save settings: colorFilter[3] is not a finite number");
  EXPECT_EQ(readBytes(path_), before);
}

TEST_F(SettingsFileTest, RejectedFileCopiesNeverReplaceOlderCopies) {
  writeBytes(path_, "first bad");
  auto kept = keepRejectedSettingsFile(path_);
  ASSERT_TRUE(std::holds_alternative<QString>(kept));
  EXPECT_EQ(std::get<QString>(kept), path_ + ".bad");

  writeBytes(path_, "second bad");
  kept = keepRejectedSettingsFile(path_);
  ASSERT_TRUE(std::holds_alternative<QString>(kept));
  // The first copy is named .bad; when that name is taken a number is added, starting at 1.
  EXPECT_EQ(std::get<QString>(kept), path_ + ".bad.1");

  EXPECT_EQ(readBytes(path_ + ".bad"), "first bad");
  EXPECT_EQ(readBytes(path_ + ".bad.1"), "second bad");
  EXPECT_EQ(readBytes(path_), "second bad");  // a copy: the original stays until it is replaced
}

TEST_F(SettingsFileTest, NothingToKeepWhenTheFileIsGone) {
  // A missing file is not an error: the result is an empty path, so a save can go on when the user
  // has deleted the file.
  const auto kept = keepRejectedSettingsFile(path_);
  ASSERT_TRUE(std::holds_alternative<QString>(kept));
  EXPECT_TRUE(std::get<QString>(kept).isEmpty());
}

TEST_F(SettingsFileTest, SupportDirectoryFollowsTheConfigLocationAndShowsNativeSeparators) {
  const QByteArray savedHome = qgetenv("XDG_CONFIG_HOME");
  qputenv("XDG_CONFIG_HOME", folder_.path().toUtf8());
  QCoreApplication::setApplicationName("NorvantaProTest");
  const auto directory = getSupportDirectory();
  // Put back before the first assertion: a failing ASSERT returns at once and would leave later
  // tests with a config location inside a deleted folder.
  qputenv("XDG_CONFIG_HOME", savedHome);
  ASSERT_TRUE(directory.has_value());
  EXPECT_TRUE(directory->startsWith(folder_.path())) << directory->toStdString();
  EXPECT_EQ(settingsFileDisplayPath(*directory),
            QDir::toNativeSeparators(*directory + "/config.json"));
}

}  // namespace
}  // namespace nrv::core
