// Game 3's drops, made with fingers: what the word and the board make of a card let go over
// the word, over another card or anywhere else, and where the cards are afterwards.
#include <random>

#include "juego3_fixture.h"

using namespace silabeo;
using namespace silabeo::juego3_test;

namespace {

// A spot with nothing on it, well inside the screen.
Vec2 emptySpot(Driver& d) { return {static_cast<float>(d.app().screen().width) * 0.85f, 80}; }

TEST_F(Locas, TwoWrongCardsThenTheRightOneAfterSixAndAHalfSeconds) {
  open();
  scriptTurn(1, true, 0);  // Ca ra col, three syllables
  startGame();
  float setUp = d->time();
  std::vector<GameObject*> no = wrong();
  ASSERT_EQ(drag(*no[0], *word()), no[0]);
  ASSERT_EQ(drag(*no[1], *word()), no[1]);
  EXPECT_EQ(logged("sumo intento"), 2);
  EXPECT_EQ(wordText(), "CARA__") << "wrong cards leave the turn open";

  GameObject& ok = right();
  Vec2 from = pointOf(ok), to = pointOf(*word());
  ASSERT_EQ(down(from), &ok);
  glide(from, to);
  d->advance(setUp + 6.5f - d->frameTime() - d->time());
  std::size_t dicha = d->host.soundCount("caracol");
  EXPECT_EQ(dicha, 1u) << "the word was said as the turn opened";
  up(to);
  d->frame();
  Mresultado::Cifras tres = board().cifras(3);
  EXPECT_EQ(tres.palabras, 1);
  EXPECT_EQ(tres.intentos, 2);
  EXPECT_NEAR(tres.segundos, 6.5f, 1.5f * d->frameTime());
  for (int k : {1, 2, 4}) EXPECT_EQ(board().Resultado.at(k), "0-0-0-" + std::to_string(k));

  EXPECT_EQ(logged("chocando"), 1);
  EXPECT_EQ(wordText(), "CARACOL");
  EXPECT_EQ(d->host.soundCount("caracol"), dicha + 1) << "the word is spoken";
  EXPECT_FALSE(ok.visible());
  int effects = 0;
  for (GameObject* o : d->app().findAllWithTag("Clone"))
    if (o->particles() && o->particles()->isPlaying()) {
      ++effects;
      expectNear(o->position(), {0, 2, 0});
    }
  EXPECT_EQ(effects, 1);

  d->advance(1.9f);
  EXPECT_EQ(turnSounds(), 1u) << "the whole word stays for two seconds";
  d->advance(0.1f);
  EXPECT_EQ(turnSounds(), 2u);
  EXPECT_NE(wordText().find("__"), std::string::npos);
}

TEST_F(Locas, AWrongCardCostsAnAttemptAndNoSecondsWhateverTheClock) {
  open();
  scriptTurn(11, false, 2);  // Ma ri po sa
  startGame();
  d->advance(9);
  ASSERT_EQ(drag(*wrong()[0], *word()), wrong()[0]);
  Mresultado::Cifras cuatro = board().cifras(4);
  EXPECT_EQ(cuatro.intentos, 1);
  EXPECT_EQ(cuatro.palabras, 0);
  EXPECT_EQ(cuatro.segundos, 0.0f);
}

TEST_F(Locas, ACardLetGoOverAnotherCardChangesNothing) {
  open();
  scriptTurn(4, false, 1);
  startGame();
  std::string before = wordText();
  std::vector<GameObject*> no = wrong();
  ASSERT_EQ(drag(*no[0], right()), no[0]);
  d->advance(0.4f);
  ASSERT_EQ(drag(right(), *no[1]), &right());
  d->advance(0.4f);
  ASSERT_EQ(drag(*no[1], *no[2]), no[1]);
  d->advance(3);
  EXPECT_EQ(wordText(), before);
  EXPECT_EQ(logged("sumo intento") + logged("chocando") + logged("mal no hago nada"), 0);
  for (int k = 1; k <= 4; ++k) EXPECT_EQ(board().Resultado.at(k), "0-0-0-" + std::to_string(k));
  EXPECT_EQ(turnSounds(), 1u) << "the turn is still open";
  EXPECT_TRUE(right().visible());
}

TEST_F(Locas, AWrongCardOnTheWholeWordStillCountsUntilTheNextTurn) {
  open();
  scriptTurn(13, false, 0);  // Ti gre
  startGame();
  ASSERT_EQ(drag(right(), *word()), &right());
  d->advance(1.0f);
  ASSERT_EQ(word()->name(), "ok");
  ASSERT_EQ(drag(*wrong()[0], *word()), wrong()[0]);
  Mresultado::Cifras dos = board().cifras(2);
  EXPECT_EQ(dos.palabras, 1);
  EXPECT_EQ(dos.intentos, 1);
}

TEST_F(Locas, TheRightCardCountsOnceAndOpensOneTurn) {
  // Once dropped, the right card is gone until the next turn: it cannot be picked up
  // again, neither where it lies on the word nor at its home.
  open();
  scriptTurn(16, true, 1);  // Fo ca
  startGame();
  GameObject& ok = right();
  Vec2 home = pointOf(ok);
  ASSERT_EQ(drag(ok, *word()), &ok);
  EXPECT_FALSE(ok.colliderOn());
  Vec2 onWord = pointOf(*word());
  GameObject* held = down(onWord);
  EXPECT_NE(held, &ok);
  glide(onWord, emptySpot(*d));
  up(emptySpot(*d));
  d->advance(0.35f);
  held = down(home);
  EXPECT_NE(held, &ok);
  glide(home, pointOf(*word()));
  up(pointOf(*word()));
  EXPECT_EQ(logged("chocando"), 1);
  EXPECT_EQ(board().cifras(2).palabras, 1);
  d->advance(1.7f);
  EXPECT_EQ(turnSounds(), 2u);
  d->advance(3);
  EXPECT_EQ(turnSounds(), 2u) << "no second turn was pending";
  EXPECT_TRUE(ok.visible() && ok.colliderOn()) << "the new turn brings every card back";
}

TEST_F(Locas, EveryLetGoCardIsHomeThreeTenthsOfASecondLater) {
  enum Where { Nowhere, OnTheWord, OnAnotherCard, OffTheCorner };
  const std::pair<Where, bool> cases[] = {{Nowhere, false}, {OnTheWord, false}, {OnAnotherCard, false},
                                          {OffTheCorner, false}, {OnTheWord, true}, {OffTheCorner, true}};
  for (const auto& [where, isRight] : cases) {
    SCOPED_TRACE(std::to_string(where) + (isRight ? " right card" : " wrong card"));
    open();
    // In the scene's first seconds a card glides home at a pace set by its age; later the
    // way home takes a single frame.
    d->advance(4);
    scriptTurn(7, true, 0);
    startGame();
    GameObject& c = isRight ? right() : *wrong()[0];
    Vec3 home = c.localPosition();
    Vec2 to = where == Nowhere     ? emptySpot(*d)
              : where == OnTheWord ? pointOf(*word())
              : where == OnAnotherCard
                  ? pointOf(*wrong()[1])
                  : Vec2{-40, static_cast<float>(d->app().screen().height) + 40};
    ASSERT_EQ(drag(c, to), &c);
    EXPECT_GT(distance(c.localPosition(), home), 1.0f) << "the card was carried away";
    d->advance(0.25f);
    EXPECT_GT(distance(c.localPosition(), home), 1.0f) << "it waits a moment where it was let go";
    d->advance(0.05f + d->frameTime());
    expectNear(c.localPosition(), home);
  }
}

TEST_F(Locas, ACardLetGoJustBeforeTheNextTurnIsNotJudgedInIt) {
  // Dropped on the whole word in the last moments of a turn, a card would still lie there
  // when the next word appears in the same place; it starts the new turn at home instead.
  open();
  scriptTurn(18, false, 0);  // O ve ja
  startGame();
  ASSERT_EQ(drag(right(), *word()), &right());
  d->advance(1.8f);
  GameObject& late = card(1);
  ASSERT_EQ(late.name(), "no");
  Vec3 home = late.localPosition();
  scriptTurn(0, true, 1, {}, kPalabras - 1);  // and the late card is the next right one
  ASSERT_EQ(drag(late, *word()), &late);
  EXPECT_EQ(logged("sumo intento"), 1) << "counted in the turn it was dropped in";
  d->advance(0.2f);
  ASSERT_EQ(turnSounds(), 2u);
  ASSERT_EQ(late.name(), "ok");
  expectNear(late.localPosition(), home);
  d->advance(0.5f);
  EXPECT_EQ(logged("chocando"), 1) << "no word completes by itself";
  EXPECT_NE(wordText().find("__"), std::string::npos);
}

TEST_F(Locas, ACardHeldAcrossTheChangeOfTurnIsJudgedWhenItIsLetGo) {
  open();
  scriptTurn(3, false, 0);  // Glo bo
  startGame();
  ASSERT_EQ(drag(right(), *word()), &right());
  d->advance(1.0f);
  GameObject& held = card(2);
  Vec2 from = pointOf(held);
  ASSERT_EQ(down(from), &held);
  glide(from, emptySpot(*d));
  scriptTurn(0, false, 2, {}, kPalabras - 1);  // the held card becomes the next right one
  d->advance(1.1f);
  ASSERT_EQ(turnSounds(), 2u);
  ASSERT_EQ(held.name(), "ok");
  EXPECT_FALSE(held.colliderOn()) << "a card under a finger stays out of contact";
  Vec2 onWord = pointOf(*word());
  glide(emptySpot(*d), onWord);
  d->advance(0.3f);
  EXPECT_EQ(logged("chocando"), 1) << "passing over the word is not a drop";
  up(onWord);
  d->frame();
  EXPECT_EQ(logged("chocando"), 2);
  EXPECT_EQ(board().cifras(2).palabras, 2);
  EXPECT_EQ(logged("sumo intento"), 0);
}

TEST_F(Locas, TwoFingersDropTwoCardsTogether) {
  open();
  scriptTurn(9, false, 2);  // Ji ra fa
  startGame();
  GameObject& ok = right();
  GameObject& no = *wrong()[0];
  Vec2 a = pointOf(ok), b = pointOf(no), to = pointOf(*word());
  ASSERT_EQ(down(a, 1), &ok);
  ASSERT_EQ(down(b, 2), &no);
  for (int i = 1; i <= 6; ++i) {
    float t = static_cast<float>(i) / 6;
    d->app().pointerMove(1, a.x + (to.x - a.x) * t, a.y + (to.y - a.y) * t);
    d->app().pointerMove(2, b.x + (to.x + 30 - b.x) * t, b.y + (to.y - b.y) * t);
    d->frame();
  }
  d->app().pointerUp(1, to.x, to.y);
  d->app().pointerUp(2, to.x + 30, to.y);
  d->advance(0.1f);
  Mresultado::Cifras tres = board().cifras(3);
  EXPECT_EQ(tres.palabras, 1);
  EXPECT_EQ(tres.intentos, 1);
  d->advance(5);
  EXPECT_EQ(turnSounds(), 2u);
}

TEST_F(Locas, ACardNotTaggedAsAnAnswerIsIgnoredOnTheWord) {
  // The rows are tried in order: a card named "no" without the answer tag is only logged.
  open({}, [](App& a) {
    GameObject* last = a.findComponent<controlador3>("controlador")->opciones[3].get();
    last->setTag("Suelta");
  });
  scriptTurn(5, false, 0);
  startGame();
  GameObject& loose = card(3);
  loose.setVisible(true);
  loose.setColliderOn(true);
  ASSERT_EQ(loose.name(), "no");
  ASSERT_EQ(drag(loose, *word()), &loose);
  EXPECT_EQ(logged("mal no hago nada"), 1);
  EXPECT_EQ(logged("sumo intento"), 0);
  EXPECT_EQ(board().cifras(3).intentos, 0);
}

TEST_F(Locas, FingersEverywhereNeverBreakAGame) {
  // Many fingers, drags to anywhere (off the screen too), fingers that never lift, taps on
  // anything: the game goes on, never holds more than one turn's clones and counts each
  // word at most once.
  open();
  startGame();
  std::mt19937 r(7);
  auto uniform = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(r); };
  auto one = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(r); };
  auto W = static_cast<float>(d->app().screen().width), H = static_cast<float>(d->app().screen().height);
  std::size_t atSetUp = d->app().objectCount();
  for (int step = 0; step < 400; ++step) {
    SCOPED_TRACE(step);
    int finger = 1 + one(3);
    Vec2 from{uniform(0, W), uniform(0, H)};
    if (one(2) == 0) from = pointOf(card(one(4)));
    Vec2 to{uniform(-100, W + 100), uniform(-100, H + 100)};
    down(from, finger);
    if (one(3) != 0) glide(from, to, finger);
    if (one(4) != 0) up(to, finger);
    if (one(8) == 0 && word() != nullptr && right().colliderOn()) drag(right(), *word(), 4);
    if (one(40) == 0 && d->find("comenzar") && d->get("comenzar").colliderOn()) d->tap("comenzar");
    d->advance(uniform(0, 0.5f));
    ASSERT_EQ(d->app().findAllWithTag("Numeros").size(), 4u);
    ASSERT_LE(d->app().findAllWithTag("Clone").size(), 3u) << "picture, gap marker and one effect at most";
    ASSERT_LE(d->app().objectCount(), atSetUp + 1);
    if (word() != nullptr) {
      ASSERT_EQ(wrong().size(), 3u);
    }
  }
  for (int f = 1; f <= 4; ++f) up({W / 2, H / 2}, f);
  int words = logged("chocando");
  EXPECT_GT(words, 10) << "games were finished and started again";
  EXPECT_LE(static_cast<std::size_t>(words), turnSounds()) << "no turn counts two words";
}

TEST_F(Locas, ACardWhoseLiftWasLostIsLetGoWhenTheSameFingerComesDownAgain) {
  // A host may miss a finger's lift; the card it held must not stay out of reach.
  open();
  scriptTurn(6, false, 1);
  startGame();
  GameObject& ok = right();
  Vec2 from = pointOf(ok);
  ASSERT_EQ(down(from), &ok);
  glide(from, emptySpot(*d));
  down({20, 20});  // the same finger, somewhere else, with no lift in between
  EXPECT_TRUE(ok.colliderOn());
  EXPECT_EQ(d->app().fingersDown(), 0);
  d->advance(0.35f);
  ASSERT_EQ(drag(ok, *word()), &ok);
  EXPECT_EQ(board().cifras(4).palabras, 1);
}

TEST_F(Locas, ACardHeldWhenTheLastTurnEndsStaysOutOfReachOnTheBoard) {
  open();
  startGame();
  for (int turn = 0; turn < 9; ++turn) winTurn();
  ASSERT_EQ(turnSounds(), 10u);
  // The tenth word is completed; another card is picked up before the board comes.
  ASSERT_EQ(drag(right(), *word()), &right());
  d->advance(1.0f);
  GameObject& held = *wrong()[0];
  Vec2 home = pointOf(held);
  std::string syllable = text::toLower(labelOf(held));
  ASSERT_EQ(down(home), &held);
  d->advance(1.1f);
  ASSERT_NE(d->find("resultado"), nullptr) << "the board shows while the card is held";
  ASSERT_FALSE(held.visible());

  up(home);
  d->advance(0.5f);
  EXPECT_FALSE(held.colliderOn()) << "a card put away stays put away when it is let go";
  std::size_t spoken = d->host.soundCount(syllable);
  EXPECT_NE(down(home, 2), &held) << "its empty place takes no touch";
  up(home, 2);
  EXPECT_EQ(d->host.soundCount(syllable), spoken) << "no syllable is spoken over the board";
}

}  // namespace
