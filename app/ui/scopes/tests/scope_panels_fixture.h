#pragma once
// The main screen with its scope panels, in a window whose body makes each waveform panel exactly
// 600 x 306 (one logical unit per pixel), and a running capture worker that records what it is
// told.
#include "ui/main/layout/working_layout.h"
#include "ui/main/tests/main_screen_fixture.h"
#include "ui/scopes/controllers/scope_capture_control.h"
#include "ui/scopes/controllers/scopes_controller.h"

#include "core/settings/settings_file.h"
#include "input/sources/capture_service.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdlib>
#include <functional>
#include <vector>

namespace nrv::ui::testing {

inline QString screenshotPath(const QString& name) {
  const char* buildDir = std::getenv("NRV_BUILD_DIR");
  QDir dir(QString::fromLocal8Bit(buildDir != nullptr ? buildDir : "."));
  dir.mkpath(QStringLiteral("screenshots"));
  return dir.filePath(QStringLiteral("screenshots/") + name);
}

// A capture kind whose worker always runs and keeps every control message it is sent.
class RecordingCaptureService final : public input::CaptureService {
 public:
  input::SourceKind kind() const override { return input::SourceKind::deckLink; }
  std::optional<input::SourceOpening> prepareOpen(const input::SourceKey&) override {
    return std::nullopt;
  }
  bool isCaptureRunning() const override { return true; }
  bool sendCaptureControl(const input::CaptureControl& message) override {
    received.push_back(message);
    return true;
  }
  void stopCaptureWorker(std::function<void()> done) override { done(); }
  void requestSingleFrame(input::SingleFrameDone done) override { done(std::nullopt); }
  void refreshSources(std::function<void()> done) override { done(); }

  std::vector<input::CaptureControl> received;
};

class ScopePanelsFixture : public MainScreenFixture {
 protected:
  static constexpr QSize kBody{1800, 1000};

  void SetUp() override {
    MainScreenFixture::SetUp();
    core::setAppState(state_.uiState, core::AppState::main);
    window_.resize(windowForBody(kBody));
    ASSERT_TRUE(waitUntil([&] { return screen_->workingLayout()->size() == kBody; }))
        << screen_->workingLayout()->width() << " x " << screen_->workingLayout()->height()
        << " in " << window_.width() << " x " << window_.height();
    QCoreApplication::processEvents();
  }

  // What the capture workers were told, in order.
  const std::vector<input::CaptureControl>& sent() const { return captureWorker_.received; }

  ScopesController& scopes() { return screen_->scopes(); }

  // config.json once it holds what `saved` looks for. The file is read rather than waited for:
  // the fixture's tear-down waits for the last save, and that wait must be the only one.
  QJsonObject savedSettingsWhere(const std::function<bool(const QJsonObject&)>& saved) {
    QJsonObject settings;
    const bool found = waitUntil([&] {
      QFile file(core::settingsFilePath(supportDir_.path()));
      if (!file.open(QIODevice::ReadOnly)) {
        return false;
      }
      settings = QJsonDocument::fromJson(file.readAll()).object();
      return saved(settings);
    });
    EXPECT_TRUE(found) << "config.json does not hold the change";
    return settings;
  }

  bool removeSavedSettings() { return QFile::remove(core::settingsFilePath(supportDir_.path())); }

  QImage shoot(QWidget& widget, const QString& name) {
    QCoreApplication::processEvents();
    const QImage shot = widget.grab().toImage();
    EXPECT_TRUE(shot.save(screenshotPath(name))) << name.toStdString();
    return shot;
  }

  RecordingCaptureService captureWorker_;
  input::CaptureServiceRegistration registration_{captures_, captureWorker_};
};

}  // namespace nrv::ui::testing
