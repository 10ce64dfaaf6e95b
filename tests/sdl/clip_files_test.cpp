/*
 * Checks which file on disk a clip name leads to: the parent's own take when it can be played,
 * else the game's voice, else a sound, else nothing. The fixture builds the same small tree of
 * files for each test, and the tests put a ClipFiles over it. Complaints are read back from the
 * manifest's list of problems or from the log. Where a take is saved while a ClipFiles is in use,
 * forget comes before the next find.
 */
#include "hosts/common/clip_files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>

#include "engine/recording.h"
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
    // One byte is enough here, because find hands back the game's own files without judging
    // whether they can be played.
    for (const char* f :
         {"assets/voices/sil_ma.ogg", "assets/voices/sil_fin_tilde.ogg", "assets/voices/hola.ogg",
          "assets/voices/perro.ogg", "assets/sounds/aplauso.ogg"})
      writeFile(folder / f, "x");
    // The parent's own takes are judged before they are used: these are real sounds.
    writeFile(folder / "propias/sil_ma.wav", Recording::wav(std::vector<float>(4800, 0.1f), 48000));
    writeFile(folder / "propias/hola.ogg", testing::readFile(std::string(SILABEO_SHIPPED_ASSETS) + "/voices/hola.ogg"));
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
  // An own take goes by the manifest's stem, so ma is looked for as sil_ma. A clip the manifest
  // lacks, such as hola, goes by its own name. With no own take, fín falls through to the voices
  // and aplauso on to the sounds.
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
    // An empty path means that there are no own recordings to look in.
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
  // The three are ma, fín and perro; the repeated ma adds none.
  EXPECT_EQ(files.manifest().size(), 3u);
}

// The folder is made with the first take kept, so none there yet is no error.
TEST_F(ClipFilesTest, AMissingFolderOfOwnRecordingsMeansNoneYetAndTheVoicesServe) {
  ClipFiles files(folder / "assets", folder / "no_existe", log);
  EXPECT_EQ(testing::logged(log, "no_existe"), 0);
  EXPECT_EQ(files.find("ma").value_or(""), folder / "assets/voices/sil_ma.ogg");
  writeFile(folder / "no_existe/sil_ma.wav", Recording::wav(std::vector<float>(4800, 0.1f), 48000));
  // The same ClipFiles has already answered for ma, so it is told to look again now that a take
  // exists.
  files.forget("ma");
  EXPECT_EQ(files.find("ma").value_or(""), folder / "no_existe/sil_ma.wav");
}

// A take is the parent's: one that cannot be played is passed over for the game's own clip, and
// said once in the log, never treated as a broken file of the game's.
TEST_F(ClipFilesTest, AnOwnTakeThatCannotBePlayedFallsBackToTheShippedClip) {
  std::string good = Recording::wav(std::vector<float>(4800, 0.1f), 48000);
  // Overwrites bytes inside good itself and then returns a copy of it, so good stays damaged until
  // the loop builds it again.
  auto patched = [&](std::size_t at, std::string bytes) { return good.replace(at, bytes.size(), bytes), good; };
  struct Case {
    const char* what;
    std::function<void(const std::filesystem::path&)> make;
    const char* said;
  };
  // The offsets are those of a plain WAV header: channels at 22, sample rate at 24, bits per
  // sample at 34, low byte first, so 4 and 0 read as 4 bits. Strings with zero bytes are given a
  // length, or they would end at the first zero. The cut at 30 falls inside the format chunk,
  // which runs to byte 36.
  const Case cases[] = {
      {"an empty file", [](auto& f) { writeFile(f, ""); }, "is no WAV file"},
      {"no channels", [&](auto& f) { writeFile(f, patched(22, std::string("\0\0", 2))); }, "0 channels"},
      {"four bits a sample", [&](auto& f) { writeFile(f, patched(34, std::string("\4\0", 2))); }, "4 bits"},
      {"a rate of zero", [&](auto& f) { writeFile(f, patched(24, std::string(4, '\0'))); }, "0 Hz"},
      {"a cut header", [&](auto& f) { writeFile(f, good.substr(0, 30)); }, "has no format chunk"},
      {"no WAV at all", [](auto& f) { writeFile(f, std::string(200, 'x')); }, "is no WAV file"},
      {"a pipe", [](auto& f) { ASSERT_EQ(mkfifo(f.c_str(), 0600), 0); }, "is a pipe"},
      {"a link", [&](auto& f) {
         // The link leads to a sound that would play, so only its being a link can rule it out.
         writeFile(folder / "elsewhere.wav", good);
         std::filesystem::create_symlink(folder / "elsewhere.wav", f);
       }, "is a symbolic link"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The cases hold good by reference, so each one starts from this whole file.
    good = Recording::wav(std::vector<float>(4800, 0.1f), 48000);
    log.clear();
    std::filesystem::path take = folder / "propias/sil_ma.wav";
    // The last case's take must go first, since mkfifo and create_symlink both fail on a name
    // already in use.
    std::filesystem::remove(take);
    c.make(take);
    ClipFiles files(folder / "assets", folder / "propias", log);
    EXPECT_EQ(files.find("ma").value_or(""), folder / "assets/voices/sil_ma.ogg");
    // Asked twice on purpose: the counts below must still be one.
    EXPECT_EQ(files.find("ma").value_or(""), folder / "assets/voices/sil_ma.ogg");
    EXPECT_EQ(testing::logged(log, "the game's own voice is heard instead"), 1);
    EXPECT_EQ(testing::logged(log, c.said), 1);
  }
  // A bad Ogg take too, and a good take saved over a bad one is used at once.
  std::filesystem::remove(folder / "propias/sil_ma.wav");
  // Begins with the mark of an Ogg file, so the name and first bytes look right but there is
  // nothing to decode.
  writeFile(folder / "propias/sil_ma.ogg", "OggS but nothing more");
  ClipFiles files(folder / "assets", folder / "propias", log);
  EXPECT_EQ(files.find("ma").value_or(""), folder / "assets/voices/sil_ma.ogg");
  std::filesystem::remove(folder / "propias/sil_ma.ogg");
  writeFile(folder / "propias/sil_ma.wav", Recording::wav(std::vector<float>(4800, 0.1f), 48000));
  // The good take has another extension than the bad one, so the answer must change to a different
  // file, not just a new verdict.
  files.forget("ma");
  EXPECT_EQ(files.find("ma").value_or(""), folder / "propias/sil_ma.wav");
}

}  // namespace
}  // namespace silabeo
