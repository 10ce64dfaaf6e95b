// Game 1 from the command line: the bots play whole games in virtual time, the transcript
// shows each board, and the clips last as long as the shipped recordings.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "hosts/common/ogg_length.h"
#include "engine/text.h"

namespace silabeo {
namespace {

// `status` stays -1 when the program could not be started or has no exit code to give.
struct Salida {
  int status = -1;
  std::vector<std::string> lines;  // stdout and stderr
};

// Runs the game through the shell, which splits `args` into words, so a value holding blanks would
// need its own quotes. The output is read to its end before pclose, so the program cannot stall on
// a full pipe while this side waits for it.
Salida run(const std::string& args) {
  Salida r;
  // The source tree's assets, wherever the build folder is.
  std::string cmd = std::string(SILABEO_BINARY) + " --headless --assets-dir '" SILABEO_ASSETS_DIR "' " + args + " 2>&1";
  FILE* p = popen(cmd.c_str(), "r");
  if (p == nullptr) return r;
  std::string out;
  char buf[4096];
  while (std::size_t n = std::fread(buf, 1, sizeof buf, p)) out.append(buf, n);
  int st = pclose(p);
  // A run ended by a signal has no exit code; -1 keeps it from passing as 0.
  r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  std::istringstream in(out);
  for (std::string line; std::getline(in, line);) r.lines.push_back(line);
  return r;
}

// "t=96.483 board Bisi 4 0 0 Seg" -> {"Bisi", "4", "0", "0", "Seg"}
std::vector<std::vector<std::string>> boards(const Salida& r) {
  std::vector<std::vector<std::string>> out;
  for (const auto& line : r.lines) {
    auto f = text::split(line, ' ');
    // A board line has seven fields. The time and the word "board" are dropped, leaving the tag,
    // words, attempts, a further figure and "Seg".
    if (f.size() == 7 && f[1] == "board") out.push_back({f.begin() + 2, f.end()});
  }
  return out;
}

// Expects a line that begins with "t=": in "t=96.483 board" the first blank is at index 8, so the
// 6 characters from index 2 are read.
float stamp(const std::string& line) {
  float t = -1;
  text::parseFloat(line.substr(2, line.find(' ') - 2), t);
  return t;
}

TEST(JuegoUnoLineaDeOrdenes, BotsPlayWholeGamesAndTheTranscriptShowsEachBoard) {
  struct Case {
    const char* bot;
    bool attemptsEqualWords;
  };
  for (const Case& c : {Case{"right", false}, Case{"wrong-then-right", true}}) {
    SCOPED_TRACE(c.bot);
    Salida r = run(std::string("--scene juego1 --bot ") + c.bot + " --seconds 250 --transcript");
    ASSERT_EQ(r.status, 0);
    auto rows = boards(r);
    // Each game prints four rows, one for each length of word, so eight rows are two games.
    ASSERT_GE(rows.size(), 8u) << "at least two games in 250 s";
    ASSERT_EQ(rows.size() % 4, 0u);
    const char* tags[] = {"Mono", "Bisi", "Tris", "Poli"};
    for (std::size_t g = 0; g < rows.size(); g += 4) {
      int words = 0;
      for (std::size_t k = 0; k < 4; ++k) {
        const auto& row = rows[g + k];
        EXPECT_EQ(row[0], tags[k]);
        EXPECT_EQ(row[4], "Seg");
        words += std::stoi(row[1]);
        // The second bot misses once before each right answer, so attempts equal words in each
        // row; the first never misses.
        EXPECT_EQ(std::stoi(row[2]), c.attemptsEqualWords ? std::stoi(row[1]) : 0) << row[0];
      }
      // How the words fall among the rows may vary, but a whole game always adds up to ten.
      EXPECT_EQ(words, 10);
    }
  }
}

TEST(JuegoUnoLineaDeOrdenes, ClipsLastAsLongAsTheShippedRecordings) {
  Salida r = run("--scene juego1 --bot right --seconds 12 --transcript");
  ASSERT_EQ(r.status, 0);
  float prompt = -1, word = -1;
  for (const auto& line : r.lines) {
    if (prompt < 0 && line.find(" sound pregunta_cuenta") != std::string::npos) prompt = stamp(line);
    // Only a source-start after the prompt counts, so an earlier one cannot be taken for the word;
    // -1 means not found yet.
    if (prompt >= 0 && word < 0 && line.find(" source-start ") != std::string::npos) word = stamp(line);
  }
  ASSERT_GE(prompt, 0);
  ASSERT_GE(word, 0);
  auto assets = std::filesystem::path(SILABEO_ASSETS_DIR);
  auto length = OggLength::ofFile(assets / "voices" / "pregunta_cuenta.ogg");
  ASSERT_TRUE(length.has_value());
  // The allowance is one frame at 60 a second, plus a little for the rounding of printed times.
  EXPECT_NEAR(word - prompt, *length, 1.0f / 60 + 1e-3) << "the word follows the whole prompt";
  EXPECT_GT(*length, 1.5f);
}

TEST(JuegoUnoLineaDeOrdenes, AMonkeyForTenMinutesLeavesTheGameStanding) {
  // Each seed is a run of its own, and only the exit status is checked, as random taps have no
  // fixed outcome.
  for (const char* seed : {"7", "8"}) {
    SCOPED_TRACE(seed);
    Salida r = run(std::string("--scene juego1 --bot monkey --seconds 600 --seed ") + seed);
    EXPECT_EQ(r.status, 0);
  }
}

TEST(JuegoUnoLineaDeOrdenes, AnUnknownBotIsAnErrorThatNamesTheKnownOnes) {
  Salida r = run("--scene juego1 --bot nadie --seconds 1");
  EXPECT_NE(r.status, 0);
  ASSERT_FALSE(r.lines.empty());
  // Both output streams arrive in one list, and the error is expected as its last line.
  const std::string& said = r.lines.back();
  for (const char* known : {"right", "wrong-then-right", "monkey"})
    EXPECT_NE(said.find(known), std::string::npos) << said;
}

}  // namespace
}  // namespace silabeo
