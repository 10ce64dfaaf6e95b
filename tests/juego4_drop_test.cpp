// Game 4's drops, made with fingers: the right card on the gap, a wrong one, a card on a
// card, drops in the pause after a right answer, two fingers at once, and what is left
// on the screen after many turns. Also the bot that plays the exercise by the rules.
#include <sstream>

#include "games/kit/bot_factory.h"
#include "juego4_fixture.h"
#include "games/pasoapaso/arrastrar1.h"

using namespace silabeo;
using namespace silabeo::juego4_test;

namespace {

// Top middle of the exercise: nothing there to drop on.
Vec2 emptySpot(Driver& d) { return {static_cast<float>(d.app().screen().width) * 0.5f, 40}; }

void expectHome(GameObject& card) {
  const arrastrar1* a = card.getComponent<arrastrar1>();
  ASSERT_NE(a, nullptr);
  expectNear(card.localPosition(), a->posI, card.name());
}

TEST_F(PasoAPaso, TheRightCardCompletesTheWordAsItIsWrittenAndTheNextTurnFollows) {
  open();
  choose("L");
  scriptTurn(0, 5, 2);  // LA: only LÁPIZ holds it
  start();
  GameObject& ok = right();
  ASSERT_EQ(drag(ok, *gap()), &ok);
  int sparkles = 0;
  for (GameObject* o : d->app().findAllWithTag("Clone"))
    if (o->particles() && o->particles()->isPlaying()) {
      ++sparkles;
      expectNear(o->position(), {20, 2.1f, 0});
    }
  EXPECT_EQ(sparkles, 1);
  EXPECT_EQ(labelOf(*gap()), "LÁ") << "the syllable as the word writes it, accent included";
  EXPECT_EQ(d->host.soundCount("lapiz"), 1u);
  EXPECT_FALSE(ok.visible());
  EXPECT_FALSE(controlador5::comen.get());
  EXPECT_EQ(controlador5::timer.get(), 0.0f);
  EXPECT_EQ(turnLines().size(), 1u);

  d->advance(1.9f);
  EXPECT_EQ(turnLines().size(), 1u) << "the whole word stays two seconds";
  d->advance(0.15f);
  EXPECT_EQ(turnLines().size(), 2u);
  EXPECT_EQ(labelOf(*gap()), "__");
  for (GameObject* k : cards()) EXPECT_TRUE(k->visible() && k->colliderOn());
  EXPECT_EQ(sparkles, 1);
}

TEST_F(PasoAPaso, AWrongCardIsNotedAndGoesHomeWhileTheTurnGoesOn) {
  open();
  practise("T");
  // Cards glide home only in the first moments of their life; later they jump.
  d->advance(1);
  GameObject& no = *wrong()[0];
  ASSERT_EQ(drag(no, *gap()), &no);
  EXPECT_EQ(logged("sumo intento"), 1);
  EXPECT_EQ(labelOf(*gap()), "__");
  EXPECT_TRUE(controlador5::comen.get());
  d->advance(0.2f);
  EXPECT_GT(distance(no.localPosition(), no.getComponent<arrastrar1>()->posI), 1.0f);
  d->advance(0.15f);
  expectHome(no);
  EXPECT_EQ(turnLines().size(), 1u);
  EXPECT_EQ(logged("mal no hago nada"), 0);
}

TEST_F(PasoAPaso, ACardLetGoOnAnotherCardOrNowhereChangesNothing) {
  open();
  practise("M");
  std::multiset<std::string> before = cardTexts();
  GameObject& a = *wrong()[0];
  GameObject& b = *wrong()[1];
  ASSERT_EQ(drag(a, right()), &a);
  d->advance(0.4f);
  ASSERT_EQ(drag(right(), b), &right());
  d->advance(0.4f);
  ASSERT_EQ(drag(b, emptySpot(*d)), &b);
  d->advance(0.4f);
  EXPECT_EQ(logged("sumo intento"), 0);
  EXPECT_EQ(cardTexts(), before);
  EXPECT_EQ(labelOf(*gap()), "__");
  for (GameObject* k : cards()) {
    expectHome(*k);
    EXPECT_TRUE(k->visible());
  }
}

TEST_F(PasoAPaso, DropsInThePauseAfterARightAnswerOpenNoExtraTurn) {
  open();
  practise("P");
  GameObject& ok = right();
  GameObject* gapBefore = gap();
  ASSERT_EQ(drag(ok, *gapBefore), &ok);
  d->advance(0.4f);
  // The vanished card can no longer be picked up; a wrong card is still noted.
  EXPECT_NE(down(pointOf(ok)), &ok);
  up(pointOf(ok));
  ASSERT_EQ(drag(*wrong()[0], *gapBefore), wrong()[0]);
  EXPECT_EQ(logged("sumo intento"), 1);
  d->advance(2);
  EXPECT_EQ(turnLines().size(), 2u);
  d->advance(3);
  EXPECT_EQ(turnLines().size(), 2u) << "one right drop, one new turn";
}

TEST_F(PasoAPaso, TwoFingersAtOnceLoseNoCardAndOpenOneTurn) {
  open();
  practise("S");
  GameObject& ok = right();
  GameObject& no = *wrong()[0];
  Vec2 to = pointOf(*gap());
  Vec2 a = pointOf(ok), b = pointOf(no);
  ASSERT_EQ(down(a, 1), &ok);
  ASSERT_EQ(down(b, 2), &no);
  for (int i = 1; i <= 6; ++i) {
    float t = static_cast<float>(i) / 6;
    d->app().pointerMove(1, a.x + (to.x - a.x) * t, a.y + (to.y - a.y) * t);
    d->app().pointerMove(2, b.x + (to.x - b.x) * t, b.y + (to.y - b.y) * t);
    d->frame();
  }
  d->app().pointerUp(1, to.x, to.y);
  d->app().pointerUp(2, to.x, to.y);
  d->advance(2.2f);
  EXPECT_EQ(turnLines().size(), 2u);
  for (GameObject* k : cards()) {
    expectHome(*k);
    EXPECT_TRUE(k->visible() && k->colliderOn());
  }
}

TEST_F(PasoAPaso, ACardHeldAcrossTheChangeOfTurnIsJudgedOnlyWhereItIsDropped) {
  open();
  practise("D");
  GameObject& held = *wrong()[0];
  Vec2 from = pointOf(held);
  ASSERT_EQ(down(from, 2), &held);
  ASSERT_EQ(drag(right(), *gap()), &right());
  // The held card is carried over the spot where the next word appears.
  Vec2 over = pointOf(*gap());
  glide(from, over, 2);
  d->advance(2.1f);
  ASSERT_EQ(turnLines().size(), 2u);
  EXPECT_FALSE(held.colliderOn()) << "still under the finger";
  EXPECT_EQ(logged("sumo intento"), 0);
  up(emptySpot(*d), 2);
  d->advance(0.4f);
  expectHome(held);
}

TEST_F(PasoAPaso, TurnsLeaveNothingBehind) {
  open();
  practise("M");
  // Everything but the word on show, whose syllables (each with its gap frame) vary in number.
  auto rest = [this] {
    GameObject* w = word();
    std::size_t palabra = 0;
    if (w != nullptr) {
      palabra = 1;
      for (GameObject* s : w->children()) palabra += 1 + static_cast<std::size_t>(s->childCount());
    }
    return d->app().objectCount() - palabra;
  };
  std::size_t atStart = rest();
  for (int turn = 0; turn < 12; ++turn) {
    if (turn % 3 == 1) drag(*wrong()[0], *gap());
    winTurn();
    d->frame();
    EXPECT_EQ(rest(), atStart) << "turn " << turn;
    EXPECT_EQ(d->app().findAllWithTag("Clone").size(), 1u) << "only the word: the sparkle is gone";
  }
}

TEST_F(PasoAPaso, TheRightBotPlaysTheWholeFamilyAndSaysSo) {
  Driver::Options options;
  options.seed = 4;
  open(options);
  std::ostringstream transcript;
  d->host.setTranscript(&transcript);
  std::unique_ptr<Bot> bot = BotFactory::standard().make("juego4", "right", options.seed);
  ASSERT_NE(bot, nullptr);
  bot->playUntil(*d, 120);
  std::string family = controlador4::silaba->at(5);
  std::string out = transcript.str();
  EXPECT_NE(out.find("bot tap " + family), std::string::npos);
  EXPECT_NE(out.find("bot tap comenzar"), std::string::npos);
  int drops = 0;
  for (std::size_t at = out.find("right drop "); at != std::string::npos; at = out.find("right drop ", at + 1)) ++drops;
  EXPECT_GE(drops, 20);
  EXPECT_GE(static_cast<int>(turnLines().size()), drops);
  for (const std::string& line : turnLines()) EXPECT_EQ(line.substr(0, 1), family) << line;
}

}  // namespace
