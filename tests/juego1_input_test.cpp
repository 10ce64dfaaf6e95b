// Game 1 under restless hands: taps before the game opens, on buttons that cannot be
// tapped, with many fingers at once. Nothing may crash, count twice or lose a turn.
#include <algorithm>
#include <map>

#include "shell/monkey_bot.h"
#include "juego1_fixture.h"

namespace silabeo::juego1_test {
namespace {

class Manos : public Cuenta {
 protected:
  // Fingers down on these objects in one frame, up together in the next.
  void together(const std::vector<std::string>& names) {
    std::vector<Vec2> points;
    for (const auto& n : names) points.push_back(pointOf(n));
    for (std::size_t i = 0; i < points.size(); ++i) d->downAt(20 + static_cast<int>(i), points[i].x, points[i].y);
    d->frame();
    for (std::size_t i = 0; i < points.size(); ++i) d->upAt(20 + static_cast<int>(i), points[i].x, points[i].y);
    d->frame();
  }
  // A grid of taps over the whole screen, except the back button (it would leave the game).
  void tapEverywhere() {
    ScreenSize s = d->app().screen();
    for (int gx = 0; gx < 8; ++gx)
      for (int gy = 0; gy < 6; ++gy) {
        float x = (static_cast<float>(gx) + 0.5f) * static_cast<float>(s.width) / 8;
        float y = (static_cast<float>(gy) + 0.5f) * static_cast<float>(s.height) / 6;
        GameObject* hit = d->app().hitTest(x, y);
        if (hit == nullptr || hit->name() != "menu") d->tapAt(x, y, 3);
      }
  }
  int totalWords() {
    int n = 0;
    for (int k = 1; k <= 4; ++k) n += board().cifras(k).palabras;
    return n;
  }
  // Everything a stray tap could change.
  struct Snapshot {
    std::map<int, std::string> records;
    std::size_t sounds;
    int turn;
    std::string scene;
    bool operator==(const Snapshot&) const = default;
  };
  Snapshot snapshot() { return {board().Resultado, d->host.sounds.size(), contr().cant, d->app().sceneName()}; }
};

TEST_F(Manos, TapsDuringTheIntroductionDoNothing) {
  open();
  d->advance(1.5f);  // the introduction is playing
  Snapshot before = snapshot();
  EXPECT_EQ(d->tap("comenzar"), std::nullopt) << "not before the introduction ends";
  for (int n = 1; n <= 4; ++n) EXPECT_EQ(d->tap(op(n)), std::nullopt) << "hidden and untappable";
  d->advance(2.0f);
  EXPECT_EQ(snapshot(), before);
  // The start button still opens on time and starts one game.
  float open = when([&] { return tappable("comenzar"); });
  EXPECT_NEAR(open - opened, 6.5f, tol(2));
  startGame();
  EXPECT_EQ(contr().cant, 1);
  EXPECT_EQ(heard("pregunta_cuenta").size(), 1u);
}

TEST_F(Manos, NumberButtonsThatCannotBeTappedIgnoreEveryTap) {
  // Moments when the number buttons are off, reached from a fresh game each time.
  struct Case {
    const char* moment;
    std::function<void()> reach;
  };
  const Case cases[] = {
      {"prompt", [&] { d->advance(0.5f); }},
      {"word", [&] { d->advance(kPrompt + 0.3f); }},
      {"clapping", [&] { d->advance(kPrompt + kWord + 0.3f); }},
      {"spelling",
       [&] {
         waitForButtons();
         answerRight();
         d->advance(0.8f);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.moment);
    open();
    startGame(&kCebra);
    c.reach();
    Snapshot before = snapshot();
    for (int n = 1; n <= 4; ++n) EXPECT_EQ(d->tap(op(n)), std::nullopt);
    together({"op1", "op2", "op3", "op4"});
    EXPECT_EQ(snapshot().records, before.records);
    EXPECT_EQ(snapshot().turn, before.turn);
    EXPECT_TRUE(heard("otra_vez").empty() && heard("otra_vez2").empty());
  }
}

TEST_F(Manos, AFingerStillDownWhenTheQuestionEndsGivesNoAnswer) {
  open();
  startGame(&kPez);
  waitForButtons();
  // One finger rests on "3" while another answers "1".
  Vec2 three = pointOf("op3");
  d->downAt(7, three.x, three.y);
  d->frame();
  answerRight();
  d->advance(1.0f);  // the spelling has switched every number off
  d->upAt(7, three.x, three.y);
  d->frame();
  EXPECT_EQ(board().cifras(1).intentos, 0);
  EXPECT_TRUE(heard("otra_vez").empty());
  waitForNextTurn();
  EXPECT_EQ(contr().cant, 2);
}

TEST_F(Manos, AFingerStillDownWhenTheGameEndsStartsNothing) {
  open(options(2, 60));
  startGame();
  for (int turn = 1; turn < 10; ++turn) playTurnRight();
  waitForButtons();
  int last = controlador::valor;
  // A finger rests on the right number of the last word; another finger answers it.
  Vec2 right = pointOf(op(last));
  Vec2 wrong = pointOf(op(wrongFor(last)));
  d->downAt(7, wrong.x, wrong.y);
  d->frame();
  answerRight();
  d->downAt(8, right.x, right.y);  // goes down after the button went off: it holds nothing
  waitForNextTurn();
  ASSERT_NE(d->find("resultado"), nullptr);
  Snapshot shown = snapshot();
  d->upAt(7, wrong.x, wrong.y);
  d->upAt(8, right.x, right.y);
  d->advance(5.0f);
  EXPECT_EQ(snapshot(), shown);
  EXPECT_EQ(contr().cant, 0);
  EXPECT_TRUE(d->app().findAllWithTag("Clone").empty());
}

TEST_F(Manos, ManyFingersOnTheNumbersAtOnceNeverLoseATurn) {
  // Cebra has two syllables: "op2" is right.
  struct Case {
    std::vector<std::string> fingers;
    int attempts;
  };
  const Case cases[] = {
      {{"op1", "op2", "op3", "op4"}, 3}, {{"op2", "op3"}, 1}, {{"op4", "op2"}, 1},
      {{"op2", "op2", "op2"}, 0},  // one object, one finger: the others hold nothing
      {{"op1", "op1", "op2"}, 1},  // the second finger on "1" holds nothing
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.fingers));
    open(options(1, 60));
    startGame(&kCebra);
    waitForButtons();
    together(c.fingers);
    Mresultado::Cifras r = board().cifras(2);
    EXPECT_EQ(r.palabras, 1);
    EXPECT_EQ(r.intentos, c.attempts);
    waitForNextTurn();
    EXPECT_EQ(contr().cant, 2) << "exactly one next turn";
    d->advance(8.0f);
    EXPECT_EQ(contr().cant, 2);
    EXPECT_EQ(heard("pregunta_cuenta").size(), 2u);
    // And the game goes on to its end with ten words.
    d->app().random().clearScript();
    for (int turn = 2; turn <= 10; ++turn) playTurnRight();
    EXPECT_EQ(totalWords(), 10);
    EXPECT_NE(d->find("resultado"), nullptr);
  }
}

TEST_F(Manos, TheStartButtonDuringAGameDoesNothingAndManyFingersStartOneGame) {
  open(options(4, 60));
  waitForStart();
  together({"comenzar", "comenzar", "comenzar"});
  EXPECT_EQ(contr().cant, 1);
  EXPECT_EQ(heard("pregunta_cuenta").size(), 1u);
  // During the game the start button is hidden and off, wherever the turn is.
  for (float wait : {0.2f, 1.0f, 1.0f}) {
    d->advance(wait);
    EXPECT_FALSE(obj("comenzar").visible());
    EXPECT_EQ(d->tap("comenzar"), std::nullopt);
    EXPECT_EQ(contr().cant, 1);
  }
  waitForButtons();
  EXPECT_EQ(d->tap("comenzar"), std::nullopt);
  answerRight();
  waitForNextTurn();
  EXPECT_EQ(contr().cant, 2);
  EXPECT_EQ(heard("pregunta_cuenta").size(), 2u);
}

TEST_F(Manos, TapsAllOverTheScreenThroughAWholeGameKeepItWhole) {
  open(options(9, 60));
  startGame();
  int wrong = 0;
  for (int turn = 1; turn <= 10; ++turn) {
    tapEverywhere();  // whatever they hit: wrong numbers too, once the buttons open
    waitForButtons();
    tapEverywhere();
    for (int k = 1; k <= 4; ++k) wrong = std::max(wrong, board().cifras(k).intentos);
    if (contr().cant == turn && tappable(op(controlador::valor))) answerRight();
    waitForNextTurn();
  }
  EXPECT_EQ(totalWords(), 10);
  EXPECT_GT(wrong, 0) << "the grid did reach the number buttons";
  ASSERT_NE(d->find("resultado"), nullptr);
  EXPECT_TRUE(obj("comenzar").colliderOn());
}

TEST_F(Manos, AMonkeyKeepsEveryTurnCountedAndOnePictureAtATime) {
  // The back button is out of reach, so the monkey stays in the game.
  open(options(21, 60), [](App& a) { a.find("menu")->setColliderOn(false); });
  int games = 0, pictures = 0, badFrames = 0;
  bool boardShown = false;
  d->afterFrame = [&] {
    int turn = contr().cant, words = totalWords();
    bool ok = turn == 0 ? (words == 0 || words == 10) : (words == turn - 1 || words == turn);
    pictures = 0;
    for (GameObject* o : d->app().findAllWithTag("Clone")) pictures += o->sprite() != nullptr ? 1 : 0;
    if (!ok || pictures > 1) ++badFrames;
    bool shown = d->find("resultado") != nullptr;
    if (shown && !boardShown) ++games;
    boardShown = shown;
  };
  MonkeyBot monkey(21, false);
  monkey.playUntil(*d, 900);
  d->afterFrame = nullptr;
  EXPECT_EQ(badFrames, 0);
  for (const auto& line : d->log().lines()) EXPECT_NE(line.level, LogLevel::Error) << line.text;
  EXPECT_GE(games, 1) << "whole games, board and all";
}

}  // namespace
}  // namespace silabeo::juego1_test
