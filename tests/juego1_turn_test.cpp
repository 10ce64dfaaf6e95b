// Game 1, one turn as the child lives it: the introduction, then the prompt, the word,
// the hand clapping once per syllable, and only then the number buttons.
#include "juego1_fixture.h"

namespace silabeo::juego1_test {
namespace {

class Turno : public Cuenta {};

TEST_F(Turno, TheIntroductionSpeaksAfterOneSecondAndOpensTheStartButtonAtSixAndAHalf) {
  open();
  EXPECT_TRUE(obj("comenzar").visible());
  float spoken = when([&] { return !heard("intro_cuenta").empty(); });
  EXPECT_NEAR(spoken - opened, 1.0f, tol());
  float open = when([&] { return tappable("comenzar"); });
  EXPECT_NEAR(open - opened, 6.5f, tol(2)) << "a fixed wait, not the clip's 7.2 s";
  EXPECT_EQ(heard("intro_cuenta").size(), 1u);
}

TEST_F(Turno, PromptWordClappingThenButtonsForEachSyllableCount) {
  for (const Word& w : {kPez, kCebra, kCaracol, kElefante}) {
    SCOPED_TRACE(w.name);
    open();
    float t0 = startGame(&w);
    const std::string clone = std::string(w.name) + "(Clone)";

    // At once, inside the tap: the picture, the prompt, and no button to tap.
    GameObject& picture = obj(clone);
    EXPECT_EQ(picture.tag(), "Clone");
    EXPECT_TRUE(picture.visible());
    EXPECT_NEAR(picture.position().x, -0.244319f, 1e-5);
    EXPECT_NEAR(picture.position().y, 2.0f, 1e-5);
    EXPECT_EQ(heard("pregunta_cuenta"), std::vector<float>{t0});
    for (int n = 1; n <= 4; ++n) EXPECT_FALSE(obj(op(n)).colliderOn());
    EXPECT_FALSE(obj("comenzar").visible());
    EXPECT_FALSE(obj("comenzar").colliderOn());
    EXPECT_TRUE(obj("mano").visible());
    EXPECT_FALSE(obj("numero").visible());
    EXPECT_EQ(controlador::valor, w.syllables);
    EXPECT_EQ(contr().cant, 1);

    // After the prompt, the picture says its word.
    float word = when([&] { return !heard(kStems[w.index]).empty(); });
    EXPECT_NEAR(word - t0, kPrompt, tol());
    EXPECT_EQ(d->host.sounds.back().source, clone);

    // After the word, the hand claps once per syllable.
    EXPECT_EQ(obj("mano").sprite()->picture, "mano") << "hands apart while the word is said";
    int together = 0;
    std::string was = "mano";
    float claps = when([&] {
      if (handState() == "aplau") return true;
      was = obj("mano").sprite()->picture;  // the picture just before the clapping
      return false;
    });
    EXPECT_NEAR(claps - t0, kPrompt + kWord, tol(2));
    float rest = when([&] {
      const std::string& now = obj("mano").sprite()->picture;
      if (now == "mano_aplaude" && was != now) ++together;
      was = now;
      return handState() == "parar";
    });
    EXPECT_NEAR(rest - claps, clapTime(w.syllables), tol(2));
    EXPECT_EQ(together, w.syllables);

    // Only now can the child answer, and the display asks "?".
    float buttons = waitForButtons();
    EXPECT_NEAR(buttons - t0, kPrompt + kWord + clapTime(w.syllables), tol(3));
    for (int n = 1; n <= 4; ++n) EXPECT_TRUE(obj(op(n)).colliderOn());
    EXPECT_TRUE(touch::comenzar);
    EXPECT_TRUE(obj("numero").visible());
    EXPECT_EQ(label("numero"), "?");
    EXPECT_TRUE(obj("silaba").visible());
  }
}

TEST_F(Turno, TheDisplayAsksThenShowsTheSyllablesSpelledOnceTheClappingStops) {
  for (const Word& w : {kPez, kCebra, kCaracol, kMariposa}) {
    SCOPED_TRACE(w.name);
    open();
    startGame(&w);
    waitForButtons();
    d->advance(0.5f);
    EXPECT_EQ(label("numero"), "?");
    float t = answerRight();
    // While the hand claps the word again the display stays as it was ...
    float stops = when([&] { return handState() == "parar"; });
    EXPECT_NEAR(stops - t, clapTime(w.syllables), tol(2));
    d->frame();
    // ... then it counts what has been spelled: the whole word by now.
    EXPECT_EQ(label("numero"), std::to_string(w.syllables));
    EXPECT_EQ(controlador::inicio, w.syllables);
    EXPECT_TRUE(obj("numero").visible());
  }
}

}  // namespace
}  // namespace silabeo::juego1_test
