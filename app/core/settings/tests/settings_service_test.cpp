/*
 * Drives SettingsService against a config.json in a temporary folder and checks the file's bytes,
 * the service's value, the status in uiState_ and the log lines. A typical test builds a service
 * on supportDirectory(), loads, changes the record through the service, and calls waitForSaves()
 * before it reads the file back, because a save may finish later than the change that asked for
 * it. Tests that play a second run or a second instance build another service on the same folder.
 * Log checks look only at lines added after the fixture was built.
 */
#include "core/settings/settings_service.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cmath>
#include <string>
#include <vector>

#include "core/log/log_service.h"
#include "core/settings/initialize_settings.h"
#include "core/settings/settings_file.h"
#include "core/settings/settings_json.h"
#include "core/settings/tests/test_files.h"
#include "core/testing/temp_home.h"

namespace nrv::core {
namespace {

using test::readBytes;
using test::writeBytes;

// The settings folder lives in a temporary home, so the real user's files are never touched.
class SettingsServiceTest : public ::testing::Test {
 protected:
  // The members are already built when this body runs, so folder() can use home_. The folder has
  // to exist before a test calls writeBytes(), which creates files but no folders.
  SettingsServiceTest() { QDir().mkpath(folder()); }

  QString folder() const { return QString::fromStdString((home_.path() / "support").string()); }
  QString configPath() const { return folder() + "/config.json"; }
  // Captures the path by value, so the returned function does not depend on the fixture. Services
  // built from separate calls get the same folder and so share one config.json.
  SettingsService::SupportDirectory supportDirectory() const {
    return [dir = folder()] { return std::optional<QString>(dir); };
  }

  // Lines that reached the log service since the test started (worker lines hop via the event
  // loop).
  std::vector<std::pair<LogLevel, std::string>> logLines() {
    QCoreApplication::processEvents();
    std::vector<std::pair<LogLevel, std::string>> lines;
    const auto& history = logService().history();
    // The start is clamped to the history's size: with historyStart_ at 40 and a history of only
    // 10 lines, the loop starts at the end and yields nothing instead of stepping past it.
    for (auto it =
             history.begin() + static_cast<std::ptrdiff_t>(std::min(historyStart_, history.size()));
         it != history.end(); ++it) {
      // Keeps the first line of a multi-line entry. Without a line break find() gives npos, and
      // substr() then keeps the whole text.
      lines.emplace_back(it->level, it->text.substr(0, it->text.find('\n')));
    }
    return lines;
  }

  // Needs the exact level but only the beginning of the text, so a test can leave out a tail that
  // varies. One matching line is enough; repeats are not counted.
  bool logged(LogLevel level, const std::string& textStart) {
    for (const auto& [lineLevel, text] : logLines()) {
      if (lineLevel == level && text.starts_with(textStart)) {
        return true;
      }
    }
    return false;
  }

  // Declared first, so it is built before the other fields and destroyed after them.
  testing::TempHome home_;
  // Taken when the fixture is built, which GoogleTest does anew for each test, so lines logged by
  // earlier tests are skipped.
  std::size_t historyStart_ = logService().history().size();
  Observable<UIState> uiState_;
};

// No config.json exists here. The file is read without waitForSaves(), so the defaults must be on
// disk by the time loadSettings() returns.
TEST_F(SettingsServiceTest, FirstRunWritesTheDefaultsAndLoadSucceeds) {
  SettingsService service(supportDirectory());
  std::vector<std::string> statuses;
  const auto subscription =
      uiState_.subscribe([&](const UIState& s) { statuses.push_back(s.statusText); });

  EXPECT_TRUE(service.loadSettings(uiState_));
  // Exactly one entry: subscribing does not replay the current status, and success goes to the
  // log, not to the status text.
  EXPECT_EQ(statuses, std::vector<std::string>{"Loading settings..."});
  EXPECT_EQ(readBytes(configPath()).toStdString(),
            settingsText(defaultSettings(), JsonLayout::compact));
  EXPECT_EQ(service.value(), defaultSettings());
  EXPECT_TRUE(logged(LogLevel::info, "Loading settings..."));
  EXPECT_TRUE(logged(LogLevel::success, "Loaded settings."));
}

TEST_F(SettingsServiceTest, LoadReadsTheFileAndTellsTheListenersOnce) {
  AppSettings stored;
  stored.squareScopeType = SquareScopeTypes::chroma;
  stored.lutPath.reset();
  writeBytes(configPath(), QByteArray::fromStdString(settingsText(stored, JsonLayout::indented)));
  const QByteArray before = readBytes(configPath());

  SettingsService service(supportDirectory());
  int notified = 0;
  const auto subscription = service.subscribe([&](const AppSettings&) { ++notified; });
  EXPECT_TRUE(service.loadSettings(uiState_));
  EXPECT_EQ(service.value(), stored);
  // One call in total, so subscribing does not itself notify and the load publishes its record
  // once.
  EXPECT_EQ(notified, 1);
  // Nothing was changed, and the wait must still report success. It comes before the read so that
  // a stray save would have reached the file.
  ASSERT_TRUE(service.waitForSaves());
  EXPECT_EQ(readBytes(configPath()), before);  // loading writes nothing
}

TEST_F(SettingsServiceTest, ARejectedFileShowsTheErrorAndKeepsTheDefaults) {
  struct Case {
    QByteArray bytes;
    std::string error;
  };
  // The cases go from wrong top-level type to missing key to bad value. The last one changes a
  // single digit of otherwise valid defaults, so only the enum check can reject it; if the replace
  // matched nothing, the load would succeed and the test would fail.
  const Case cases[] = {
      {"[]", "Invalid JSON object"},
      {"3", "Invalid JSON object"},
      {"{\"audioLevelEnabled\": false}", "Missing key audioOutputEnabled"},
      {QByteArray::fromStdString(settingsText(defaultSettings(), JsonLayout::compact))
           .replace("\"squareScopeType\":0", "\"squareScopeType\":3"),
       "Invalid value for SquareScopeTypes"},
  };
  for (const auto& c : cases) {
    writeBytes(configPath(), c.bytes);
    // A new service per case, so that no case starts from the state a previous failed load left
    // behind.
    SettingsService service(supportDirectory());
    EXPECT_FALSE(service.loadSettings(uiState_)) << c.error;
    EXPECT_EQ(uiState_.value().statusText,
              "ERROR reading settings file: " + c.error +
                  "\nYou might need to manually fix or delete the settings file:\n" +
                  QDir::toNativeSeparators(configPath()).toStdString());
    EXPECT_TRUE(uiState_.value().isStatusError);
    EXPECT_EQ(service.value(), defaultSettings());
    EXPECT_TRUE(service.waitForSaves());
    // A failed load leaves the rejected bytes in place; setting them aside waits for the first
    // change, as a later test shows.
    EXPECT_EQ(readBytes(configPath()), c.bytes);
  }
  // Checked once after the loop, so it proves that at least one of the cases logged the line.
  EXPECT_TRUE(logged(LogLevel::fatal, "Failed to read settings File."));
}

TEST_F(SettingsServiceTest, AnUnreadableFileIsAFileSystemError) {
  // The path exists but cannot be opened as a file, which keeps this apart from a first run, where
  // a missing file leads to the defaults being written.
  ASSERT_TRUE(QDir().mkpath(configPath()));  // a folder where the file should be
  SettingsService service(supportDirectory());
  EXPECT_FALSE(service.loadSettings(uiState_));
  EXPECT_TRUE(uiState_.value().statusText.starts_with(
      "ERROR: failed to read settings file: Could not open "))
      << uiState_.value().statusText;
}

// The folder lookup itself yields nothing, so the load must fail with a status text that names no
// path.
TEST_F(SettingsServiceTest, WithoutASupportFolderTheLoadFailsCleanly) {
  SettingsService service([] { return std::optional<QString>(); });
  EXPECT_FALSE(service.loadSettings(uiState_));
  EXPECT_EQ(uiState_.value().statusText,
            "ERROR: failed to read settings file: Unable to get application support directory");
}

TEST_F(SettingsServiceTest, TheFirstChangeAfterARejectedLoadKeepsTheOldFileAside) {
  writeBytes(configPath(), "{\"broken\": ");
  {
    SettingsService service(supportDirectory());
    ASSERT_FALSE(service.loadSettings(uiState_));
    // Two changes after one failed load: the first save has to move the broken file away, and a
    // later one must not move the good file that replaced it.
    service.update([](AppSettings s) {
      s.zebraThreshold = 0.6;
      return s;
    });
    service.update([](AppSettings s) {
      s.vScopeScale = 2.0;
      return s;
    });
    ASSERT_TRUE(service.waitForSaves());
  }
  EXPECT_EQ(readBytes(configPath() + ".bad"), "{\"broken\": ");
  EXPECT_FALSE(QFile::exists(configPath() + ".bad.1"));  // kept once, not at every save
  const auto reread = settingsFromText(readBytes(configPath()).toStdString());
  ASSERT_TRUE(std::holds_alternative<AppSettings>(reread));
  // The second change is on disk, so saving goes on normally once the broken file has been moved.
  EXPECT_EQ(std::get<AppSettings>(reread).vScopeScale, 2.0);
  EXPECT_TRUE(
      logged(LogLevel::warning, "Kept the settings file that failed to load as " +
                                    QDir::toNativeSeparators(configPath() + ".bad").toStdString()));

  // The next broken file of a later run goes beside the first, never over it.
  writeBytes(configPath(), "[]");
  SettingsService later(supportDirectory());
  ASSERT_FALSE(later.loadSettings(uiState_));
  // The change, not the failed load, is what sets the file aside. Since .bad is taken, the name
  // must move on to .bad.1.
  later.setAudioDeviceNameSetting("Speakers");
  ASSERT_TRUE(later.waitForSaves());
  EXPECT_EQ(readBytes(configPath() + ".bad"), "{\"broken\": ");
  EXPECT_EQ(readBytes(configPath() + ".bad.1"), "[]");
}

TEST_F(SettingsServiceTest, EveryWaitForAFinishedSaveReturnsAtOnce) {
  SettingsService service(supportDirectory());
  ASSERT_TRUE(service.loadSettings(uiState_));
  service.setAudioDeviceNameSetting("Speakers");
  ASSERT_TRUE(service.waitForSaves());
  // The save is written: a second and a third wait must not wait for another one.
  EXPECT_TRUE(service.waitForSaves(std::chrono::milliseconds(200)));
  // Repeated on purpose: a wait that used up some "finished" signal could pass once and then fail.
  EXPECT_TRUE(service.waitForSaves(std::chrono::milliseconds(200)));
}

TEST_F(SettingsServiceTest, SavesAreIndentedAndEqualRecordsAreNotSaved) {
  SettingsService service(supportDirectory());
  ASSERT_TRUE(service.loadSettings(uiState_));
  std::vector<double> seen;
  const auto subscription =
      service.subscribe([&](const AppSettings& s) { seen.push_back(s.peakingGain); });

  // The fourth argument is the gain; std::nullopt leaves a field as it is. The second call gives
  // an equal record, so seen ends as one 6.0 and not two.
  service.updatePeakingSettings(std::nullopt, std::nullopt, std::nullopt, 6.0);
  service.updatePeakingSettings(std::nullopt, std::nullopt, std::nullopt, 6.0);  // no change
  ASSERT_TRUE(service.waitForSaves());
  EXPECT_EQ(seen, std::vector<double>{6.0});
  AppSettings expected;
  expected.peakingGain = 6.0;
  // The first run wrote compact text, so the indented layout also shows that this save replaced
  // the file.
  EXPECT_EQ(readBytes(configPath()).toStdString(), settingsText(expected, JsonLayout::indented));
}

// Runs without a load: changes apply to the defaults the service starts with. The colour takes two
// forms, bytes in the record and the original floats in the update that is sent.
TEST_F(SettingsServiceTest, PeakingColourIsStoredAsBytesAndSentAsGiven) {
  SettingsService service(supportDirectory());
  std::vector<PeakingUpdate> sent;
  service.setPeakingUpdateSender([&](const PeakingUpdate& update) { sent.push_back(update); });
  service.update([](AppSettings s) {
    s.peakingEnabled = true;
    s.peakingThreshold = 0.6;
    return s;
  });

  const ColorF orange{1.0, 0.5, 0.0, 1.0};
  service.setPeakingColor(orange);
  // 0.5 * 255 is 127.5 and is stored as 128, so the conversion rounds and does not truncate.
  EXPECT_EQ(service.value().peakingColor, (RgbaBytes{255, 128, 0, 255}));
  EXPECT_TRUE(service.value().peakingEnabled);  // untouched fields are kept
  EXPECT_EQ(service.value().peakingThreshold, 0.6);
  // Two changes but one message: update() sends nothing to the peaking sender, setPeakingColor()
  // does.
  ASSERT_EQ(sent.size(), 1u);
  // Only the colour is filled in, so the message must leave its other fields at their defaults.
  PeakingUpdate expected;
  expected.color = orange;
  EXPECT_EQ(sent[0], expected);
}

TEST_F(SettingsServiceTest, ChangesWithNonFiniteNumbersAreRefused) {
  SettingsService service(supportDirectory());
  ASSERT_TRUE(service.loadSettings(uiState_));
  const QByteArray before = readBytes(configPath());
  EXPECT_FALSE(service.update([](AppSettings s) {
    s.colorFilter[0] = std::nan("");
    return s;
  }));
  // A NaN that got in would fail this comparison, because NaN equals nothing, not even itself.
  EXPECT_EQ(service.value(), defaultSettings());
  ASSERT_TRUE(service.waitForSaves());
  // The file still has the compact text of the first run. A save would have rewritten it indented,
  // so equal bytes also mean that no save took place.
  EXPECT_EQ(readBytes(configPath()), before);
  EXPECT_TRUE(logged(LogLevel::warning,
                     "Ignored a settings change: colorFilter[0] is not a finite number"));
}

TEST_F(SettingsServiceTest, ChangesOutsideTheRangeTheFileAcceptsAreRefused) {
  SettingsService service(supportDirectory());
  ASSERT_TRUE(service.loadSettings(uiState_));
  const QByteArray before = readBytes(configPath());
  EXPECT_FALSE(service.update([](AppSettings s) {
    // 1e39 is finite as a double but above the largest float, about 3.4e38, so the finite check
    // lets it through and the range check has to refuse it.
    s.zebraThreshold = 1e39;
    return s;
  }));
  EXPECT_FALSE(service.update([](AppSettings s) {
    s.colorFilter[5] = -1e300;
    return s;
  }));
  EXPECT_EQ(service.value(), defaultSettings());
  ASSERT_TRUE(service.waitForSaves());
  EXPECT_EQ(readBytes(configPath()), before);
  EXPECT_TRUE(logged(LogLevel::warning,
                     "Ignored a settings change: zebraThreshold 1e+39 is outside -0.1 to 1.1"));
  // Only the start is compared, up to the value; the range that applies to this field is left
  // open.
  EXPECT_TRUE(logged(LogLevel::warning, "Ignored a settings change: colorFilter[5] -1e+300"));
}

// The file is held to the same -0.1 to 1.1 range as update(), so a value refused as a change
// cannot come in through a load either.
TEST_F(SettingsServiceTest, AThresholdBeyondAFloatFailsTheLoad) {
  std::string text = settingsText(defaultSettings(), JsonLayout::indented);
  const std::string key = "\"zebraThreshold\": 0.75";
  // Relies on the default being written exactly as in key. If find() returned npos, replace()
  // would throw std::out_of_range and the test would fail instead of loading unchanged text.
  text.replace(text.find(key), key.size(), "\"zebraThreshold\": 1e39");
  writeBytes(configPath(), QByteArray::fromStdString(text));
  SettingsService service(supportDirectory());
  EXPECT_FALSE(service.loadSettings(uiState_));
  EXPECT_EQ(service.value(), defaultSettings());
  EXPECT_TRUE(uiState_.value().statusText.starts_with(
      "ERROR reading settings file: Value out of range for zebraThreshold: 1e+39 (expected -0.1 "
      "to 1.1)"))
      << uiState_.value().statusText;
}

// Many changes in a burst: each is published, the saves are serialised and the file ends
// with the latest record. Run under ThreadSanitizer too.
TEST_F(SettingsServiceTest, BurstOfChangesEndsWithTheLatestRecordOnDisk) {
  SettingsService service(supportDirectory());
  ASSERT_TRUE(service.loadSettings(uiState_));
  int notified = 0;
  const auto subscription = service.subscribe([&](const AppSettings&) { ++notified; });
  constexpr int changes = 300;
  for (int i = 1; i <= changes; ++i) {
    service.update([i](AppSettings s) {
      // Runs from 0.001 to 0.3, inside the accepted range, and differs at every step, so no change
      // is dropped as equal or refused.
      s.zebraThreshold = i / 1000.0;
      return s;
    });
  }
  ASSERT_TRUE(service.waitForSaves());
  EXPECT_EQ(notified, changes);
  const auto reread = settingsFromText(readBytes(configPath()).toStdString());
  ASSERT_TRUE(std::holds_alternative<AppSettings>(reread));
  // An exact comparison: 0.3 must come through the JSON text as the same double.
  EXPECT_EQ(std::get<AppSettings>(reread).zebraThreshold, changes / 1000.0);
  // No temporary or .bad file may stay behind. Hidden files are not listed, since that would need
  // QDir::Hidden.
  EXPECT_EQ(QDir(folder()).entryList(QDir::Files), QStringList{"config.json"});
}

// Two instances of the program on one home: each save keeps what the other changed.
TEST_F(SettingsServiceTest, TwoInstancesOnOneHomeKeepEachOthersChanges) {
  SettingsService first(supportDirectory());
  SettingsService second(supportDirectory());
  ASSERT_TRUE(first.loadSettings(uiState_));
  // Both load before either changes anything, so each holds a record that lacks the other's later
  // change.
  ASSERT_TRUE(second.loadSettings(uiState_));

  first.setAudioApiNameSetting("ALSA");
  ASSERT_TRUE(first.waitForSaves());
  second.setAudioDeviceNameSetting("USB Audio");
  ASSERT_TRUE(second.waitForSaves());
  // The deciding step: first loaded before "USB Audio" was saved, so writing its whole record as
  // loaded would put the old device name back. The save has to carry over what is on disk for the
  // keys it did not change.
  first.updatePeakingSettings(0.5, std::nullopt, std::nullopt, std::nullopt);
  ASSERT_TRUE(first.waitForSaves());

  const auto reread = settingsFromText(readBytes(configPath()).toStdString());
  ASSERT_TRUE(std::holds_alternative<AppSettings>(reread));
  AppSettings expected;
  expected.audioAPIName = "ALSA";
  expected.audioDeviceName = "USB Audio";
  expected.peakingThreshold = 0.5;
  EXPECT_EQ(std::get<AppSettings>(reread), expected);
}

// Both instances saving at once, each its own key, many times: the file ends with the last
// value of each. Run under ThreadSanitizer too.
TEST_F(SettingsServiceTest, SavesOfTwoInstancesAtOnceLoseNothing) {
  SettingsService first(supportDirectory());
  SettingsService second(supportDirectory());
  ASSERT_TRUE(first.loadSettings(uiState_));
  ASSERT_TRUE(second.loadSettings(uiState_));
  constexpr int changes = 100;
  for (int i = 1; i <= changes; ++i) {
    first.update([i](AppSettings s) {
      s.zebraThreshold = i / 1000.0;
      return s;
    });
    second.update([i](AppSettings s) {
      // Ends at 1.0 while the other instance ends at 0.1. The two loops touch different keys, so
      // neither final value depends on which save came last.
      s.peakingGain = i / 100.0;
      return s;
    });
  }
  ASSERT_TRUE(first.waitForSaves());
  // The file is read only after both instances have finished; a save still under way could
  // otherwise change it.
  ASSERT_TRUE(second.waitForSaves());
  const auto reread = settingsFromText(readBytes(configPath()).toStdString());
  ASSERT_TRUE(std::holds_alternative<AppSettings>(reread));
  EXPECT_EQ(std::get<AppSettings>(reread).zebraThreshold, changes / 1000.0);
  EXPECT_EQ(std::get<AppSettings>(reread).peakingGain, changes / 100.0);
}

// There is no waitForSaves() here: leaving the inner scope runs the destructor, which must not
// return before the save is on disk. Otherwise the read would find the defaults of the first run.
TEST_F(SettingsServiceTest, DestroyingTheServiceFinishesTheLastSave) {
  {
    SettingsService service(supportDirectory());
    ASSERT_TRUE(service.loadSettings(uiState_));
    service.setAudioApiNameSetting("ALSA");
  }
  const auto reread = settingsFromText(readBytes(configPath()).toStdString());
  ASSERT_TRUE(std::holds_alternative<AppSettings>(reread));
  EXPECT_EQ(std::get<AppSettings>(reread).audioAPIName, "ALSA");
}

TEST_F(SettingsServiceTest, TheStartUpStepMakesTheLogFileFollowTheSetting) {
  AppSettings stored;
  stored.enableLogging = false;
  writeBytes(configPath(), QByteArray::fromStdString(settingsText(stored, JsonLayout::indented)));
  StateHolders holders(supportDirectory());
  EXPECT_TRUE(initializeSettings(holders));
  // Has to come before the rejected load: with file logging off at this point, the later check for
  // on proves that a failed load applies the defaults too.
  EXPECT_EQ(logService().fileLogging(), FileLogging::off);

  writeBytes(configPath(), "[]");  // rejected: the defaults (logging on) stay in force
  StateHolders rejected(supportDirectory());
  EXPECT_FALSE(initializeSettings(rejected));
  EXPECT_EQ(logService().fileLogging(), FileLogging::on);
}

}  // namespace
}  // namespace nrv::core
