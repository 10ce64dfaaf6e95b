// Game 1, whole games: ten different words, then the board and the start button; a new
// game draws from all 28 words again, and nothing is left behind turn after turn.
#include <cmath>
#include <map>
#include <set>

#include "juego1_fixture.h"

namespace silabeo::juego1_test {
namespace {

class Partida : public Cuenta {
 protected:
  // Plays a whole game right; the pictures shown, in turn order.
  std::vector<std::string> playGame() {
    std::vector<std::string> shown;
    startGame();
    for (int turn = 1; turn <= 10; ++turn) {
      waitForButtons();
      shown.push_back(contr().propInstances->name());
      answerRight();
      waitForNextTurn();
    }
    return shown;
  }
  std::vector<std::string> boardRow(const char* tag) {
    GameObject* r = d->app().findWithTag(tag);
    if (r == nullptr) return {};
    return {r->child(1)->label()->text, r->child(2)->label()->text, r->child(3)->label()->text};
  }
};

TEST_F(Partida, TenDifferentWordsThenTheBoardAndTheStartButton) {
  open(options(5, 60));
  std::map<int, int> bySyllables;
  std::vector<std::string> shown;
  startGame();
  for (int turn = 1; turn <= 10; ++turn) {
    waitForButtons();
    EXPECT_EQ(contr().cant, turn);
    EXPECT_EQ(d->find("resultado"), nullptr) << "no board during a game";
    shown.push_back(contr().propInstances->name());
    ++bySyllables[controlador::valor];
    answerRight();
    waitForNextTurn();
  }
  EXPECT_EQ(std::set<std::string>(shown.begin(), shown.end()).size(), 10u) << "no word twice in a game";

  // The eleventh start of a turn showed the board instead.
  EXPECT_EQ(contr().cant, 0);
  EXPECT_FALSE(contr().aplaudir);
  ASSERT_NE(d->find("resultado"), nullptr);
  const char* tags[] = {"Mono", "Bisi", "Tris", "Poli"};
  int words = 0;
  for (int k = 1; k <= 4; ++k) {
    std::vector<std::string> r = boardRow(tags[k - 1]);
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[0], std::to_string(bySyllables[k])) << tags[k - 1];
    EXPECT_EQ(r[1], "0");
    words += std::stoi(r[0]);
  }
  EXPECT_EQ(words, 10);
  EXPECT_TRUE(obj("comenzar").visible());
  EXPECT_TRUE(obj("comenzar").colliderOn());
  for (int n = 1; n <= 4; ++n) {
    EXPECT_FALSE(obj(op(n)).visible());
    EXPECT_FALSE(obj(op(n)).colliderOn());
  }
  for (GameObject* o : d->app().findAllWithTag("resto")) EXPECT_FALSE(o->visible()) << o->name();
  EXPECT_TRUE(d->app().findAllWithTag("Clone").empty()) << "the last picture and effects are gone";
  EXPECT_EQ(d->app().scheduler().pending(), 0u) << "nothing left to fire";

  // Nothing more happens until the child starts again.
  std::size_t sounds = d->host.sounds.size();
  d->advance(30);
  EXPECT_EQ(d->host.sounds.size(), sounds);

  // A new game: the board goes, the figures start from zero, all 28 words can come.
  startGame();
  EXPECT_EQ(d->find("resultado"), nullptr);
  EXPECT_EQ(contr().cant, 1);
  EXPECT_EQ(contr().silabasNum.size(), 27u);
  for (int k = 1; k <= 4; ++k) EXPECT_EQ(board().Resultado.at(k), "0-0-0-" + std::to_string(k));
}

TEST_F(Partida, EveryWordComesUpAcrossGamesAndNeverTwiceInOne) {
  open(options(11, 30));
  std::map<std::string, int> seen;
  const int games = 40;
  for (int g = 0; g < games; ++g) {
    std::vector<std::string> shown = playGame();
    ASSERT_EQ(std::set<std::string>(shown.begin(), shown.end()).size(), 10u) << "game " << g;
    for (const auto& s : shown) ++seen[s];
  }
  EXPECT_EQ(seen.size(), 28u) << "a new game draws from the whole catalogue";
  // Each word is drawn in about 10/28 of the games (within 3.5 standard deviations).
  const double p = 10.0 / 28.0, sd = std::sqrt(games * p * (1 - p));
  for (const auto& [name, n] : seen) EXPECT_NEAR(n, games * p, 3.5 * sd) << name;
}

TEST_F(Partida, TheObjectCountComesBackToItsLevelEveryTurnAndAfterTheGame) {
  open(options(3, 60));
  waitForStart();
  std::size_t idle = d->app().objectCount();
  std::vector<std::size_t> atButtons;
  startGame();
  for (int turn = 1; turn <= 10; ++turn) {
    waitForButtons();
    atButtons.push_back(d->app().objectCount());
    EXPECT_EQ(d->app().scheduler().pending(), 0u) << "turn " << turn;
    // A wrong answer too, so its clap-again call has to go as well.
    ASSERT_TRUE(d->tap(op(wrongFor(controlador::valor))));
    answerRight();
    waitForNextTurn();
  }
  EXPECT_EQ(std::set<std::size_t>(atButtons.begin(), atButtons.end()).size(), 1u);
  EXPECT_EQ(atButtons.front(), idle + 3) << "the picture, its label and the label's plate";
  d->advance(10);
  EXPECT_EQ(d->app().objectCount(), idle) << "the board was there all along, inactive";
  EXPECT_EQ(d->app().scheduler().pending(), 0u);
}

}  // namespace
}  // namespace silabeo::juego1_test
