// Game 4's family picker and presentation, as a child sees and hears them: which button
// chooses which family, the syllables fading in with their sounds, each word's picture
// large in the middle and then small on the board.
#include "juego4_fixture.h"

using namespace silabeo;
using namespace silabeo::juego4_test;

namespace {

// Gives the time of the clip's first sound, so a later repeat goes unnoticed. A clip never heard
// gives -1, which is below any tap time and so fails each timing check that uses it.
float soundTime(Driver& d, const std::string& clip) {
  for (const auto& s : d.host.sounds)
    if (s.clip == clip) return s.time;
  return -1;
}

TEST_F(PasoAPaso, TheButtonNameChoosesTheFamilyWhateverItsCaseButNothingLonger) {
  struct Case {
    const char* name;
    std::vector<std::string> family;  // empty: nothing chosen
  };
  const Case cases[] = {
      {"M", {"MA", "ME", "MI", "MO", "MU", "M"}},
      {"m", {"MA", "ME", "MI", "MO", "MU", "M"}},
      {"M2", {}},
      {"S", {"SA", "SE", "SI", "SO", "SU", "S"}},
      {"R", {"RA", "RE", "RI", "RO", "RU", "R"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string name = c.name;
    // The tweak runs once the scene is built, so M carries its new name before any tap. S and R
    // are tapped under their own names.
    open({}, [name](App& app) {
      if (name != "S" && name != "R") app.find("M")->setName(name);
    });
    // The tap must land even on M2, so that an empty family there comes from the name and not from
    // a missed button.
    ASSERT_EQ(d->tap(name), name);
    // The family is read without an instance, and the row before M2 filled it. The M2 row
    // therefore also needs a newly opened scene to start with an empty family.
    EXPECT_EQ(controlador4::silaba.get(), c.family);
    bool chosen = !c.family.empty();
    EXPECT_EQ(d->get("Main Camera").camera()->on, chosen) << "the presentation is seen";
    EXPECT_EQ(d->get("camaraSelector").camera()->on, !chosen) << "the picker is left";
    // 1.1 seconds lies just past the first sound at 1 and well before the second at 4.5, so a
    // chosen family has spoken exactly once.
    d->advance(1.1f);
    // Besides the picker's own introduction, only a chosen family speaks.
    EXPECT_EQ(d->host.sounds.size() - d->host.soundCount("intro_pasoapaso"), chosen ? 1u : 0u);
  }
}

TEST_F(PasoAPaso, ThePresentationSpeaksEachSyllableOnTimeAndShowsItsWord) {
  open();
  float t0 = choose("M");
  d->advance(kFin + 1);
  const char* clips[] = {"m", "ma", "me", "mi", "mo", "mu"};
  // The consonant alone comes first, then a syllable every six seconds from 4.5. Two frames of
  // tolerance allow for sounds that can only start on a frame.
  for (int i = 0; i < 6; ++i)
    EXPECT_NEAR(soundTime(*d, clips[i]) - t0, kSonidos[i], 2 * d->frameTime()) << clips[i];
  const char* words[] = {"mariposa", "mesa", "microfono", "mono", "muneca"};
  // Each word follows its syllable by four seconds: MESA, at i = 1, is due at 8.5 + 6 = 14.5,
  // after "me" at 10.5.
  for (int i = 0; i < 5; ++i)
    EXPECT_NEAR(soundTime(*d, words[i]) - t0, kPrimerDibujo + kEntreDibujos * static_cast<float>(i),
                2 * d->frameTime())
        << words[i];
  EXPECT_FALSE(c4().fade);
}

TEST_F(PasoAPaso, EachPictureIsShownLargeWithItsSyllableInMagentaThenLandsSmallOnItsPlace) {
  open();
  float t0 = choose("M");
  const char* words[] = {"MARIPOSA", "MESA", "MICROFONO", "MONO", "MUNECA"};
  const char* syllables[] = {"MA", "ME", "MI", "MO", "MU"};
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(words[i]);
    float shown = t0 + kPrimerDibujo + kEntreDibujos * static_cast<float>(i);
    // Advancing to an absolute moment, by subtracting the time already reached, keeps small frame
    // errors from adding up over the five pictures.
    d->advance(shown + 0.1f - d->time());
    ASSERT_NE(c4().propInstances.get(), nullptr);
    GameObject& p = *c4().propInstances;
    EXPECT_EQ(p.name(), std::string(words[i]) + "(Clone)");
    EXPECT_EQ(p.tag(), "Clone");
    EXPECT_TRUE(p.visible());
    EXPECT_EQ(p.order(), 2);
    expectNear(p.position(), {0, 0, 0});
    EXPECT_NEAR(p.localScale().x, 1.2f, 1e-5);
    int magenta = 0;
    for (GameObject* child : p.children()) {
      bool isIt = child->label()->text == syllables[i];
      EXPECT_EQ(child->label()->color == (Color{1, 0, 1, 1}), isIt) << child->label()->text;
      magenta += isIt;
    }
    // The colour check in the loop would also pass if no child held the syllable at all; the count
    // rules that out.
    EXPECT_EQ(magenta, 1);

    // With the 0.1 seconds already spent, this ends just after the large stay. The same object
    // must have shrunk and moved, since p is still the picture taken before.
    d->advance(kGrande);
    EXPECT_EQ(p.order(), 1);
    expectNear(p.position(), c4().objetos[static_cast<std::size_t>(i)]->position());
    EXPECT_NEAR(p.localScale().x, 0.3f, 1e-5);
    EXPECT_NEAR(p.localScale().y, 0.3f, 1e-5);
  }
  // The fifth picture appears at 8.5 + 24 = 32.5 and is large for two seconds, so it lands at
  // 34.5, which is kFin.
  d->advance(t0 + kFin + 0.1f - d->time());
  EXPECT_FALSE(c4().fade);
  std::vector<GameObject*> board = pictures();
  ASSERT_EQ(board.size(), 5u);
  for (GameObject* p : board) EXPECT_NEAR(p->localScale().x, 0.3f, 1e-5) << p->name();
}

TEST_F(PasoAPaso, SyllableLabelsFadeInSmoothlyToFullBlue) {
  open();
  float t0 = choose("P");
  GameObject& consonant = *c4().letras[0];
  // A fade lasts two seconds, so one second in, the alpha should be near 0.5.
  d->advance(t0 + kSonidos[0] + 1.0f - d->time());  // half way through its fade
  EXPECT_EQ(consonant.label()->text, "P");
  EXPECT_NEAR(consonant.label()->color.a, 0.5f, 0.03f);
  EXPECT_EQ(consonant.label()->color.b, 8.0f) << "an over-full blue";
  d->advance(1.2f);
  EXPECT_EQ(consonant.label()->color.a, 1.0f);
  d->advance(t0 + kSonidos[1] + 0.1f - d->time());
  GameObject& first = *c4().letras[1];
  EXPECT_EQ(first.label()->text, "PA - pa");
  // A straight fade would be at about 0.05 after 0.1 of its 2 seconds; the label has to be fainter
  // than that.
  EXPECT_LT(first.label()->color.a, 0.05f);
  EXPECT_EQ(consonant.label()->color.a, 1.0f) << "a label keeps its colour once the next one fades";
  d->advance(t0 + kSonidos[5] + 2.1f - d->time());
  for (int i = 1; i <= 5; ++i) EXPECT_EQ(c4().letras[static_cast<std::size_t>(i)]->label()->color.a, 1.0f) << i;
  EXPECT_EQ(c4().letras[5]->label()->text, "PU - pu");
}

TEST_F(PasoAPaso, TheFamilyOfRShowsAWordWithTheStrongRForEachSyllable) {
  open();
  float t0 = choose("R");
  d->advance(kFin + 1);
  for (const char* clip : {"r", "ra", "re", "ri", "ro", "ru"}) EXPECT_GE(soundTime(*d, clip), t0) << clip;
  const char* words[] = {"raton", "regalo", "rinoceronte", "rosa", "rueda"};
  for (int i = 0; i < 5; ++i)
    EXPECT_NEAR(soundTime(*d, words[i]) - t0, kPrimerDibujo + kEntreDibujos * static_cast<float>(i),
                2 * d->frameTime())
        << words[i];
  EXPECT_EQ(pictures().size(), 5u) << "no empty place on the board";
  // RUEDA has no syllable RU: the one that opens with it is the magenta one.
  open();
  // Played again only as far as 8.5 + 24 + 0.1 = 32.6 seconds, when the fifth picture, RUEDA, has
  // just come up.
  t0 = choose("R");
  d->advance(t0 + kPrimerDibujo + kEntreDibujos * 4 + 0.1f - d->time());
  ASSERT_NE(c4().propInstances.get(), nullptr);
  std::string magenta;
  // Joining the magenta labels makes a second coloured syllable show up as a longer string, so the
  // comparison below also proves there is just one.
  for (GameObject* child : c4().propInstances->children())
    if (child->label()->color == (Color{1, 0, 1, 1})) magenta += child->label()->text;
  EXPECT_EQ(magenta, "RUE");
  EXPECT_EQ(c4().letras[3]->label()->text, "RI - ri");
}

TEST_F(PasoAPaso, AFadeLengthSetInTheSceneIsBackToTwoAfterOneFrame) {
  open({}, [](App& app) { app.findComponent<controlador4>("controlador")->duration = 5; });
  EXPECT_EQ(c4().duration, 2.0f);
  choose("M");
  // At 10.6 seconds a two-second stay is over, while a picture held for five would remain large
  // until 13.5.
  d->advance(kPrimerDibujo + kGrande + 0.1f);
  EXPECT_NEAR(c4().propInstances->localScale().x, 0.3f, 1e-5) << "the picture stayed large two seconds";
}

TEST_F(PasoAPaso, TheSyllableClipsOfEveryFamilyComeInOrder) {
  open();
  std::vector<std::string> names;
  for (const AudioClip& c : c4().sonidoSilaba) names.push_back(c.name);
  std::vector<std::string> expected;
  // Six clips for each of seven families, the bare consonant ahead of its vowels: "m" is entry 0,
  // "p" entry 6, "s" entry 12.
  for (std::string c : {"m", "p", "s", "l", "t", "d", "r"}) {
    expected.push_back(c);
    for (const char* v : {"a", "e", "i", "o", "u"}) expected.push_back(c + v);
  }
  EXPECT_EQ(names, expected);
}

TEST_F(PasoAPaso, AFamilyChosenAgainStartsAfreshAndLeavesOnlyItsOwnPictures) {
  open();
  // Two fingers on two letters at once: both taps arrive.
  Vec2 m = pointOf(d->get("M")), p = pointOf(d->get("P"));
  // Both fingers are down before either lifts, so the second letter is already held when the first
  // tap changes the view.
  d->downAt(1, m.x, m.y);
  d->downAt(2, p.x, p.y);
  d->frame();
  d->upAt(1, m.x, m.y);
  d->upAt(2, p.x, p.y);
  d->frame();
  float t0 = d->time();
  // Entry 5 is the bare consonant. Reading it here leaves open which of the two taps wins, as long
  // as everything later belongs to that one family.
  std::string family = controlador4::silaba->at(5);
  // Nine seconds in, one presentation has shown its first picture only; a second one running
  // beside it would add another.
  d->advance(kPrimerDibujo + 0.5f);
  EXPECT_EQ(pictures().size(), 1u) << "one presentation only";
  d->advance(t0 + kFin + 0.2f - d->time());
  std::vector<GameObject*> board = pictures();
  ASSERT_EQ(board.size(), 5u);
  for (GameObject* pic : board) {
    EXPECT_EQ(pic->name().substr(0, 1), family);
    EXPECT_NEAR(pic->localScale().x, 0.3f, 1e-5) << pic->name();
  }

  // Back to the picker after the end, and another family: the old board is cleared.
  ASSERT_EQ(d->tap("volver"), "volver");
  t0 = choose("T");
  d->advance(kFin + 0.5f);
  board = pictures();
  ASSERT_EQ(board.size(), 5u);
  for (GameObject* pic : board) EXPECT_EQ(pic->name().substr(0, 1), "T");
}

}  // namespace
