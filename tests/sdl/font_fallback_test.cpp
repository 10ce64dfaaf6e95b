// A broken or empty font early in the search gives way to a good one further down; only
// when none can write letters does the game go without text.
#include <gtest/gtest.h>

#include "hosts/sdl/font_file.h"
#include "hosts/sdl/sdl_host.h"
#include "sdl_fixture.h"

namespace silabeo {
namespace {

namespace fs = std::filesystem;
using testing::ScratchFolder;
using testing::writeFile;

// The system's Andika, which the tests need anyway (fonts-sil-andika).
fs::path systemAndika() {
  Log log;
  // The setting is empty and the assets folder does not exist, so what is found can come only from
  // the system folders.
  auto found = FontFile::candidates("", "/nonexistent", FontFile::systemFolders(), log);
  return found.empty() ? fs::path() : found.front();
}

TEST(FontFallback, TheFirstFontThatCanWriteLettersIsTaken) {
  fs::path andika = systemAndika();
  ASSERT_FALSE(andika.empty()) << "install fonts-sil-andika";
  // What to put in a place: nothing, a file of no bytes, 4096 bytes that are no font, or a copy of
  // the real Andika.
  enum class File { None, Empty, Garbage, Good };
  struct Case {
    const char* what;
    File setting, inAssets;
    bool systemFolders;
    const char* used;  // "setting", "assets", "system" or "" for none
  };
  // The last two rows fix the ends of the search: a good setting wins over both other places, and
  // with the system folders shut off two bad files leave the game without a font.
  const Case cases[] = {
      {"an empty file named by the setting", File::Empty, File::None, true, "system"},
      {"a file that is no font named by the setting", File::Garbage, File::None, true, "system"},
      {"a broken Andika in the game's folder", File::None, File::Garbage, true, "system"},
      {"an empty Andika in the game's folder", File::None, File::Empty, true, "system"},
      {"a broken setting and a good game's folder", File::Garbage, File::Good, false, "assets"},
      {"a good setting", File::Good, File::Garbage, true, "setting"},
      {"nothing usable anywhere", File::Empty, File::Garbage, false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScratchFolder folder;
    SdlHostOptions o = testing::hostIn(folder);
    auto place = [&](File f, const fs::path& file) {
      if (f == File::Empty) writeFile(file, "");
      if (f == File::Garbage) writeFile(file, std::string(4096, 'x'));
      if (f == File::Good) fs::copy_file(andika, file);
    };
    fs::path settingFile = folder / "propia.ttf";
    fs::path assetsFile = folder / "assets/fonts/Andika-Regular.ttf";
    // The folder has to exist beforehand, as copy_file does not create the parents of its target.
    fs::create_directories(assetsFile.parent_path());
    place(c.setting, settingFile);
    place(c.inAssets, assetsFile);
    if (c.setting != File::None)
      writeFile(folder / "data/settings.json", "{\"font.file\": \"" + settingFile.string() + "\"}");
    if (!c.systemFolders) o.fontFolders = std::vector<fs::path>{};
    // The font is checked right after construction, so the files, the settings and the folder list
    // must all be in place before this line.
    SdlHost host(o);
    std::string used = c.used;
    EXPECT_EQ(host.texts().hasFont(), !used.empty());
    // When no font is expected this is the empty path, so fontFile() must be empty too.
    fs::path want = used == "setting" ? settingFile : used == "assets" ? assetsFile : used == "system" ? andika : "";
    EXPECT_EQ(host.texts().fontFile(), want);
    // A font that merely opens is not enough: a short text must really come out of it.
    if (!used.empty()) {
      EXPECT_TRUE(host.texts().get("MA", 40).has_value());
    }
    // Falling back must not hide a bad choice, so the log has to name the setting's file even when
    // another font is used.
    if (c.setting == File::Empty || c.setting == File::Garbage) {
      EXPECT_GE(testing::logged(host.log(), settingFile.string()), 1) << "the bad file is named";
    }
  }
}

}  // namespace
}  // namespace silabeo
