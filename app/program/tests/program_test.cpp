// Starts the real program, as a user would, on the offscreen platform with a fresh home
// folder, and reads what it logged.
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "program/tests/running_program.h"

#include <algorithm>
#include <sstream>

namespace {

namespace fs = std::filesystem;
using nrv::testing::buildDir;
using nrv::testing::LogLine;
using nrv::testing::parseLog;
using nrv::testing::readFile;
using nrv::testing::shippedFiles;

// Runs the built executable as a child process and judges it by its exit code, its console streams
// and its log, which start() gathers into a ProgramRun. Some tests run it straight from the build
// folder. Those that damage or trace an install work on the copy made by installCopy(), so the
// build folder stays as it was. shippedFiles() picks what applies: the refusal test runs when it
// is empty, the others when it is not. The temporary folders belong to the fixture, so each test
// begins with a fresh home, but repeated start() calls in one test share it.
struct ProgramRun {
  // -1 also stands for a run that crashed or had to be killed, so neither can pass for the exit
  // codes 0 and 1 that the tests expect.
  int exitCode = -1;
  std::string standardOutput;
  std::string standardError;
  // In directory order, which is unspecified, and including files that earlier runs in the same
  // home left there. Tests that depend on having the right log first assert that there is exactly
  // one.
  std::vector<fs::path> logFiles;
  std::string log;  // the first log file's text
};

class ProgramTest : public ::testing::Test {
 protected:
  fs::path home() const { return home_.path().toStdString(); }

  // homeName: HOME is that folder inside the test's home, given as its own bytes (which need
  // not be UTF-8), and the XDG folders follow HOME.
  ProgramRun start(const fs::path& program, const QProcessEnvironment& extra = {},
                   const std::string& homeName = {}) {
    // Later inserts win: extra may override the test defaults, but not the exit variable set after
    // it, because the wait below counts on the program ending by itself.
    QProcessEnvironment env = nrv::testing::programTestEnvironment(home_.path());
    env.insert(extra);
    env.insert("NRV_EXIT_AFTER_STARTUP_MS", "100");
    QString command = QString::fromStdString(program.string());
    QStringList arguments;
    if (!homeName.empty()) {
      // QProcess passes text as UTF-8, so the shell makes the name from its bytes.
      QString octal;
      // The byte must be unsigned: as a signed char, 0xE9 would be negative and give no valid
      // octal escape. "ren\xE9" becomes \162\145\156\351.
      for (const unsigned char byte : homeName) {
        // Padding to three digits keeps a following byte from being read as part of the escape,
        // and escaping every byte keeps quotes in a name from ending the shell's string.
        octal += QString("\\%1").arg(byte, 3, 8, QLatin1Char('0'));
      }
      // programTestEnvironment points these at the outer home. Left in place, they would keep
      // settings and crash reports out of the folder named by homeName.
      for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"}) {
        env.remove(name);
      }
      env.insert("NRV_TEST_PROGRAM", command);
      // The shell expands the old HOME before assigning the new one. exec replaces the shell with
      // the program, so kill() and the exit status concern the program itself and not a shell
      // around it.
      arguments = {"-c", "HOME=\"$HOME/$(printf '" + octal + "')\" exec \"$NRV_TEST_PROGRAM\""};
      command = "/bin/sh";
    }

    QProcess process;
    process.setProcessEnvironment(env);
    process.setWorkingDirectory(elsewhere_.path());  // not the program's folder
    process.start(command, arguments);
    // EXPECT and not ASSERT, because ASSERT macros return without a value and this function
    // returns a ProgramRun.
    EXPECT_TRUE(process.waitForStarted(10000)) << program;
    const bool finished = process.waitForFinished(120000);
    if (!finished) {
      process.kill();
      // Waits again after the kill so that the exit status and the remaining output are in before
      // they are read below.
      process.waitForFinished();
    }
    EXPECT_TRUE(finished) << "the program did not end by itself";

    ProgramRun run;
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.standardOutput = process.readAllStandardOutput().toStdString();
    run.standardError = process.readAllStandardError().toStdString();
    // An empty homeName adds nothing to the path. Otherwise its raw bytes go into the path
    // unchanged, with no conversion through QString.
    const fs::path logs = home() / homeName / "Documents" / "NorvantaPRO" / "logs";
    if (fs::is_directory(logs)) {
      for (const auto& entry : fs::directory_iterator(logs)) {
        run.logFiles.push_back(entry.path());
      }
    }
    if (!run.logFiles.empty()) {
      run.log = readFile(run.logFiles.front());
    }
    return run;
  }

  // Copies the program and its bin/ folder (drivers included) into a folder of its own.
  fs::path installCopy() {
    const fs::path target = fs::path(install_.path().toStdString());
    // copy_file throws when the target exists, so a test can call this only once.
    fs::copy_file(buildDir() / "norvanta_app", target / "norvanta_app");
    fs::copy(buildDir() / "bin", target / "bin", fs::copy_options::recursive);
    return target / "norvanta_app";
  }

  QTemporaryDir home_;
  // The working directory of the runs, and also where a test keeps the backup of a file it
  // empties, outside the install being checked.
  QTemporaryDir elsewhere_;
  QTemporaryDir install_;
};

// Index of each message in order, or a failure naming the first one missing.
::testing::AssertionResult appearInOrder(const std::vector<LogLine>& lines,
                                         const std::vector<std::string>& prefixes) {
  // One forward pass shared by all prefixes: other lines may stand between the matches, but a
  // match is never looked for behind the previous one.
  std::size_t next = 0;
  for (const std::string& prefix : prefixes) {
    while (next < lines.size() && lines[next].message.rfind(prefix, 0) != 0) {
      ++next;
    }
    if (next == lines.size()) {
      return ::testing::AssertionFailure() << "\"" << prefix << "\" missing or out of order";
    }
    // Steps past the matched line, so a prefix listed twice needs two separate lines.
    ++next;
  }
  return ::testing::AssertionSuccess();
}

TEST_F(ProgramTest, WithoutShippedFilesItRefusesToStart) {
  if (!shippedFiles().empty()) {
    GTEST_SKIP() << "this build ships files; the other tests cover it";
  }
  const ProgramRun run = start(buildDir() / "norvanta_app");
  EXPECT_EQ(run.exitCode, 1);
  ASSERT_EQ(run.logFiles.size(), 1u);
  EXPECT_EQ(run.logFiles.front().filename().string().rfind("nrv_", 0), 0u);
  const auto lines = parseLog(run.log);
  ASSERT_EQ(lines.size(), 3u) << run.log;
  EXPECT_EQ(lines[0].message, "AppVersion: 2.1.1-beta Pro");
  EXPECT_EQ(lines[1].message, "Checking file integrity...");
  EXPECT_EQ(lines[2].level, "WARN");
  EXPECT_EQ(lines[2].message, "No file hashes found.");
  // Searched in the raw text because this line is not among the three parsed messages checked
  // above.
  EXPECT_NE(run.log.find("\nFileHashes: {}\n"), std::string::npos);
  EXPECT_NE(run.standardOutput.find("No file hashes found."), std::string::npos)
      << "the console shows the log too";
  EXPECT_EQ(run.standardError.find("Failed to start Norvanta PRO"), std::string::npos)
      << "no failure box for an empty table";
}

TEST_F(ProgramTest, AGoodInstallStartsFromAnyFolderAndLogsItsStartUp) {
  const auto files = shippedFiles();
  if (files.empty()) {
    GTEST_SKIP() << "no shipped files are built yet, so the program refuses to start";
  }
  const ProgramRun run = start(buildDir() / "norvanta_app");
  EXPECT_EQ(run.exitCode, 0) << run.standardError;
  ASSERT_EQ(run.logFiles.size(), 1u);
  const auto lines = parseLog(run.log);
  EXPECT_TRUE(appearInOrder(
      lines, {"AppVersion: 2.1.1-beta Pro", "Checking file integrity...",
              "File integrity check passed.", "Initialization complete.", "Exiting..."}))
      << run.log;
  // Only the start of the table is compared, so the program must log its entries beginning with
  // the first one of shippedFiles().
  EXPECT_NE(run.log.find("FileHashes: {" + files.front().first + ": " + files.front().second),
            std::string::npos);
  EXPECT_EQ(run.log.find('\x1B'), std::string::npos) << "no colour escapes in the file";

  const std::string events =
      readFile(home() / ".local" / "share" / "NorvantaPro" / "crash-reports" / "events.jsonl");
  EXPECT_NE(events.find("\"transaction\":\"Initialization\""), std::string::npos) << events;
}

TEST_F(ProgramTest, ADamagedInstallNamesTheFilesAndStartsNothing) {
  const auto files = shippedFiles();
  if (files.empty()) {
    GTEST_SKIP() << "no shipped files are built yet";
  }
  const fs::path program = installCopy();
  const fs::path base = program.parent_path();
  // One appended byte leaves the file present but changed, which covers "corrupted"; the removal
  // below covers "missing".
  std::ofstream(base / files.front().first, std::ios::binary | std::ios::app) << 'x';
  std::vector<std::string> damaged = {files.front().first};
  // With a single shipped file, front and back are the same, and removing it would replace the
  // first damage and list the file twice.
  if (files.size() > 1) {
    fs::remove(base / files.back().first);
    damaged.push_back(files.back().first);
  }

  const ProgramRun run = start(program);
  EXPECT_EQ(run.exitCode, 1);
  std::string expected =
      "Failed to start Norvanta PRO\nThe following files are corrupted or missing:\n";
  for (const auto& path : damaged) {
    expected += path + "\n";
  }
  expected += "Please UNINSTALL and then reinstall the application.\n";
  // Searched as one block, so an undamaged file in the list, or another order, fails too.
  EXPECT_NE(run.standardError.find(expected), std::string::npos) << run.standardError;
  const auto lines = parseLog(run.log);
  ASSERT_FALSE(lines.empty()) << run.log;
  EXPECT_EQ(lines.back().level, "FATAL");
  EXPECT_EQ(lines.back().message, "The following files are corrupted or missing:");
  EXPECT_EQ(run.log.find("Initialization complete."), std::string::npos);
}

// The shared objects the dynamic loader initialised, as LD_DEBUG=files reports them.
std::vector<std::string> initialisedObjects(const std::string& loaderTrace) {
  static const std::string kInit = "calling init: ";
  std::vector<std::string> objects;
  std::stringstream lines(loaderTrace);
  for (std::string line; std::getline(lines, line);) {
    // The rest of the line after the marker is the object's path: "calling init: /lib/libx.so"
    // gives "/lib/libx.so".
    if (const auto at = line.find(kInit); at != std::string::npos) {
      objects.push_back(line.substr(at + kInit.size()));
    }
  }
  return objects;
}

bool isInside(const std::string& path, const fs::path& folder) {
  // The closing slash keeps /tmp/ab from counting as inside /tmp/a. Both sides are made canonical,
  // so a symbolic link in either path does not hide a match.
  const std::string prefix = fs::weakly_canonical(folder).string() + "/";
  return fs::weakly_canonical(path).string().rfind(prefix, 0) == 0;
}

TEST_F(ProgramTest, ACopiedInstallRunsOnItsOwnFiles) {
  if (shippedFiles().empty()) {
    GTEST_SKIP() << "no shipped files are built yet";
  }
  const fs::path program = installCopy();
  QProcessEnvironment trace;
  // The loader writes this trace to standard error, which is why the objects are read from there
  // and the failure text below is cut to 4000 characters.
  trace.insert("LD_DEBUG", "files");
  const ProgramRun run = start(program, trace);
  EXPECT_EQ(run.exitCode, 0) << run.standardError.substr(0, 4000);
  EXPECT_TRUE(appearInOrder(parseLog(run.log),
                            {"File integrity check passed.", "Initialization complete."}))
      << run.log;

  const std::vector<std::string> objects = initialisedObjects(run.standardError);
  std::vector<std::string> fromCopy;
  for (const std::string& object : objects) {
    EXPECT_FALSE(isInside(object, buildDir())) << object << " was loaded from the build folder";
    // System libraries lie in neither folder and are passed over.
    if (isInside(object, program.parent_path())) {
      fromCopy.push_back(fs::relative(object, program.parent_path()).generic_string());
    }
  }
  // The libraries that the device services load while the program starts.
  for (const char* expected : {"bin/libnrv_com.so", "bin/libnrv_mediafoundation.so",
                               "bin/drivers/libnrv_sim_decklink.so"}) {
    EXPECT_NE(std::find(fromCopy.begin(), fromCopy.end(), expected), fromCopy.end())
        << expected << " was not loaded from the copy";
  }
}

TEST_F(ProgramTest, EmptyingAnyShippedFileStopsTheStart) {
  if (shippedFiles().empty()) {
    GTEST_SKIP() << "no shipped files are built yet";
  }
  const fs::path program = installCopy();
  const fs::path base = program.parent_path();
  std::vector<std::string> shipped;
  // Walks the folder itself and not shippedFiles(), so a file that lies in bin/ but is not checked
  // at start-up shows as a run that wrongly succeeds.
  for (const auto& entry : fs::recursive_directory_iterator(base / "bin")) {
    if (entry.is_regular_file()) {
      shipped.push_back(fs::relative(entry.path(), base).generic_string());
    }
  }
  std::sort(shipped.begin(), shipped.end());
  // Guards against a nearly empty folder, with which the loop would pass while testing little.
  ASSERT_GE(shipped.size(), 8u);
  for (const std::string& path : shipped) {
    const fs::path kept = fs::path(elsewhere_.path().toStdString()) / "kept";
    fs::copy_file(base / path, kept, fs::copy_options::overwrite_existing);
    // The file still exists, so a check for presence alone would not notice.
    fs::resize_file(base / path, 0);
    const ProgramRun run = start(program);
    EXPECT_EQ(run.exitCode, 1) << path << " was emptied and the program started";
    EXPECT_NE(run.standardError.find("corrupted or missing:\n" + path + "\n"), std::string::npos)
        << path << ": " << run.standardError;
    // Restored before the next round; otherwise later runs would report this file as well as their
    // own.
    fs::copy_file(kept, base / path, fs::copy_options::overwrite_existing);
  }
}

// A home folder whose name is not valid UTF-8: the log, the settings and the crash reports go
// into it, not into a look-alike folder beside it.
TEST_F(ProgramTest, AHomeWhoseNameIsNotUtf8IsUsedAsItsBytes) {
  if (shippedFiles().empty()) {
    GTEST_SKIP() << "no shipped files are built yet";
  }
  // In UTF-8, 0xE9 opens a three-byte sequence, so at the end of a name it is invalid.
  const std::string name = "ren\xE9";
  fs::create_directory(home() / name);
  const ProgramRun run = start(buildDir() / "norvanta_app", {}, name);
  EXPECT_EQ(run.exitCode, 0) << run.standardError;
  ASSERT_EQ(run.logFiles.size(), 1u) << run.standardError;
  EXPECT_TRUE(appearInOrder(parseLog(run.log), {"Loaded settings.", "Initialization complete."}))
      << run.log;
  EXPECT_TRUE(fs::is_regular_file(home() / name / ".config" / "NorvantaPro" / "config.json"));
  EXPECT_TRUE(
      fs::is_directory(home() / name / ".local" / "share" / "NorvantaPro" / "crash-reports"));
  std::vector<std::string> entries;
  for (const auto& entry : fs::directory_iterator(home())) {
    entries.push_back(entry.path().filename().string());
  }
  // Comparing the whole listing catches a second folder under any name, such as one with a
  // replacement character.
  EXPECT_EQ(entries, std::vector<std::string>{name}) << "nothing is written beside the home folder";
}

}  // namespace
