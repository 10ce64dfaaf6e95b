// A data folder the settings cannot go into is named with the true reason.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "hosts/sdl/sdl_host.h"
#include "sdl_fixture.h"

namespace silabeo {
namespace {

using testing::ScratchFolder;

TEST(DataFolder, AFolderThatCannotBeMadeIsReportedWithTheReasonItCannot) {
  // The kernel's own folders refuse new entries (not "no such file").
  const std::string refused = "/sys/silabeo-data-test";
  if (::mkdir(refused.c_str(), 0700) == 0 || errno == ENOENT) {
    ::rmdir(refused.c_str());
    GTEST_SKIP() << "/sys takes new folders here";
  }
  ScratchFolder folder;
  SdlHostOptions o = testing::hostIn(folder);
  o.dataDir = refused + "/datos";
  SdlHost host(o);
  EXPECT_EQ(testing::logged(host.log(), "No such file or directory"), 0);
  EXPECT_EQ(testing::logged(host.log(), "--data-dir " + o.dataDir + " cannot be made"), 1);
}

TEST(DataFolder, AFolderThatCannotBeWrittenIsSaidAtTheStart) {
  ScratchFolder folder;
  SdlHostOptions o = testing::hostIn(folder);
  o.dataDir = "/proc/self";
  if (::access(o.dataDir.c_str(), W_OK) == 0) GTEST_SKIP() << "/proc/self is writable here";
  SdlHost host(o);
  EXPECT_EQ(testing::logged(host.log(), "settings will not be kept"), 1);
}

TEST(DataFolder, AScreenshotThatDoesNotReachTheDiskIsAFailure) {
  ScratchFolder folder;
  SdlHostOptions o = testing::hostIn(folder, 320, 240);
  o.offscreen = true;
  SdlHost host(o);
  host.present(DrawList{}, true);
  EXPECT_FALSE(host.saveScreenshot("/dev/full"));
  EXPECT_EQ(testing::logged(host.log(), "No space left on device"), 1);
  EXPECT_TRUE(host.saveScreenshot((folder / "ok.png").string()));
  EXPECT_GT(std::filesystem::file_size(folder / "ok.png"), 50u);
}

// A start does not wait on the disk to show its first picture, and loses nothing by it: what
// was saved before the first frame is written once the frame is up, or at the end of a run
// that never showed one.
TEST(DataFolder, SettingsSavedBeforeTheFirstFrameAreWrittenOnceItIsUpOrAtTheEnd) {
  for (bool frame : {true, false}) {
    SCOPED_TRACE(frame ? "a frame is shown" : "no frame is shown");
    ScratchFolder folder;
    SdlHostOptions o = testing::hostIn(folder, 320, 240);
    o.offscreen = true;
    std::filesystem::path file;
    {
      SdlHost host(o);
      file = host.settingsPath();
      host.saveSettings({{"cantidad", 3}});
      EXPECT_FALSE(std::filesystem::exists(file)) << "written before the first frame";
      if (frame) {
        host.present(DrawList{}, true);
        EXPECT_NE(testing::readFile(file).find("cantidad"), std::string::npos);
        host.saveSettings({{"cantidad", 4}});
        EXPECT_NE(testing::readFile(file).find('4'), std::string::npos) << "written at once after it";
      }
    }
    EXPECT_NE(testing::readFile(file).find("cantidad"), std::string::npos);
  }
}

}  // namespace
}  // namespace silabeo
