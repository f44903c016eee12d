#pragma once
// A fixture for the camera library's tests: the simulated framework with chosen cameras, an
// initialised library, and the library's log as it reaches its UTF-16 queue.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "norvantapro_camera_v2.h"
#include "nrv_mf/sim_camera_control.h"
#include "nrv_native_log/native_log_abi.h"
#include "nrv_text/utf_text.h"

extern "C" {
std::uint64_t getUtf8LogQueueSize();
bool popUtf16LogEntry(NativeLogEntry* entry);
void deleteWCharArray(char16_t* text);
}

namespace nrv::camera_test {

struct LogLine {
  nrv_com_log_level_e level;
  std::string text;
};

inline std::vector<LogLine> drainLog() {
  std::vector<LogLine> lines;
  NativeLogEntry entry{};
  while (popUtf16LogEntry(&entry)) {
    auto* text = static_cast<char16_t*>(entry.text);
    lines.push_back({static_cast<nrv_com_log_level_e>(entry.level),
                     text::utf16ToUtf8(std::u16string_view(text, entry.length))});
    deleteWCharArray(text);
  }
  return lines;
}

inline const sim::SimMediaType kYuy2Small{
    mf::MFMediaType_Video, mf::MFVideoFormat_YUY2, 64, 8, 30, 1};
inline const sim::SimMediaType kNv12Small{
    mf::MFMediaType_Video, mf::MFVideoFormat_NV12, 32, 4, 30000, 1001};
inline const sim::SimMediaType kRgb24Small{
    mf::MFMediaType_Video, mf::MFVideoFormat_RGB24, 16, 4, 15, 1};

class CameraLibrary : public ::testing::Test {
 protected:
  void SetUp() override {
    sim::resetSimulation();
    ASSERT_EQ(initialize(), cr_ok);
    drainLog();
  }
  void TearDown() override {
    stopCapture();
    sim::resetSimulation();
    EXPECT_EQ(getUtf8LogQueueSize(), 0u) << "the camera library logs on the UTF-16 channel only";
  }

  // Attaches the cameras and lists them in the library.
  void attach(std::vector<sim::SimCamera> cameras) {
    sim::setCameras(std::move(cameras));
    ASSERT_EQ(enumerateDevices(), cr_ok);
  }

  // Takes the log written since the last call and tells whether a line contains `text`.
  bool logged(const std::string& text, nrv_com_log_level_e level) {
    for (const LogLine& line : drainLog()) lines_.push_back(line);
    for (const LogLine& line : lines_) {
      if (line.level == level && line.text.find(text) != std::string::npos) return true;
    }
    return false;
  }
  void forgetLog() {
    drainLog();
    lines_.clear();
  }
  std::vector<LogLine>& lines() {
    for (const LogLine& line : drainLog()) lines_.push_back(line);
    return lines_;
  }

 private:
  std::vector<LogLine> lines_;
};

inline sim::SimCamera camera(std::u16string name, std::vector<sim::SimStream> streams,
                             sim::SampleDelivery delivery = sim::SampleDelivery::onDemand) {
  return sim::SimCamera{name, u"link:" + name, std::move(streams), delivery};
}

}  // namespace nrv::camera_test
