#include "hosts/sdl/asset_check.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include "sdl_fixture.h"

namespace silabeo {
namespace {

using testing::ScratchFolder;
using testing::writeFile;

bool names(const std::vector<std::string>& problems, const std::string& file, const std::string& why) {
  for (const auto& p : problems)
    if (p.find(file) != std::string::npos && p.find(why) != std::string::npos) return true;
  return false;
}

TEST(AssetCheck, NamesEveryMissingAndBrokenFileAndNothingElse) {
  testing::useDummyDrivers();
  ScratchFolder folder;
  writeFile(folder / "assets/pictures/pez.svg", testing::squareSvg("#ff8800"));
  writeFile(folder / "assets/pictures/cortado.svg", testing::squareSvg("#ff8800").substr(0, 60));
  writeFile(folder / "assets/pictures/vacio.svg", "");
  writeFile(folder / "assets/pictures/invisible.svg",
            "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 10 10\"></svg>");
  writeFile(folder / "assets/voices.tsv", "ma\tsil_ma\tMa\nme\tsil_me\tMe\nmal\n");
  writeFile(folder / "assets/voices/sil_ma.wav", testing::wav(22050, 1, 2205));
  writeFile(folder / "assets/sounds/ruido.ogg", std::string(500, '\x5a'));

  auto problems = missingOrBrokenAssets({"pez", "cortado", "vacio", "invisible", "gato", "pez"},
                                        {"ma", "me", "ruido", "ma"}, (folder / "assets").string());
  EXPECT_TRUE(names(problems, "cortado.svg", "not a complete SVG"));
  EXPECT_TRUE(names(problems, "vacio.svg", "empty"));
  EXPECT_TRUE(names(problems, "invisible.svg", "draws nothing"));
  EXPECT_TRUE(names(problems, "gato.svg", "missing"));
  EXPECT_TRUE(names(problems, "sil_me.ogg", "missing"));
  EXPECT_TRUE(names(problems, "ruido.ogg", "cannot be decoded"));
  EXPECT_TRUE(names(problems, "voices.tsv line 3", "expected"));
  EXPECT_EQ(problems.size(), 7u) << ::testing::PrintToString(problems);  // pez and ma load; twice-asked names once
}

// Enough pictures to be shared out among threads: each bad one is named once, in the order
// the pictures were asked for, and the good ones are not named at all.
TEST(AssetCheck, ManyPicturesAreNamedInTheOrderAskedWhicheverThreadDrewThem) {
  testing::useDummyDrivers();
  ScratchFolder folder;
  std::vector<std::string> asked;
  std::vector<std::string> expected;
  for (int i = 0; i < 90; ++i) {
    std::string name = "p" + std::to_string(i);
    asked.push_back(name);
    std::string file = (folder / "assets/pictures" / (name + ".svg")).string();
    if (i % 7 == 3) {
      writeFile(file, "");
      expected.push_back(file + ": empty file");
    } else if (i % 11 == 5) {
      expected.push_back(file + ": missing");
    } else {
      writeFile(file, testing::squareSvg("#3366cc"));
    }
  }
  asked.push_back("p3");  // asked again: still named once
  EXPECT_EQ(missingOrBrokenAssets(asked, {}, (folder / "assets").string()), expected);
}

TEST(AssetCheck, HandsBackTheLengthsOfTheClipsThatDecodedOnly) {
  testing::useDummyDrivers();
  ScratchFolder folder;
  writeFile(folder / "assets/voices/uno.wav", testing::wav(22050, 1, 22050));
  writeFile(folder / "assets/sounds/medio.wav", testing::wav(8000, 1, 4000));
  writeFile(folder / "assets/sounds/ruido.ogg", std::string(500, '\x5a'));
  std::map<std::string, float> lengths;
  missingOrBrokenAssets({}, {"uno", "medio", "ruido", "nada"}, (folder / "assets").string(), "", &lengths);
  ASSERT_EQ(lengths.size(), 2u) << ::testing::PrintToString(lengths);
  EXPECT_NEAR(lengths["uno"], 1.0f, 0.01f);
  EXPECT_NEAR(lengths["medio"], 0.5f, 0.01f);
}

// A check that passed is not repeated at the next start while no file changed; a changed
// file is checked again, and a broken one is named at every start until it is mended.
TEST(AssetCheck, APassedCheckIsRememberedUntilAFileChanges) {
  testing::useDummyDrivers();
  ScratchFolder folder;
  std::filesystem::path pez = folder / "assets/pictures/pez.svg";
  std::string good = testing::squareSvg("#ff8800");
  writeFile(pez, good);
  writeFile(folder / "assets/voices/uno.wav", testing::wav(22050, 1, 22050));
  std::filesystem::path stamp = folder / "data/assets-checked.stamp";
  std::filesystem::create_directories(stamp.parent_path());
  auto check = [&] {
    std::map<std::string, float> lengths;
    auto problems = missingOrBrokenAssets({"pez"}, {"uno"}, (folder / "assets").string(), "", &lengths, stamp);
    if (problems.empty()) {
      EXPECT_NEAR(lengths["uno"], 1.0f, 0.01f) << "the lengths come back either way";
    }
    return problems;
  };
  EXPECT_TRUE(check().empty());
  ASSERT_TRUE(std::filesystem::exists(stamp));

  // Broken behind the check's back (same size, same time): the stamp still stands for it.
  auto when = std::filesystem::last_write_time(pez);
  writeFile(pez, std::string(good.size(), 'x'));
  std::filesystem::last_write_time(pez, when);
  EXPECT_TRUE(check().empty()) << "nothing was rasterised again";

  // Changed as an edit changes it: checked, named, and named again at the next start.
  std::filesystem::last_write_time(pez, when + std::chrono::seconds(5));
  for (int start = 0; start < 2; ++start) {
    auto problems = check();
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_TRUE(names(problems, "pez.svg", "not a complete SVG"));
  }
  writeFile(pez, good);
  EXPECT_TRUE(check().empty());
  writeFile(stamp, "not a stamp\n");
  EXPECT_TRUE(check().empty()) << "a stamp that cannot be read means a full check";
}

// The content the game ships must load through this host's own loaders (SDL_image's
// rasteriser is pickier than a browser, SDL_mixer's decoder than a player).
TEST(AssetCheck, TheShippedPicturesAndClipsAllLoad) {
  testing::useDummyDrivers();
  std::filesystem::path assets = SILABEO_SHIPPED_ASSETS;
  std::vector<std::string> pictures, clips;
  for (const auto& e : std::filesystem::directory_iterator(assets / "pictures"))
    if (e.path().extension() == ".svg") pictures.push_back(e.path().stem().string());
  std::ifstream manifest(assets / "voices.tsv");
  for (std::string line; std::getline(manifest, line);)
    if (auto tab = line.find('\t'); tab != std::string::npos) clips.push_back(line.substr(0, tab));
  for (const auto& e : std::filesystem::directory_iterator(assets / "sounds"))
    if (e.path().extension() == ".ogg") clips.push_back(e.path().stem().string());
  ASSERT_FALSE(pictures.empty());
  ASSERT_FALSE(clips.empty());
  EXPECT_EQ(missingOrBrokenAssets(pictures, clips, assets.string()), std::vector<std::string>{});
}

}  // namespace
}  // namespace silabeo
