// Game 4's exercise as a child plays it: the start, the word with its magenta gap, the
// five cards of the family, cycles of five turns, the case buttons and the way out.
#include <algorithm>
#include <set>
#include <sstream>

#include "juego4_fixture.h"
#include "games/pasoapaso/exercise/touch5.h"

using namespace silabeo;
using namespace silabeo::juego4_test;

namespace {

// Takes its list by value, so the caller's family keeps its capitals.
std::vector<std::string> lower(std::vector<std::string> v) {
  for (auto& s : v) s = text::toLower(s);
  return v;
}

TEST_F(PasoAPaso, EveryTurnOffersTheFiveSyllablesOnceWithTheRightOneNamedOk) {
  struct Case {
    const char* family;
    int syllable;  // index in the family
    int rightAt;
  };
  // Syllable 0 is the one the wrong-card pool keeps: it must still appear only once.
  const Case cases[] = {{"M", 2, 0}, {"M", 0, 4}, {"P", 4, 2}, {"S", 1, 1}, {"L", 0, 3},
                        {"T", 3, 0}, {"D", 2, 4}, {"R", 0, 2}, {"R", 3, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.family) + std::to_string(c.syllable));
    open();
    choose(c.family);
    std::vector<std::string> family = controlador4::silaba;
    // The numbers must be queued after the family is chosen and before the start, whose draws use
    // them. For {"M", 2, 0} they are 1, 1, 0 for the syllable, 0 for the word and 0.1 for the
    // card's place.
    scriptTurn(c.syllable, 5, c.rightAt);
    start();
    std::string s = family[static_cast<std::size_t>(c.syllable)];
    EXPECT_EQ(controlador5::SilabaActiva.get(), s);
    EXPECT_EQ(card(c.rightAt).name(), "ok");
    EXPECT_EQ(labelOf(card(c.rightAt)), text::toLower(s)) << "cards start in lower case";
    EXPECT_EQ(wrong().size(), 4u);
    // The family has a sixth entry, the bare consonant, which no card may show.
    std::vector<std::string> five(family.begin(), family.begin() + 5);
    auto expected = lower(five);
    // A multiset ignores the order of the cards but still catches a syllable offered twice.
    EXPECT_EQ(cardTexts(), std::multiset<std::string>(expected.begin(), expected.end()));
    for (GameObject* k : cards()) EXPECT_TRUE(k->visible() && k->colliderOn());

    GameObject* w = word();
    ASSERT_NE(w, nullptr);
    expectNear(w->position(), {19.91687f, 1.8f, 1});
    // Checked apart because expectNear compares only x and y.
    EXPECT_NEAR(w->position().z, 1.0f, 1e-5);
    EXPECT_EQ(w->order(), -1);
    EXPECT_TRUE(w->visible());
    // Without this the loop below could pass on a word that has no gap. It asks for at least one,
    // not exactly one.
    ASSERT_FALSE(gaps().empty());
    for (GameObject* child : w->children()) {
      bool isGap = child->name() == "ok";
      if (isGap) {
        EXPECT_EQ(labelOf(*child), "__");
        EXPECT_TRUE(child->label()->color == (Color{1, 0, 1, 1}));
        EXPECT_TRUE(child->colliderOn());
      } else {
        EXPECT_EQ(labelOf(*child), text::toUpper(labelOf(*child)));
        EXPECT_FALSE(child->colliderOn());
      }
    }
    ASSERT_FALSE(turnLines().empty());
    // The turn's log line opens with the syllable and a dash, so for MI the first three characters
    // are "MI-".
    EXPECT_EQ(turnLines().back().substr(0, s.size() + 1), s + "-");
  }
}

// The R cards are spoken with the strong r: the tap of TIJERA, MARIPOSA, LORO or ORUGA is
// another sound, so those words never stand for RA, RI, RO or RU.
TEST_F(PasoAPaso, TheRCardsAreGivenOnlyWordsWithTheStrongR) {
  struct Case {
    int syllable;
    const char* word;  // the only word for it
  };
  // ORUGA holds a written RU, but with the tap: only RUBI stands for the RU card.
  const Case cases[] = {{0, "RATON"}, {1, "REGALO"}, {2, "RINOCERONTE"}, {3, "ROSA"}, {4, "RUBI"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word);
    open();
    choose("R");
    scriptTurn(c.syllable, 5, 0);
    start();
    ASSERT_NE(word(), nullptr);
    EXPECT_EQ(word()->name(), std::string(c.word) + "(Clone)");
    // The scripted draw proves only that one entry was the expected word. Going through the whole
    // pool shows that no other draw could have given a word with the tap.
    for (int i : c5().elementosNum)
      EXPECT_EQ(c5().elementos[static_cast<std::size_t>(i)]->name(), c.word) << "left in the turn's pool";
    EXPECT_EQ(logged("controlador5: no word holds"), 0) << "a syllable of R passed over";
  }
}

TEST_F(PasoAPaso, AWordShowsItsSyllableAsAGapAndTheRestInCapitals) {
  open();
  choose("M");
  scriptTurn(1, 5, 0);  // ME: only MESA holds it
  start();
  ASSERT_NE(word(), nullptr);
  EXPECT_EQ(word()->name(), "MESA(Clone)");
  std::vector<std::string> shown;
  // Name and label are joined in child order, so the comparison also proves that the gap stands
  // where ME is written, before SA.
  for (GameObject* child : word()->children()) shown.push_back(child->name() + ":" + labelOf(*child));
  EXPECT_EQ(shown, (std::vector<std::string>{"ok:__", "SA:SA"}));
}

TEST_F(PasoAPaso, ACycleOfFiveTurnsTakesEverySyllableOnceThenANewOneBegins) {
  open();
  practise("D");
  std::vector<std::string> family = controlador4::silaba;
  std::vector<std::string> seen;
  for (int turn = 0; turn < 10; ++turn) {
    // Noted before the turn is won, because winTurn runs on into the next turn and the active
    // syllable changes with it.
    seen.push_back(controlador5::SilabaActiva);
    EXPECT_TRUE(controlador5::comen.get());
    d->advance(0.5f);
    EXPECT_GT(controlador5::timer.get(), 0.4f) << "the turn's clock runs";
    winTurn();
  }
  std::vector<std::string> five(family.begin(), family.begin() + 5);
  std::sort(five.begin(), five.end());
  // Turns 0 to 4 and 5 to 9 are compared separately, each sorted, so the order within a cycle is
  // free but a repeat inside it fails. The last syllable of one cycle may open the next.
  for (int cycle = 0; cycle < 2; ++cycle) {
    std::vector<std::string> got(seen.begin() + 5 * cycle, seen.begin() + 5 * cycle + 5);
    std::sort(got.begin(), got.end());
    EXPECT_EQ(got, five) << "cycle " << cycle;
  }
}

TEST_F(PasoAPaso, TheCaseButtonsChangeTheCardsNowAndLaterAndTheChoiceOutlivesTheScene) {
  open();
  practise("S");
  GameObject& mayus = d->get("mayus");
  EXPECT_FALSE(d->get("minus").visible()) << "lower case first: the button offers capitals";
  ASSERT_EQ(d->tap("mayus"), "mayus");
  // "Ma" and "Mi" are the two case states, not syllables of the M family: "Ma" goes with capitals,
  // "Mi" with lower case.
  EXPECT_EQ(controlador5::estadoSilaba.get(), "Ma");
  for (GameObject* k : cards()) EXPECT_EQ(labelOf(*k), text::toUpper(labelOf(*k)));
  // One case button at a time can be seen and touched; the tapped one gives way to its opposite.
  EXPECT_FALSE(mayus.visible() || mayus.colliderOn());
  EXPECT_TRUE(d->get("minus").visible() && d->get("minus").colliderOn());
  winTurn();
  for (GameObject* k : cards()) EXPECT_EQ(labelOf(*k), text::toUpper(labelOf(*k))) << "the next turn too";

  // Reloads within the same Driver, where open would build a new one. From here on the buttons are
  // found by name again, since the mayus reference belongs to the scene that was left.
  d->app().loadScene("juego4");
  d->frame();
  practise("S");
  EXPECT_EQ(controlador5::estadoSilaba.get(), "Ma");
  for (GameObject* k : cards()) EXPECT_EQ(labelOf(*k), text::toUpper(labelOf(*k))) << "after a reload";
  ASSERT_EQ(d->tap("minus"), "minus") << "the reloaded scene offers lower case";
  EXPECT_EQ(controlador5::estadoSilaba.get(), "Mi");
  for (GameObject* k : cards()) EXPECT_EQ(labelOf(*k), text::toLower(labelOf(*k)));
  winTurn();
  for (GameObject* k : cards()) EXPECT_EQ(labelOf(*k), text::toLower(labelOf(*k)));
}

TEST_F(PasoAPaso, StartingDuringThePresentationSilencesItAndBuildsTheFirstTurn) {
  open();
  float t0 = choose("M");
  d->advance(kPrimerDibujo + 0.5f);
  ASSERT_EQ(pictures().size(), 1u);
  // Taken just before the start, so that only stops caused by the start itself count.
  std::size_t stoppedBefore = d->host.stopped.size();
  start();
  EXPECT_GT(d->host.stopped.size(), stoppedBefore) << "every sound stops";
  EXPECT_EQ(d->host.soundCount("instruccion_pasoapaso"), 1u);
  EXPECT_TRUE(pictures().empty()) << "the turn's clean-up removes the presentation's picture";
  EXPECT_NE(word(), nullptr);
  EXPECT_TRUE(d->get("camaraEjercicio").camera()->on);
  // Only the turn's own word may still be heard: it is said once the instruction is over.
  std::string palabra = word()->name();
  // Counts the sounds that come from anything but the turn's word, whose name was taken above with
  // its "(Clone)" ending.
  auto ajenos = [&] {
    return std::count_if(d->host.sounds.begin(), d->host.sounds.end(),
                         [&](const HeadlessHost::Sound& s) { return s.source != palabra; });
  };
  auto heard = ajenos();
  // Waits until a second after the presentation would have ended, so any syllable or picture still
  // pending would have shown itself by now.
  d->advance(t0 + kFin + 1 - d->time());
  EXPECT_EQ(ajenos(), heard) << "the presentation is over";
  EXPECT_TRUE(pictures().empty());
}

TEST_F(PasoAPaso, GoingBackDuringThePresentationHidesTheLabelsWhileItGoesOn) {
  open();
  float t0 = choose("M");
  // At 5.5 seconds the first syllable's label, begun at 4.5, is half way through its fade, so
  // going back has to interrupt it.
  d->advance(kSonidos[1] + 1);
  ASSERT_EQ(d->tap("volver"), "volver");
  EXPECT_TRUE(d->get("camaraSelector").camera()->on);
  EXPECT_FALSE(c4().fade);
  for (const Ref<GameObject>& l : c4().letras) EXPECT_EQ(l->label()->color.a, 0.0f);
  // Twelve seconds in, the label of ME has been fading for 1.5 seconds, and the second picture is
  // not due until 14.5, so one picture is expected.
  d->advance(t0 + kSonidos[2] + 1.5f - d->time());
  EXPECT_GE(d->host.soundCount("me"), 1u) << "its sounds go on";
  EXPECT_EQ(pictures().size(), 1u);
  EXPECT_GT(c4().letras[2]->label()->color.a, 0.3f) << "and its next label fades in";
  // The interrupted label must stay hidden; only labels whose turn comes after the return may
  // appear.
  EXPECT_EQ(c4().letras[1]->label()->color.a, 0.0f);
}

TEST_F(PasoAPaso, TheStartCannotOpenAnExerciseWithoutAFamily) {
  // Normally out of sight before a family is chosen; here its view is shown from the start.
  open({}, [](App& app) {
    app.find("camaraSelector")->camera()->on = false;
    app.find("Main Camera")->camera()->on = true;
  });
  start();
  d->advance(1);
  EXPECT_EQ(word(), nullptr);
  for (GameObject* k : cards()) EXPECT_FALSE(k->visible() || k->colliderOn());
  EXPECT_FALSE(d->get("Main Camera").camera() == nullptr);
  // After a proper start this camera is found and on, so finding nothing here means the exercise
  // was never opened.
  EXPECT_EQ(d->find("camaraEjercicio"), nullptr) << "the exercise stays closed";
}

TEST_F(PasoAPaso, ASyllableNoWordHoldsIsPassedOverAndNoWordAtAllOpensNoTurn) {
  // Without its only word, MI is never a turn's syllable; the others still come.
  open({}, [](App& app) { app.find("MICROFONO")->setActive(false); });
  practise("M");
  std::set<std::string> seen;
  // Eight turns are more than one full cycle, so the four remaining syllables all come up whatever
  // the random draws are.
  for (int turn = 0; turn < 8; ++turn) {
    seen.insert(controlador5::SilabaActiva);
    winTurn();
  }
  EXPECT_EQ(seen, (std::set<std::string>{"MA", "ME", "MO", "MU"}));
  EXPECT_GE(logged("controlador5: no word holds MI"), 1);

  open({}, [](App& app) {
    for (GameObject* w : app.findAllWithTag("resto")) w->setActive(false);
  });
  // None of the five syllables has a word now. The start must give up the search and leave the
  // cards hidden and untouchable.
  practise("M");
  d->advance(1);
  EXPECT_EQ(word(), nullptr);
  for (GameObject* k : cards()) EXPECT_FALSE(k->visible() || k->colliderOn());
}

TEST_F(PasoAPaso, ButtonsTappedInAnyOrderLeaveAPlayableScreen) {
  const std::vector<std::vector<std::string>> orders = {
      {"comenzar", "volver", "mayus", "S", "S", "volver", "volver", "T", "comenzar", "mayus", "mayus", "minus"},
      {"M", "volver", "P", "comenzar", "comenzar", "mayus", "minus", "mayus", "M", "volver"},
      {"L", "volver", "volver", "volver", "D", "comenzar", "comenzar", "comenzar"},  // double taps
      {"R", "comenzar", "minus", "mayus", "comenzar", "R"},
  };
  for (const auto& order : orders) {
    open();
    for (const std::string& b : order) {
      // The result is ignored on purpose: a tap that hits nothing, or something else, is part of
      // the sequence, and the screen is checked after it all the same.
      d->tap(b);  // many of them are out of reach at that moment
      d->advance(0.3f);
      SCOPED_TRACE(b);
      ASSERT_EQ(d->app().sceneName(), "juego4") << "no tap here leads out of the game";
      int shown = 0, oks = 0;
      for (GameObject* k : cards()) {
        shown += k->visible();
        oks += k->name() == "ok";
      }
      // A word on show is the sign that a turn is open, and then all five cards, one right card
      // and a gap must be there together. With no word, no card may show.
      if (word() != nullptr) {
        EXPECT_EQ(shown, 5);
        EXPECT_EQ(oks, 1);
        EXPECT_FALSE(gaps().empty());
      } else {
        EXPECT_EQ(shown, 0);
      }
      // Five is a full board of pictures; more would mean clones left over from an earlier
      // presentation or turn.
      EXPECT_LE(d->app().findAllWithTag("Clone").size(), 5u);
    }
    for (const LogLine& l : d->log().lines()) EXPECT_NE(l.level, LogLevel::Error) << l.text;
    // If the sequence ended inside the exercise, a turn must still be winnable there.
    if (word() != nullptr) winTurn();
  }
}

TEST_F(PasoAPaso, TheMenuButtonsGoBackToTheMainMenu) {
  struct Case {
    const char* button;
    bool fromExercise;
    float after;  // seconds until the menu is loaded
  };
  const Case cases[] = {{"menu", false, 0}, {"menujuegos", true, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    open();
    if (c.fromExercise) practise("L");
    ASSERT_EQ(d->tap(c.button), c.button);
    if (c.after > 0) {
      // Checked at 0.9 seconds and again at 1.1, on both sides of the one-second wait before the
      // menu loads. The picker's own menu button needs just a frame.
      d->advance(c.after - 0.1f);
      EXPECT_EQ(d->app().sceneName(), "juego4");
      d->advance(0.2f);
    } else {
      d->frame();
    }
    EXPECT_EQ(d->app().sceneName(), "menu");
  }
}

TEST_F(PasoAPaso, TheReducedButtonsKnowOnlyStartAndMenu) {
  // Builds a bare scene instead of calling open, so the buttons work with neither of the game's
  // controllers present.
  d = std::make_unique<Driver>([](App& app) {
    app.registerScene("botones", [](App& a) {
      a.create("cam").addCamera();
      float x = -3;
      for (const char* name : {"comenzar", "volver", "Menu"}) {
        GameObject& b = a.create(name);
        // Places the buttons at -3, 0 and 3. With colliders two units wide they leave a gap of one
        // unit, so a tap reaches just one of them.
        b.setLocalPosition({x, 0, 0});
        x += 3;
        b.addCollider({2, 2});
        b.addGesture(GestureKind::Tap);
        b.addComponent<touch5>();
      }
    });
    app.registerScene("menu", [](App&) {});
  });
  d->start("botones");
  d->tap("comenzar");
  d->tap("volver");
  d->frame();
  // One line from the two taps together: the start is noted, "volver" adds nothing, and neither
  // leaves the scene.
  EXPECT_EQ(logged("entre"), 1);
  EXPECT_EQ(d->app().sceneName(), "botones");
  d->tap("Menu");
  d->frame();
  EXPECT_EQ(d->app().sceneName(), "menu");
}

}  // namespace
