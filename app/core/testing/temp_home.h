// Test helper: points HOME and the XDG folders at a fresh temporary folder, so that the
// documents and application data folders of a test never touch the real user's files.
#pragma once

#include <QByteArray>
#include <QTemporaryDir>
#include <QtGlobal>

#include <filesystem>
#include <string>

namespace nrv::testing {

class TempHome {
 public:
  TempHome() {
    for (const char* name :
         {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_DOCUMENTS_DIR"}) {
      saved_.emplace_back(name, qgetenv(name), qEnvironmentVariableIsSet(name));
    }
    const QByteArray home = dir_.path().toUtf8();
    qputenv("HOME", home);
    qputenv("XDG_CONFIG_HOME", home + "/.config");
    qputenv("XDG_DATA_HOME", home + "/.local/share");
    qputenv("XDG_CACHE_HOME", home + "/.cache");
    qunsetenv("XDG_DOCUMENTS_DIR");
  }
  ~TempHome() {
    for (const auto& [name, value, was_set] : saved_) {
      if (was_set) {
        qputenv(name, value);
      } else {
        qunsetenv(name);
      }
    }
  }
  TempHome(const TempHome&) = delete;
  TempHome& operator=(const TempHome&) = delete;

  std::filesystem::path path() const { return dir_.path().toStdString(); }
  std::filesystem::path documents() const { return path() / "Documents"; }

 private:
  QTemporaryDir dir_;
  std::vector<std::tuple<const char*, QByteArray, bool>> saved_;
};

}  // namespace nrv::testing
