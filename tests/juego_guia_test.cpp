// What guides a child who cannot read through the games: the lines each screen says as it
// opens, a spoken line that gives way to the next one, and the games' titles.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

#include "hosts/headless/driver.h"
#include "games/cuenta/juego1_scene.h"
#include "games/intruso/juego2_scene.h"
#include "games/locas/juego3_scene.h"
#include "games/pasoapaso/juego4_scene.h"
#include "games/kit/Voz.h"

namespace silabeo {
namespace {

// Pairs a scene's name with the function that builds it, so a test can open one game on its own
// and name it in a failure trace.
struct Juego {
  const char* scene;
  std::function<void(App&)> build;
};
// The order is relied on: tests pair these entries by index with their lists of introductions and
// titles, and pick out games 1 and 2, game 3 and game 4 by position.
const Juego kJuegos[] = {{"juego1", buildJuego1Scene},
                         {"juego2", buildJuego2Scene},
                         {"juego3", buildJuego3Scene},
                         {"juego4", buildJuego4Scene}};

// The setup lambda holds j by reference, so pass an entry that outlives the driver, as the static
// kJuegos entries do.
std::unique_ptr<Driver> abre(const Juego& j, float introLength = 6.0f) {
  auto d = std::make_unique<Driver>([&j](App& app) {
    app.registerScene(j.scene, j.build);
    registerJuego4Templates(app);
    app.registerScene("menu", [](App&) {});
  });
  // Clip lengths are set before start, so they already hold when the scene opens and schedules its
  // speech.
  for (const char* clip : {"intro_cuenta", "intro_intruso", "intro_locas", "intro_pasoapaso"})
    d->host.clipLengths[clip] = introLength;
  d->start(j.scene);
  return d;
}

// When a clip was to start sounding (its start plus its delay), or -1.
float sueña(const Driver& d, const std::string& clip) {
  // The first matching sound wins, and adding the delay gives the same answer whether a clip was
  // queued early or started on the spot.
  for (const auto& s : d.host.sounds)
    if (s.clip == clip) return s.time + s.delay;
  return -1;
}

TEST(Guia, EveryGameSaysItsIntroductionOneSecondAfterItOpens) {
  const char* intros[] = {"intro_cuenta", "intro_intruso", "intro_locas", "intro_pasoapaso"};
  for (std::size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(kJuegos[i].scene);
    auto d = abre(kJuegos[i]);
    // Stopping at 1.2 s leaves a start due at 1.0 s already recorded, and the count of one rules
    // out a repeat.
    d->advance(1.2f);
    EXPECT_NEAR(sueña(*d, intros[i]), 1.0f, 0.02f);
    EXPECT_EQ(d->host.soundCount(intros[i]), 1u);
  }
}

TEST(Guia, EachStartScreenShowsItsTitleUntilTheGameStarts) {
  const char* titulos[] = {"CUENTA SÍLABAS", "EL INTRUSO", "SÍLABAS LOCAS", "PASO A PASO"};
  for (std::size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(kJuegos[i].scene);
    // A one-second introduction runs from about 1.0 s to 2.0 s, long over when the button is
    // tapped at 7 s.
    auto d = abre(kJuegos[i], 1.0f);
    d->advance(7.0f);  // the start buttons of games 1 and 2 wake at 6.5 s
    // The same pointer is read again after the tap, so the title has to be hidden rather than
    // destroyed.
    GameObject* titulo = nullptr;
    for (GameObject* o : d->app().objects())
      if (o->label() && o->label()->text == titulos[i] && o->activeInHierarchy()) titulo = o;
    ASSERT_NE(titulo, nullptr);
    EXPECT_TRUE(titulo->visible());
    if (i == 3) continue;  // game 4's picker is its start screen
    ASSERT_EQ(d->tap("comenzar"), "comenzar");
    d->advance(0.1f);
    EXPECT_FALSE(titulo->visible()) << "the turn has the screen";
  }
}

TEST(Guia, TheTurnStopsTheIntroductionAndACardsSyllableStopsTheQuestion) {
  // Starting at about 1 s and lasting 6 s, the introduction is still sounding when the turn opens
  // just after 2 s.
  auto d = abre(kJuegos[2], 6.0f);  // game 3
  d->advance(2.0f);
  VoiceId intro = 0;
  for (const auto& s : d->host.sounds)
    if (s.clip == "intro_locas") intro = s.id;
  ASSERT_NE(intro, 0u);
  // Looks for the voice's id rather than its clip name, so stopping some other sound does not
  // count.
  auto stopped = [&](VoiceId id) {
    return std::find(d->host.stopped.begin(), d->host.stopped.end(), id) != d->host.stopped.end();
  };
  ASSERT_EQ(d->tap("comenzar"), "comenzar");
  EXPECT_TRUE(stopped(intro)) << "the turn does not talk over the introduction";
  VoiceId pregunta = 0;
  for (const auto& s : d->host.sounds)
    if (s.clip == "pregunta_locas") pregunta = s.id;
  ASSERT_NE(pregunta, 0u);
  d->advance(0.1f);
  // A card's syllable is speech too: pressing one stops what is being said.
  ASSERT_EQ(d->press("no"), "no");
  d->release();
  EXPECT_TRUE(stopped(pregunta));
}

TEST(Guia, TheStartButtonsOfGamesOneAndTwoAreDimmedUntilTheyWakeAtSixAndAHalfSecondsThenPop) {
  for (std::size_t i = 0; i < 2; ++i) {
    SCOPED_TRACE(kJuegos[i].scene);
    auto d = abre(kJuegos[i], 5.0f);
    GameObject& start = d->get("comenzar");
    d->advance(6.4f);
    EXPECT_FALSE(start.colliderOn());
    EXPECT_TRUE(start.visible());
    EXPECT_LT(start.sprite()->color.a, 0.5f) << "it does not look ready";
    // The resting size is taken while the button is still asleep, before the pop can change it.
    float base = start.localScale().x, largest = base;
    while (!start.colliderOn()) d->frame();
    EXPECT_NEAR(d->time(), 6.5f, 0.05f);
    float woke = d->time();
    // The peak is tracked frame by frame because the pop is over by the end of this half second;
    // full opacity must hold in every one of those frames.
    while (d->time() < woke + 0.5f) {
      d->frame();
      largest = std::max(largest, start.localScale().x);
      EXPECT_EQ(start.sprite()->color.a, 1.0f);
    }
    EXPECT_GT(largest, base * 1.15f) << "it pops when it wakes";
    EXPECT_FLOAT_EQ(start.localScale().x, base) << "and settles back";
  }
}

TEST(Guia, SentencesWordsClappedWordsAndSyllablesAreSpeechChimesAndEffectsAreNot) {
  // "bien1" and "bien5" are speech while plain "bien" is an effect, so matching on the prefix
  // alone would misjudge one of them.
  for (const char* voz : {"intro_cuenta", "pregunta_locas", "instruccion_pasoapaso", "bien1", "bien5", "otra_vez",
                          "otra_vez2", "fin_juego", "hola", "adios", "calificar", "sin_internet", "pez",
                          "cebra_silabas", "ma", "m", "sil_on_tilde"})
    EXPECT_TRUE(Voz::esVoz(voz)) << voz;
  for (const char* efecto : {"bien", "aplauso", "campana", "mal"}) EXPECT_FALSE(Voz::esVoz(efecto)) << efecto;
}

}  // namespace
}  // namespace silabeo
