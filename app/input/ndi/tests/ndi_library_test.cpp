// The function table against the real runtime file, and the two ways opening it can fail.
#include "input/ndi/ndi_library.h"

#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "input/ndi/ndi_settings_records.h"
#include "ndi_sim_control.h"

namespace nrv::input {
namespace {

TEST(NdiLibraryTest, MissingFileIsAMissingLibrary) {
  try {
    NdiLibrary library("/nonexistent/bin");
    FAIL() << "opened";
  } catch (const native::NativeLibraryError& error) {
    // The message has to carry the full path that was tried, folder and file name joined.
    EXPECT_NE(std::string(error.what()).find("/nonexistent/bin/libProcessing.NDI.Lib.x64.so"),
              std::string::npos);
  }
}

TEST(NdiLibraryTest, ExportIsLookedUpOnItsFirstCall) {
  // Another library under the runtime's name opens fine and fails at the first call.
  const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                       ("nrv-ndi-not-the-runtime-" + std::to_string(getpid()));
  // The process id keeps simultaneous test runs out of each other's folder.
  std::filesystem::create_directories(folder);
  std::filesystem::create_symlink("/lib/x86_64-linux-gnu/libz.so.1",
                                  folder / "libProcessing.NDI.Lib.x64.so");
  {
    NdiLibrary notTheRuntime(folder);
    // Construction opens the file without looking up the export, so a wrong library shows itself
    // at the call below and not here.
    EXPECT_FALSE(notTheRuntime.initialize.isResolved());
    try {
      notTheRuntime.initialize();
      ADD_FAILURE() << "called";
    } catch (const native::NativeExportError& error) {
      EXPECT_NE(std::string(error.what()).find("NDIlib_initialize"), std::string::npos);
    }
  }
  // The library object's scope has ended by now, so the folder goes after its last user.
  std::filesystem::remove_all(folder);
}

TEST(NdiLibraryTest, CallsReachTheRuntime) {
  ndisim_reset();
  NdiLibrary library(NRV_NDI_RUNTIME_FOLDER);
  EXPECT_NE(library.v5Load(), nullptr);
  ASSERT_TRUE(library.isSupportedCpu());
  ASSERT_TRUE(library.initialize());
  EXPECT_NE(library.version(), nullptr);

  const auto findSettings = makeFindSettings();
  const auto receiverSettings = makeReceiverSettings();
  NDIlib_find_instance_t finder = library.findCreate2(findSettings.get());
  NDIlib_recv_instance_t receiver = library.recvCreateV3(&receiverSettings->record);
  // Asserted, not expected: the calls below hand both instances back to the runtime.
  ASSERT_NE(finder, nullptr);
  ASSERT_NE(receiver, nullptr);
  NdiSimCreateInfo info{};
  // Reads back what the runtime received at creation, which shows that the settings records arrive
  // with the intended field values.
  ndisim_last_create_info(&info);
  EXPECT_EQ(info.recvColorFormat, 1);
  EXPECT_EQ(info.recvBandwidth, 100);
  EXPECT_EQ(info.recvAllowVideoFields, 0);
  EXPECT_STREQ(info.recvName, "Norvanta PRO NDI Receiver");
  EXPECT_EQ(info.findShowLocalSources, 1);
  EXPECT_EQ(info.findGroupsGiven + info.findExtraIpsGiven, 0);
  EXPECT_EQ(ndisim_connection_count("anyone"), 0) << "the receiver is made unconnected";

  // Both instances go before destroy(), which shuts down the runtime they were made in.
  library.recvDestroy(receiver);
  library.findDestroy(finder);
  library.destroy();
  EXPECT_EQ(ndisim_live_receivers() + ndisim_live_finders(), 0);
}

}  // namespace
}  // namespace nrv::input
