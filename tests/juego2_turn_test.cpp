// Game 2 played by taps: the intro, a whole game, the clock, right and wrong taps, the pause.
#include <random>

#include "juego2_fixture.h"

using namespace silabeo;
using namespace silabeo::juego2_test;

namespace {

// Sums the words over the four syllable counts. The board's keys run from 1 to 4, one more than
// the group index.
int wordsOnBoard(Mresultado& b) {
  int w = 0;
  for (int k = 1; k <= 4; ++k) w += b.cifras(k).palabras;
  return w;
}

TEST_F(Intruso, TheStartButtonWaitsForTheInstructions) {
  open();
  for (float t : {0.1f, 1.0f, 3.5f, 6.4f}) {
    waitUntil(t);
    EXPECT_NE(d->tap("comenzar"), "comenzar") << "tapped at " << t;
    EXPECT_EQ(d->host.soundCount("pregunta_intruso"), 0u);
    // An empty prefix matches every object tagged Clone, so this covers odd pictures, others,
    // copies and effects together.
    EXPECT_TRUE(withPrefix("").empty());
    EXPECT_EQ(contr().cant, 0);
  }
  ASSERT_EQ(d->host.soundCount("intro_intruso"), 1u);
  EXPECT_NEAR(d->host.sounds.front().time, 1.0f, 0.02f);
  waitUntil(6.55f);
  ASSERT_EQ(d->tap("comenzar"), "comenzar");
  ASSERT_NO_FATAL_FAILURE(expectWellFormedTurn());
  EXPECT_EQ(d->host.soundCount("pregunta_intruso"), 1u);
  EXPECT_FALSE(d->get("comenzar").visible());
  EXPECT_FALSE(d->get("comenzar").colliderOn());
}

TEST_F(Intruso, AGameIsTenTurnsThenTheBoardAndTheNextGameStartsFromZero) {
  open();
  startGame();
  int perCount[5] = {};
  // Taken with the first turn already open, so a picture, copy or effect left behind by a later
  // turn shows up as a higher count.
  std::size_t objectsAtTurnStart = d->app().objectCount();
  for (int turn = 1; turn <= 10; ++turn) {
    SCOPED_TRACE("turn " + std::to_string(turn));
    ASSERT_NO_FATAL_FAILURE(expectWellFormedTurn());
    EXPECT_EQ(contr().cant, turn);
    EXPECT_EQ(d->app().objectCount(), objectsAtTurnStart) << "every turn starts with as many objects";
    EXPECT_EQ(d->app().find("resultado"), nullptr);
    for (auto& slot : contr().objetos) EXPECT_FALSE(slot->visible());
    // Counted before the tap, because odd() returns null once the right picture has been tapped.
    // Index 0 of perCount stays unused.
    ++perCount[groupOf(*odd()) + 1];
    tapOdd();
    d->advance(2.5f);
  }
  GameObject* resultado = d->app().find("resultado");
  ASSERT_NE(resultado, nullptr) << "the board is shown after the tenth turn";
  // The turn counter goes back to 0 with the board, which is what lets the next game begin at turn
  // 1.
  EXPECT_EQ(contr().cant, 0);
  EXPECT_TRUE(withPrefix("").empty()) << "no picture, copy or effect stays on the board";
  EXPECT_TRUE(d->get("comenzar").visible());
  EXPECT_TRUE(d->get("comenzar").colliderOn());
  const char* rows[] = {"Mono", "Bisi", "Tris", "Poli"};
  int shown = 0;
  for (int k = 1; k <= 4; ++k) {
    auto r = row(rows[k - 1]);
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[0], std::to_string(perCount[k])) << rows[k - 1];
    EXPECT_EQ(r[1], "0");
    shown += std::stoi(r[0]);
  }
  EXPECT_EQ(shown, 10);

  ASSERT_EQ(d->tap("comenzar"), "comenzar");
  // The last field is the key itself and survives the reset, while the three before it return to
  // zero: key 3 reads 0-0-0-3. The new turn is already open, but nothing has been tapped in it.
  for (int k = 1; k <= 4; ++k) EXPECT_EQ(board().Resultado.at(k), "0-0-0-" + std::to_string(k));
  EXPECT_EQ(d->app().find("resultado"), nullptr);
  EXPECT_EQ(contr().cant, 1);
  ASSERT_NO_FATAL_FAILURE(expectWellFormedTurn());
}

TEST_F(Intruso, ARightTapShowsTheWordEnlargedAndTheNextTurnComesLater) {
  // Must be set before open(), which copies the lengths into the host ahead of starting the scene.
  // The keys also serve further down as the list of acceptable praise clips.
  clipLengths = {{"bien1", 1.1f}, {"bien2", 1.2f}, {"bien3", 1.3f}, {"bien4", 1.4f}, {"bien5", 1.5f}};
  open();
  // The odd one out is León, so the capitals must keep the accent.
  script(pick(1, 4));
  // The draws are taken in the order group, slot, template. Here pick gives 1, 1, 0: slots 4 and 3
  // are passed over and slot 2 is taken.
  script(pick(2, 5));
  // The 8 has to equal the number of two-syllable templates, because the walk counts back from the
  // last entry; another total would land on a different word.
  script(pick(indexOf("León", 1), 8));
  startGame();
  float openedAt = d->time();
  GameObject* o = odd();
  ASSERT_NE(o, nullptr);
  ASSERT_EQ(o->name(), "ok_2_León(Clone)");
  // Kept by value, since the tapped picture is gone by the time the copy's scale is compared with
  // it.
  Vec3 oddScale = o->localScale();
  // The clock starts two seconds after the turn opens, so a tap at three seconds should record
  // 1.0.
  waitUntil(openedAt + 2 + 1.0f);
  std::size_t soundsBefore = d->host.sounds.size();
  tapOdd();
  EXPECT_TRUE(others().empty()) << "the others go at once";
  EXPECT_EQ(odd(), nullptr) << "the tapped picture goes";
  GameObject* big = enlarged();
  ASSERT_NE(big, nullptr);
  EXPECT_EQ(big->position(), (Vec3{0, 0, 0}));
  EXPECT_FLOAT_EQ(big->localScale().x, oddScale.x + 1);
  EXPECT_FLOAT_EQ(big->localScale().y, oddScale.y + 1);
  EXPECT_EQ(big->child(0)->label()->text, "LEÓN");
  EXPECT_TRUE(d->log().contains("ok_2_León(Clone)"));
  auto c = board().cifras(2);
  EXPECT_EQ(c.palabras, 1);
  EXPECT_EQ(c.intentos, 0);
  EXPECT_NEAR(c.segundos, 1.0f, 0.05f);

  // Only the sounds added by the tap are kept, so the intro and the question do not disturb the
  // order checked below.
  std::vector<HeadlessHost::Sound> after(d->host.sounds.begin() + static_cast<long>(soundsBefore),
                                         d->host.sounds.end());
  ASSERT_EQ(after.size(), 3u);
  EXPECT_EQ(after[0].clip, "bien") << "first the chime";
  EXPECT_EQ(after[1].clip, "leon") << "then the word itself";
  EXPECT_EQ(after[1].source, big->name());
  EXPECT_FLOAT_EQ(after[1].delay, d->app().audio().clip("bien").length) << "heard when the chime ends";
  ASSERT_TRUE(clipLengths.count(after[2].clip)) << "then the praise, not " << after[2].clip;
  // The delays accumulate: the word waits for the length of the chime, and the praise for the
  // chime and the word together.
  EXPECT_FLOAT_EQ(after[2].delay, after[1].delay + d->app().audio().clip("leon").length)
      << "heard when the word ends";
  int effects = 0;
  for (GameObject* x : withPrefix(""))
    if (x->particles() && x->particles()->isPlaying()) ++effects;
  EXPECT_EQ(effects, 1);

  float tappedAt = d->time();
  // Looks just before and at the end of the 2.5 second pause. The question sound, played once per
  // turn, shows that no new turn has begun early.
  waitUntil(tappedAt + 2.4f);
  EXPECT_NE(enlarged(), nullptr);
  EXPECT_EQ(odd(), nullptr);
  EXPECT_EQ(d->host.soundCount("pregunta_intruso"), 1u);
  waitUntil(tappedAt + 2.5f);
  EXPECT_EQ(enlarged(), nullptr) << "the next turn clears the copy and the effect";
  EXPECT_EQ(d->host.soundCount("pregunta_intruso"), 2u);
  EXPECT_EQ(contr().cant, 2);
  ASSERT_NO_FATAL_FAILURE(expectWellFormedTurn());
  for (GameObject* x : withPrefix("")) EXPECT_FALSE(x->particles()) << x->name();
}

TEST_F(Intruso, TheClockStartsTwoSecondsAfterTheSetUp) {
  open();
  startGame();
  float openedAt = d->time();
  // Seconds after the set-up at which the right picture is tapped, and what the board gets.
  const std::pair<float, float> cases[] = {{0.3f, 0}, {1.9f, 0}, {2.5f, 0.5f}, {4.0f, 2.0f}, {6.25f, 4.25f}};
  for (const auto& [at, recorded] : cases) {
    ASSERT_NE(odd(), nullptr);
    int k = groupOf(*odd()) + 1;
    // The board adds up over the game and a group may come out twice, so only the growth during
    // this turn is compared.
    float before = board().cifras(k).segundos;
    waitUntil(openedAt + at);
    tapOdd();
    EXPECT_NEAR(board().cifras(k).segundos - before, recorded, 0.04f) << "tapped " << at << " s after the set-up";
    waitUntil(d->time() + 2.5f);
    // The pause has just ended and the next turn is open, so its times are measured from here.
    openedAt = d->time();
  }
}

// Each tap, right or wrong, adds the clock's value at that moment to the odd one's row. The first
// case gives 1.0 + 2.5 + 4.0 = 7.5 seconds; in the second the two early wrong taps add 0 but still
// count as attempts.
TEST_F(Intruso, WrongTapsCountUnderTheOddOnesCountWithTheClocksValue) {
  struct Tap {
    float clock;  // negative: before the clock has started
    bool right;
  };
  struct Case {
    int oddGroup, othersGroup;
    std::vector<Tap> taps;
    int words, attempts;
    float seconds;
  };
  const Case cases[] = {
      {1, 0, {{1.0f, false}, {2.5f, false}, {4.0f, true}}, 1, 2, 7.5f},
      {0, 2, {{-1.5f, false}, {-0.5f, false}, {0.5f, true}}, 1, 2, 0.5f},
      {2, 1, {{0.2f, false}, {0.4f, false}, {0.6f, false}, {0.8f, true}}, 1, 3, 2.0f},
      {3, 1, {{-1.0f, true}}, 1, 0, 0},
  };
  open();
  // The numbers must be queued before the turn is set up: ahead of startGame for the first case,
  // and ahead of the pause's end for the rest. One number settles the others' group because it
  // differs from the odd one's in each case; an equal one would be drawn again.
  auto scriptTurn = [&](const Case& c) {
    scriptOdd(c.oddGroup, 0, 0);
    script({rangePick(c.othersGroup, 3)});
  };
  scriptTurn(cases[0]);
  startGame();
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE("case " + std::to_string(i));
    float openedAt = d->time();
    int k = c.oddGroup + 1;
    ASSERT_NE(odd(), nullptr);
    ASSERT_EQ(others().size(), 4u);
    ASSERT_EQ(groupOf(*odd()), c.oddGroup);
    ASSERT_EQ(groupOf(*others().front()), c.othersGroup);
    Mresultado::Cifras before[5];
    for (int key = 1; key <= 4; ++key) before[key] = board().cifras(key);
    for (const Tap& t : c.taps) {
      waitUntil(openedAt + 2 + t.clock);
      if (t.right) {
        tapOdd();
        continue;
      }
      std::size_t wrongSounds = soundsLike("otra_vez");
      std::size_t soft = d->host.soundCount("mal");
      int mal = d->log().count("mal");
      // The others share a name: the finger goes to one that still answers.
      GameObject* wrong = nullptr;
      // Three wrong taps at most are made in a turn of four others, so one with its collider on is
      // still left.
      for (GameObject* o : others())
        if (o->colliderOn()) wrong = o;
      ASSERT_NE(wrong, nullptr);
      // Tapping by name could not tell which of the four was meant, so the finger goes down at a
      // point and the object it hit is compared.
      auto at = d->fingerPoint(*wrong);
      ASSERT_TRUE(at.has_value());
      ASSERT_EQ(d->down(*at), wrong);
      d->up(*at);
      EXPECT_EQ(soundsLike("otra_vez"), wrongSounds + 1) << "a gentle try-again";
      EXPECT_EQ(d->host.soundCount("mal"), soft + 1) << "and the soft wrong sound";
      EXPECT_EQ(d->log().count("mal"), mal + 1);
      EXPECT_EQ(others().size(), 4u) << "a wrong picture stays";
      EXPECT_NE(odd(), nullptr) << "the turn stays open";
      EXPECT_FALSE(wrong->colliderOn()) << "but answers no more";
      EXPECT_LT(wrong->sprite()->color.a, 0.5f) << "and looks it";
      EXPECT_NE(d->down(*at), wrong) << "a second tap on it is no attempt";
      d->up(*at);
    }
    auto now = board().cifras(k);
    EXPECT_EQ(now.palabras - before[k].palabras, c.words);
    EXPECT_EQ(now.intentos - before[k].intentos, c.attempts);
    // Wider than for a single tap, because the frame rounding of up to four taps adds up.
    EXPECT_NEAR(now.segundos - before[k].segundos, c.seconds, 0.1f);
    // The remaining rows must stay as they were, above all that of the group whose pictures were
    // wrongly tapped.
    for (int key = 1; key <= 4; ++key) {
      if (key == k) continue;
      EXPECT_EQ(board().cifras(key).palabras, before[key].palabras) << "key " << key;
      EXPECT_EQ(board().cifras(key).intentos, before[key].intentos) << "key " << key;
    }
    if (i + 1 < std::size(cases)) scriptTurn(cases[i + 1]);
    waitUntil(d->time() + 2.5f);
  }
}

TEST_F(Intruso, TheEnlargedWordIgnoresTapsDuringThePause) {
  open();
  startGame();
  tapOdd();
  float tappedAt = d->time();
  GameObject* big = enlarged();
  ASSERT_NE(big, nullptr);
  std::string name = big->name();
  std::size_t praise = soundsLike("bien");
  // The five waits come to 1.5 seconds, which keeps these taps within the 2.5 second pause.
  for (int i = 0; i < 5; ++i) {
    EXPECT_NE(d->tap(name), name);
    d->advance(0.3f);
  }
  EXPECT_EQ(wordsOnBoard(board()), 1) << "the word is counted once";
  EXPECT_EQ(soundsLike("bien"), praise);
  waitUntil(tappedAt + 2.5f);
  ASSERT_EQ(contr().cant, 2);
  ASSERT_NO_FATAL_FAILURE(expectWellFormedTurn());
  // Nothing is tapped during these five seconds, so a second scheduled turn would show as a
  // counter of 3.
  d->advance(5);
  EXPECT_EQ(contr().cant, 2) << "only one next turn was pending";
  EXPECT_EQ(withPrefix("ok_").size(), 1u);
}

// The scene is looked at 0.9 and 1.05 seconds after the tap, on either side of the one second
// delay.
TEST_F(Intruso, TheMenuButtonLeavesASecondLater) {
  open();
  startGame();
  ASSERT_EQ(d->tap("menu"), "menu");
  float tappedAt = d->time();
  waitUntil(tappedAt + 0.9f);
  EXPECT_EQ(d->app().sceneName(), "juego2");
  waitUntil(tappedAt + 1.05f);
  EXPECT_EQ(d->app().sceneName(), "menu");
}

// Fingers anywhere, several at once, from the scene's opening to the end of a game: every
// turn still has its pictures, and the board counts exactly one word per finished turn.
TEST_F(Intruso, TapsAnywhereWithManyFingersNeverLoseATurn) {
  open();
  // A fixed seed repeats the same taps on each run with a given standard library, so a failure can
  // be reproduced.
  std::mt19937 fingers(7);
  auto coord = [&](int max) { return static_cast<float>(std::uniform_int_distribution<int>(0, max)(fingers)); };
  // Draws again until the point is outside the corner holding the menu button. A tap there would
  // leave the scene, and contr() would then have no controller to return.
  auto awayFromMenu = [&](float& x, float& y) {
    do {
      x = coord(1279);
      y = coord(719);
    } while (x < 300 && y < 160);
  };
  App& app = d->app();
  bool started = false, finished = false;
  for (int step = 0; step < 4000 && !finished; ++step) {
    // Half the steps are a single tap, whose finger id is the action, 0 to 4. Actions 5 to 7 put
    // three fingers down, 8 puts two on the right picture if a turn is open, and whatever is left
    // just lets time pass.
    int action = std::uniform_int_distribution<int>(0, 9)(fingers);
    if (action < 5) {
      float x, y;
      awayFromMenu(x, y);
      d->tapAt(x, y, action);
    } else if (action < 8) {
      // Several fingers down in one frame, lifted together.
      float xs[3], ys[3];
      for (int f = 0; f < 3; ++f) {
        awayFromMenu(xs[f], ys[f]);
        app.pointerDown(f, xs[f], ys[f]);
      }
      d->frame();
      for (int f = 0; f < 3; ++f) app.pointerUp(f, xs[f], ys[f]);
      d->frame();
    } else if (action == 8 && odd() != nullptr) {
      // Two fingers on the right picture at the same moment.
      auto p = app.screenPointOf(*odd());
      ASSERT_TRUE(p.has_value());
      // The vertical axis is flipped between screenPointOf and the pointer calls: on a screen 720
      // high, 200 becomes 520.
      float y = static_cast<float>(app.screen().height) - p->y;
      app.pointerDown(0, p->x, y);
      // Three pixels apart and sent before the same frame, so both fingers reach the picture
      // together; the word must still be counted once.
      app.pointerDown(1, p->x + 3, y);
      d->frame();
      app.pointerUp(0, p->x, y);
      app.pointerUp(1, p->x + 3, y);
      d->frame();
    } else {
      d->advance(0.2f);
    }
    // If random taps have not started the game by seven seconds, when the button already answers,
    // it is started here. Once started is set this is skipped, so a finished game is not
    // restarted.
    if (!started && d->time() > 7 && contr().cant == 0) {
      ASSERT_EQ(d->tap("comenzar"), "comenzar");
    }
    int cant = contr().cant;
    started = started || cant > 0;
    bool open = odd() != nullptr;
    std::size_t rest = others().size();
    EXPECT_TRUE(rest == 0 || rest == 4) << rest << " others";
    EXPECT_LE(withPrefix("ok_").size(), 1u);
    // The counter is also 0 before the first turn, so only a return to 0 after a start means that
    // the board is up.
    if (started && cant == 0) {
      finished = true;
      EXPECT_EQ(wordsOnBoard(board()), 10);
    } else if (cant > 0) {
      // An open turn has not earned its word yet: with the counter at 4 the board holds 3 words
      // while the picture is still to be found, and 4 during the pause after the right tap.
      EXPECT_EQ(wordsOnBoard(board()), open ? cant - 1 : cant) << "turn " << cant;
      if (open) {
        EXPECT_EQ(rest, 4u);
      }
    }
    // Stops at the first broken step, as the same fault would otherwise be reported again on the
    // steps that follow.
    if (HasFailure()) break;
  }
  // The loop is capped at 4000 steps, so a game that gets stuck ends in this failure instead of
  // running forever.
  EXPECT_TRUE(finished) << "the game did not reach its end";
  for (const LogLine& l : d->log().lines()) EXPECT_NE(l.level, LogLevel::Error) << l.text;
}

}  // namespace
