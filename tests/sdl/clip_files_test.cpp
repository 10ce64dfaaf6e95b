#include "hosts/common/clip_files.h"

#include <gtest/gtest.h>

#include "sdl_fixture.h"

namespace silabeo {
namespace {

using testing::ScratchFolder;
using testing::writeFile;

class ClipFilesTest : public ::testing::Test {
 protected:
  ClipFilesTest() {
    writeFile(folder / "assets/voices.tsv",
              "\xEF\xBB\xBFma\tsil_ma\tMa\r\n"
              "fín\tsil_fin_tilde\tFín\n"
              "\n"
              "sin columnas\n"
              "malo\t../../etc/passwd\tMalo\n"
              "ma\totro\tMa otra vez\n"
              "perro\tperro\tPerro");  // the last line has no newline
    for (const char* f :
         {"assets/voices/sil_ma.ogg", "assets/voices/sil_fin_tilde.ogg", "assets/voices/hola.ogg",
          "assets/voices/perro.ogg", "assets/sounds/aplauso.ogg", "propias/sil_ma.wav", "propias/hola.ogg"})
      writeFile(folder / f, "x");
  }
  ScratchFolder folder;
  Log log;
};

TEST_F(ClipFilesTest, OwnRecordingsThenVoicesThroughTheManifestThenSounds) {
  struct Case {
    std::string clip;
    bool own;
    std::string found;  // relative to the scratch folder; empty: none
  };
  const Case cases[] = {
      {"ma", true, "propias/sil_ma.wav"},
      {"ma", false, "assets/voices/sil_ma.ogg"},
      {"fín", true, "assets/voices/sil_fin_tilde.ogg"},
      {"perro", false, "assets/voices/perro.ogg"},
      {"hola", true, "propias/hola.ogg"},
      {"hola", false, "assets/voices/hola.ogg"},
      {"aplauso", true, "assets/sounds/aplauso.ogg"},
      {"malo", false, ""},
      {"nada", true, ""},
      {"../assets/voices/hola", false, ""},
      {"", false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.clip + (c.own ? " with own recordings" : ""));
    ClipFiles files(folder / "assets", c.own ? folder / "propias" : std::filesystem::path(), log);
    auto found = files.find(c.clip);
    if (c.found.empty())
      EXPECT_FALSE(found.has_value()) << *found;
    else
      EXPECT_EQ(found.value_or(""), folder / c.found);
  }
}

TEST_F(ClipFilesTest, BadManifestLinesAreNamedAndSkipped) {
  ClipFiles files(folder / "assets", "", log);
  const auto& problems = files.manifest().problems();
  ASSERT_EQ(problems.size(), 3u);
  EXPECT_NE(problems[0].find("line 4"), std::string::npos);
  EXPECT_NE(problems[1].find("line 5"), std::string::npos);
  EXPECT_NE(problems[2].find("line 6"), std::string::npos);
  EXPECT_EQ(files.manifest().size(), 3u);
}

TEST_F(ClipFilesTest, AMissingFolderOfOwnRecordingsIsLoggedAndTheVoicesServe) {
  ClipFiles files(folder / "assets", folder / "no_existe", log);
  EXPECT_TRUE(testing::logged(log, "does not exist") > 0);
  EXPECT_EQ(files.find("ma").value_or(""), folder / "assets/voices/sil_ma.ogg");
}

}  // namespace
}  // namespace silabeo
