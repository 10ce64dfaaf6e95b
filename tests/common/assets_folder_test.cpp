// Where every host looks for its assets, and in which order.
#include "hosts/common/assets_folder.h"

#include <gtest/gtest.h>

#include "scratch_folder.h"

namespace silabeo {
namespace {

namespace fs = std::filesystem;
using testing::ScratchFolder;
using testing::writeFile;

// The program as Debian installs it (/usr/games/silabeo), inside a source tree's build folders.
TEST(AssetsFolder, TheOptionThenTheSettingThenAnInstalledGameThenTheSourceTreeThenTheWorkingFolder) {
  // The values index `places` below, so both must keep the same order; kNone comes last and has no
  // folder.
  enum Place { kOption, kSetting, kDebian, kBuild, kNested, kWorking, kNone };
  struct Case {
    const char* what;
    std::vector<Place> present;
    bool optionGiven, settingGiven;
    Place found;
    int errors;
  };
  // An option or setting that is given but holds no assets costs one error and the search goes on,
  // hence 2 when both fail. In the last row one error is for the option and the other for finding
  // nothing.
  const Case cases[] = {
      {"everything", {kOption, kSetting, kDebian, kBuild, kWorking}, true, true, kOption, 0},
      {"an option that names no assets", {kSetting, kDebian, kBuild}, true, true, kSetting, 1},
      {"neither names assets", {kDebian, kBuild}, true, true, kDebian, 2},
      {"nothing given", {kDebian, kBuild, kWorking}, false, false, kDebian, 0},
      {"a build folder in the source tree", {kBuild, kNested, kWorking}, false, false, kBuild, 0},
      {"a test binary three folders down", {kNested, kWorking}, false, false, kNested, 0},
      {"only the working folder", {kWorking}, false, false, kWorking, 0},
      {"none at all", {}, true, false, kNone, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScratchFolder t;
    // The program sits in <tree>/src/usr/games/; "source tree" folders are above it.
    const fs::path places[] = {t / "opcion",      t / "ajuste",    t / "src/usr/share/games/silabeo",
                               t / "src/usr/assets", t / "assets", t / "trabajo/assets"};
    // A one-line manifest is what makes a folder count as assets; places not in `present` get
    // none.
    for (Place p : c.present) writeFile(places[p] / "voices.tsv", "pez\tpez\tPez\n");
    writeFile(t / "src/usr/games/silabeo", "");
    // Whether a path is given does not depend on whether its folder was made, which is how a wrong
    // option is tried.
    AssetsFolder::Search search{c.optionGiven ? places[kOption].string() : "",
                                c.settingGiven ? places[kSetting].string() : "", t / "src/usr/games/silabeo",
                                t / "trabajo"};
    Log log;
    auto found = AssetsFolder::find(search, log);
    if (c.found == kNone) {
      EXPECT_FALSE(found.has_value());
    } else {
      ASSERT_TRUE(found.has_value());
      // Compares the folders themselves, so a path spelled another way still matches.
      EXPECT_TRUE(fs::equivalent(*found, places[c.found])) << *found;
    }
    int errors = 0;
    // Each comparison adds 1 or 0, so lines of other levels are not counted.
    for (const auto& line : log.lines()) errors += line.level == LogLevel::Error;
    EXPECT_EQ(errors, c.errors);
  }
}

TEST(AssetsFolder, TheInstalledDesktopProgramFindsTheGamesAssetsFromItsLibraryFolder) {
  ScratchFolder t;
  writeFile(t / "usr/share/games/silabeo/voices.tsv", "pez\tpez\tPez\n");
  writeFile(t / "usr/libexec/silabeo/silabeo-desktop", "");
  Log log;
  // Option, setting and working folder are empty, which leaves the program's own path as the one
  // clue to usr/share/games/silabeo.
  auto found = AssetsFolder::find({"", "", t / "usr/libexec/silabeo/silabeo-desktop", {}}, log);
  ASSERT_TRUE(found.has_value());
  EXPECT_TRUE(fs::equivalent(*found, t / "usr/share/games/silabeo"));
}

TEST(AssetsFolder, AFolderWithPicturesAndNoManifestCountsAsAssets) {
  ScratchFolder t;
  fs::create_directories(t / "a/pictures");
  fs::create_directories(t / "b/otra");
  EXPECT_TRUE(AssetsFolder::looksLikeAssets(t / "a"));
  EXPECT_FALSE(AssetsFolder::looksLikeAssets(t / "b"));
  // An empty path must not be taken for the current folder.
  EXPECT_FALSE(AssetsFolder::looksLikeAssets(""));
}

TEST(AssetsFolder, TheRunningProgramIsThisTestBinary) {
  fs::path me = AssetsFolder::runningProgram();
  // This is the test executable's file name, so renaming that target means changing it here.
  EXPECT_EQ(me.filename(), "silabeo_hostkit_tests");
}

}  // namespace
}  // namespace silabeo
