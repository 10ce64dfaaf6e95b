// Game 1, answering: a right number is recorded, praised and spelled syllable by syllable
// before the next picture; a wrong one is recorded and the hand claps the word again.
#include <cmath>

#include "juego1_fixture.h"
#include "engine/text.h"

namespace silabeo::juego1_test {
namespace {

// The steps and counts the answering tests share, on top of Cuenta. Times are taken from the
// moments that ready() and answerRight() return, so a test does not depend on how long the
// introduction or the prompt lasts.
class Respuesta : public Cuenta {
 protected:
  // Opens the game and waits until the first word (scripted) can be answered.
  float ready(const Word& w) {
    open();
    startGame(&w);
    // The time returned is when the buttons became tappable, the zero from which the board counts
    // the seconds of an answer.
    return waitForButtons();
  }
  Mresultado::Cifras row(int syllables) { return board().cifras(syllables); }
  // Adds up all four praise clips, so a wrong clip played beside the right one is noticed as well
  // as a repeat.
  std::size_t praises() {
    std::size_t n = 0;
    for (const char* b : {"bien1", "bien2", "bien3", "bien4"}) n += heard(b).size();
    return n;
  }
  std::size_t effects() {
    std::size_t n = 0;
    // The word's picture carries the Clone tag too; having particles is what tells an effect from
    // it.
    for (GameObject* o : d->app().findAllWithTag("Clone"))
      if (o->particles() != nullptr) ++n;
    return n;
  }
};

TEST_F(Respuesta, RightAnswerIsRecordedPraisedAndSpelledThenTheNextTurnStarts) {
  struct Case {
    Word word;
    std::vector<std::string> steps;  // the label after each spelling step
  };
  const Case cases[] = {
      {kPez, {"PEZ"}},
      {kDelfin, {"DEL", "DELFÍN"}},
      {kMariposa, {"MA", "MARI", "MARIPO", "MARIPOSA"}},
      {kTelefono, {"TE", "TELÉ", "TELÉFO", "TELÉFONO"}},
  };
  for (const Case& c : cases) {
    const Word& w = c.word;
    SCOPED_TRACE(w.name);
    float buttons = ready(w);
    // A wait before answering makes the recorded seconds differ clearly from zero, so the check on
    // them below means something.
    d->advance(0.75f);
    const std::string right = op(w.syllables);
    float t0 = answerRight();

    // At once: this button goes off, the others wait for the first spelling step.
    EXPECT_FALSE(obj(right).colliderOn());
    EXPECT_TRUE(obj(op(wrongFor(w.syllables))).colliderOn());
    EXPECT_FALSE(touch::comenzar);
    Mresultado::Cifras r = row(w.syllables);
    EXPECT_EQ(r.palabras, 1);
    EXPECT_EQ(r.intentos, 0);
    EXPECT_NEAR(r.segundos, t0 - buttons, tol(2)) << "seconds since the buttons became tappable";
    EXPECT_EQ(heard(std::string(kStems[w.index]) + "_silabas"), std::vector<float>{t0});
    EXPECT_EQ(handState(), "aplau");
    EXPECT_EQ(spelled(), "");

    // Syllable k appears at 0.63 + 0.53 (k - 1); from the first step no number can be tapped.
    for (std::size_t k = 0; k < c.steps.size(); ++k) {
      // For MARIPOSA the four steps are due 0.63, 1.16, 1.69 and 2.22 seconds after the answer.
      float due = t0 + 0.63f + 0.53f * static_cast<float>(k);
      // Looking two frames before and one frame after the due time pins the change to a narrow
      // window without asking for an exact frame.
      advanceTo(due - 2 * frame());
      EXPECT_EQ(spelled(), k == 0 ? "" : c.steps[k - 1]) << "before step " << k + 1;
      advanceTo(due + frame());
      EXPECT_EQ(spelled(), c.steps[k]) << "step " << k + 1;
      for (int n = 1; n <= 4; ++n) EXPECT_FALSE(obj(op(n)).colliderOn());
    }
    // Further steps add nothing.
    d->advance(0.53f * 2);
    EXPECT_EQ(spelled(), c.steps.back());

    // The praise and an effect come once the syllables have been heard.
    advanceTo(t0 + kSyllables + frame());
    ASSERT_EQ(praises(), 1u);
    // The praise goes by the number of syllables: bien1 for PEZ, bien4 for TELÉFONO.
    EXPECT_NEAR(heard("bien" + std::to_string(w.syllables)).at(0) - t0, kSyllables, tol());
    EXPECT_EQ(effects(), 1u);

    // The next picture at 0.63 + R + V.
    std::string old = std::string(w.name) + "(Clone)";
    // `cant` goes from 1 to 2 when the next picture comes, so it marks the start of the new turn.
    float next = when([&] { return contr().cant == 2; });
    // The last wait is one second per syllable, so a longer word stays longer: 1 for PEZ, 3 for...
    // MARIPOSA's four syllables give 4.
    EXPECT_NEAR(next - t0, 0.63f + kPraise + static_cast<float>(w.syllables), tol(2));
    EXPECT_EQ(d->find(old), nullptr);
    EXPECT_EQ(effects(), 0u) << "the turn's clean-up takes the effect too";
    EXPECT_EQ(heard("pregunta_cuenta").size(), 2u);
    // The one clone left is the new picture.
    EXPECT_EQ(d->app().findAllWithTag("Clone").size(), 1u);
    EXPECT_EQ(spelled(), "");
  }
}

TEST_F(Respuesta, ThePraiseComesBackEveryTenSecondsWhileTheTurnLasts) {
  clipLengths["bien1"] = 12.0f;  // a long praise keeps the next picture away
  ready(kPez);
  float t0 = answerRight();
  // The turn lasts 13.63 seconds, which leaves room for the repeat ten seconds after the first
  // praise but not for a third.
  EXPECT_NEAR(when([&] { return contr().cant == 2; }) - t0, 0.63f + 12.0f + 1.0f, tol(2));
  std::vector<float> praised = heard("bien1");
  ASSERT_EQ(praised.size(), 2u);
  EXPECT_NEAR(praised[0] - t0, kSyllables, tol());
  EXPECT_NEAR(praised[1] - t0, kSyllables + 10.0f, tol());
  // Long enough to pass the moment when a third praise would be due if the repeat were still
  // running.
  d->advance(15);
  EXPECT_EQ(heard("bien1").size(), 2u) << "the next turn cancels it";
}

TEST_F(Respuesta, WrongThenRightRecordsOneAttemptAndOneWordBothTimedFromTheButtons) {
  float buttons = ready(kCebra);
  advanceTo(buttons + 0.5f);
  const std::string wrong = op(3);
  ASSERT_EQ(d->tap(wrong), wrong);
  float tw = d->time();
  EXPECT_EQ(heard("otra_vez"), std::vector<float>{tw});
  Mresultado::Cifras r = row(2);
  EXPECT_EQ(r.palabras, 0);
  EXPECT_EQ(r.intentos, 1);
  EXPECT_NEAR(r.segundos, 0.5f, tol(3));
  // The child may answer again at once; the hand claps the word again after the sound.
  EXPECT_TRUE(obj(wrong).colliderOn());
  EXPECT_TRUE(touch::comenzar);
  EXPECT_EQ(spelled(), "");
  float again = when([&] { return handState() == "aplau"; });
  EXPECT_NEAR(again - tw, kTryAgain, tol(2));
  EXPECT_NEAR(when([&] { return handState() == "parar"; }) - again, clapTime(2), tol(2));

  // Counted from the buttons the two taps add up to 0.5 + 3.5 = 4 seconds; counted from the last
  // tap it would be 0.5 + 3 = 3.5.
  advanceTo(buttons + 3.5f);
  answerRight();
  r = row(2);
  EXPECT_EQ(r.palabras, 1);
  EXPECT_EQ(r.intentos, 1);
  EXPECT_NEAR(r.segundos, 0.5f + 3.5f, tol(4)) << "each tap counts from the buttons, not from the last tap";
  waitForNextTurn();
  EXPECT_EQ(contr().cant, 2);
  // The wrong tap was on op3, but it counts in the row of the word shown, which has two syllables,
  // and not in row 3.
  for (int k : {1, 3, 4}) EXPECT_EQ(row(k).palabras + row(k).intentos, 0) << k;
}

TEST_F(Respuesta, TheClapAgainOfAWrongButtonSurvivesARightAnswerOnAnother) {
  clipLengths["otra_vez2"] = 2.5f;  // op2's sound outlasts the right answer's clapping
  ready(kPez);
  ASSERT_EQ(d->tap("op2"), "op2");
  float tw = d->time();
  float tr = answerRight();
  // The right answer starts a clapping of its own. Its end must be awaited first, or the wait for
  // "aplau" below would be met at once by that clapping instead of the one owed to op2.
  EXPECT_NEAR(when([&] { return handState() == "parar"; }) - tr, clapTime(1), tol(2));
  float again = when([&] { return handState() == "aplau"; });
  EXPECT_NEAR(again - tw, 2.5f, tol(2));
  EXPECT_LT(again, tr + 0.63f + kPraise + 1.0f) << "still the same turn, while the word is spelled";
  EXPECT_EQ(spelled(), "PEZ");
  EXPECT_NEAR(controlador::timer, clapTime(1), 0.05f);
}

TEST_F(Respuesta, AWrongTapBeforeTheFirstSpellingStepIsAnAttemptWithNoTime) {
  ready(kPez);
  // Gives the right answer about a second on the board, so that an unchanged total is not merely
  // zero staying zero.
  d->advance(1.0f);
  float tr = answerRight();
  float recorded = row(1).segundos;
  // 0.3 seconds is before the first spelling step at 0.63, after which no number can be tapped.
  advanceTo(tr + 0.3f);
  ASSERT_EQ(d->tap("op3"), "op3");
  Mresultado::Cifras r = row(1);
  EXPECT_EQ(r.palabras, 1);
  EXPECT_EQ(r.intentos, 1);
  EXPECT_EQ(r.segundos, recorded) << "the answer timers stopped with the right answer";
  EXPECT_EQ(heard("otra_vez").size(), 1u);
  // The late wrong tap must not put off the next turn, which is still timed from the right answer.
  EXPECT_NEAR(when([&] { return contr().cant == 2; }) - tr, 0.63f + kPraise + 1.0f, tol(2));
}

TEST_F(Respuesta, TheMenuButtonLoadsTheMenuOneSecondLaterWhateverTheGameIsDoing) {
  // Moments after the scene opens: the introduction, a turn's prompt, the answer, the spelling.
  struct Case {
    const char* moment;
    std::function<void()> reach;
  };
  const Case cases[] = {
      {"introduction", [&] { d->advance(2.0f); }},
      {"prompt", [&] { startGame(&kCebra); }},
      {"answer",
       [&] {
         startGame(&kCebra);
         waitForButtons();
       }},
      {"spelling",
       [&] {
         startGame(&kCebra);
         waitForButtons();
         answerRight();
         // Just past the first spelling step at 0.63, so the word is being spelled when the menu
         // is tapped.
         d->advance(0.7f);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.moment);
    // Each moment is reached from a newly opened scene, so the list of loaded scenes starts over
    // and a second load of the menu would show in it.
    open();
    c.reach();
    ASSERT_EQ(d->tap("menu"), "menu");
    float t = d->time();
    advanceTo(t + 1.0f - 2 * frame());
    EXPECT_EQ(d->app().sceneName(), "juego1");
    advanceTo(t + 1.0f + 2 * frame());
    EXPECT_EQ(d->app().sceneName(), "menu");
    EXPECT_EQ(d->host.loadedScenes, (std::vector<std::string>{"juego1", "menu"}));
  }
}

TEST_F(Respuesta, TheSyllableClipIsTheFirstWhoseThreeLettersBeginThePicturesNameInAnyCase) {
  struct Case {
    std::vector<std::string> clips;
    std::string played;  // right after the right answer
    float praiseAfter;
  };
  // The lengths differ from each other and from the usual clip's, so the time of the praise also
  // tells which recording was played.
  clipLengths["PEZ_grande"] = 0.6f;
  clipLengths["pEzuna"] = 0.4f;
  // The first case shows that a clip which does not match is passed over, the second that the
  // earlier of two matches wins. "perro" shares only two letters with "pez", so in the third it
  // must not be taken.
  const Case cases[] = {
      {{"cebra_silabas", "pez_silabas"}, "pez_silabas", kSyllables},
      {{"PEZ_grande", "pez_silabas"}, "PEZ_grande", 0.6f},
      {{"perro_silabas", "pEzuna", "PEZ_grande"}, "pEzuna", 0.4f},
      // No recording for this picture: the child hears the word itself, then the praise.
      {{"perro_silabas", "pavo"}, "pez", kWord},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.played);
    open(options(), [&c](App& a) {
      std::vector<AudioClip> clips;
      for (const auto& n : c.clips) clips.push_back(a.audio().clip(n));
      // Each number button holds its own list, so all four are given the same clips.
      for (int n = 1; n <= 4; ++n) a.find(op(n))->getComponent<touch>()->sonidoSiliba = clips;
    });
    startGame(&kPez);
    waitForButtons();
    float t = answerRight();
    ASSERT_FALSE(d->host.sounds.empty());
    EXPECT_EQ(d->host.sounds.back().clip, c.played);
    EXPECT_EQ(d->host.sounds.back().time, t);
    EXPECT_NEAR(when([&] { return !heard("bien1").empty(); }) - t, c.praiseAfter, tol());
    // The complaint belongs in the log only when no clip matched and the word itself was played.
    EXPECT_EQ(d->log().contains("touch: no syllable sound for \"pez\""), c.played == "pez");
    waitForNextTurn();
    EXPECT_EQ(contr().cant, 2) << "the game goes on either way";
  }
}

TEST_F(Respuesta, AfterLeavingMidQuestionTheNextVisitTimesItsFirstAnswerAfresh) {
  ready(kCebra);
  ASSERT_EQ(d->tap("menu"), "menu");  // the question is still open when the menu loads
  d->advance(1.5f);
  ASSERT_EQ(d->app().sceneName(), "menu");
  // The scene is loaded again in the same App rather than through open(), so anything the
  // unanswered question left running would still be there to spoil the new timing.
  d->app().loadScene("juego1");
  d->advance(0.5f);
  opened = d->time();
  startGame(&kCebra);
  float buttons = waitForButtons();
  advanceTo(buttons + 0.5f);
  answerRight();
  EXPECT_NEAR(board().cifras(2).segundos, 0.5f, tol(3)) << "not the seconds since the scene opened";
}

TEST_F(Respuesta, ATouchOnAnObjectWithAnyOtherNameDoesNothing) {
  open(options(1, 1000), [](App& a) {
    // One number past the four, one other word and one name that differs only in case. Each object
    // gets the collider, gesture and touch component a tap needs, so its name is the only reason
    // for nothing to happen.
    for (auto [name, x] : {std::pair{"op5", -3.0f}, std::pair{"Comenzar", 0.0f}, std::pair{"OP1", 3.0f}}) {
      GameObject& o = a.create(name);
      o.setLocalPosition({x, -1.0f, 0});
      o.addCollider({1.2f, 1.2f});
      o.addGesture(GestureKind::Tap);
      o.addComponent<touch>();
    }
  });
  startGame(&kCebra);
  waitForButtons();
  auto before = board().Resultado;
  std::size_t sounds = d->host.sounds.size();
  for (const char* name : {"op5", "Comenzar", "OP1"}) EXPECT_EQ(d->tap(name), name);
  // Leaves time for a delayed result too, such as the menu, which loads a second after its tap.
  d->advance(2.0f);
  EXPECT_EQ(board().Resultado, before);
  EXPECT_EQ(d->host.sounds.size(), sounds);
  EXPECT_EQ(contr().cant, 1);
  EXPECT_EQ(d->app().sceneName(), "juego1");
}

}  // namespace
}  // namespace silabeo::juego1_test
