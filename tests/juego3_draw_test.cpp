// Game 3's draws over many games played with fingers: no word twice in a game, the right
// card fairly at one of the first three places, gaps only first or last, distractors that
// differ from the answer and from each other.
#include <map>
#include <set>

#include "juego3_fixture.h"

using namespace silabeo;
using namespace silabeo::juego3_test;

namespace {

// Plays sixty whole games of ten turns and tallies the draws across them; the fairness bounds at
// the end are judged on the total of 600 turns, while the rules for a single turn are checked as
// it is played.
TEST_F(Locas, ManyGamesDrawFairly) {
  const int games = 60;
  std::map<int, int> rightAt;
  int gapFirst = 0, gapLast = 0;
  std::map<std::string, int> words;
  for (int g = 0; g < games; ++g) {
    SCOPED_TRACE(g);
    open(Driver::Options{static_cast<std::uint32_t>(100 + g), 30, {1280, 720}});
    d->host.buildFrames = false;
    const controlador3& c = contr();
    startGame();
    std::set<std::string> inThisGame;
    std::set<std::string> shortOnes;
    for (const std::string& s : c.silabasCortas) shortOnes.insert(text::toUpper(s));
    for (int turn = 0; turn < 10; ++turn) {
      std::string w = c.el;
      ASSERT_TRUE(inThisGame.insert(w).second) << w << " drawn twice in one game";
      ++words[w];
      std::vector<std::string> parts = text::split(w, ' ');
      std::string gapped = wordText();
      std::string first = text::toUpper(parts.front()), last = text::toUpper(parts.back());
      // Both searches also agree when there is no gap at all; the start-or-end check below is what
      // rejects that case.
      ASSERT_EQ(gapped.find("__"), gapped.rfind("__")) << "one gap";
      bool atStart = text::startsWith(gapped, "__");
      bool atEnd = text::endsWith(gapped, "__");
      ASSERT_TRUE(atStart != atEnd) << gapped;
      atStart ? ++gapFirst : ++gapLast;
      std::string answer = atStart ? first : last;
      ++rightAt[rightIndex()];
      EXPECT_EQ(labelOf(right()), answer);
      // Seeding the set with the answer lets one insert refuse both a distractor equal to it and a
      // repeated distractor.
      std::set<std::string> seen{text::toLower(answer)};
      for (GameObject* no : wrong()) {
        std::string l = labelOf(*no);
        EXPECT_TRUE(shortOnes.count(l)) << l;
        EXPECT_TRUE(seen.insert(text::toLower(l)).second) << l << " twice, or as the answer, in " << w;
      }
      winTurn();
    }
  }
  const int turns = games * 10;
  EXPECT_EQ(rightAt[3], 0) << "the fourth card never carries the answer";
  // Each of the three places expects 200 of the 600 turns, so 145 to 255 passes.
  for (int p = 0; p < 3; ++p) EXPECT_NEAR(rightAt[p], turns / 3.0, 55) << "position " << p;
  EXPECT_NEAR(gapFirst, turns / 2.0, 60);
  EXPECT_EQ(gapFirst + gapLast, turns);
  EXPECT_EQ(words.size(), 21u) << "every word comes up";
  // A word expects about 28.6 draws, so 12 to 45 passes; it can reach 60 at most, once a game.
  for (const auto& [w, n] : words) EXPECT_NEAR(n, turns / 21.0, 17) << w;
}

}  // namespace
