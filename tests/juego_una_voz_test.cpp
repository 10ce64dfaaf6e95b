// One voice at a time: speech that starts stops the speech still sounding (the newest wins),
// while chimes and effects mix with it; and no game, however it is played, lets two voices
// be heard at once.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "games/kit/bot_factory.h"
#include "hosts/common/clip_lengths.h"
#include "hosts/headless/driver.h"
#include "shell/scenes.h"
#include "games/kit/Voz.h"

namespace silabeo {
namespace {

// Built from the source folder set at compile time, so the test does not depend on the directory
// it is run from.
std::filesystem::path assets() { return std::filesystem::path(SILABEO_SOURCE_DIR) / "assets"; }

struct Oida {
  std::string clip;
  float desde, hasta;
};

// Every stretch of speech the child heard: from when a voice became audible until it ended
// or was stopped (nothing, when it was stopped before it was heard).
std::vector<Oida> vocesOidas(const Driver& d, const std::map<std::string, float>& largos) {
  std::vector<Oida> out;
  for (const auto& s : d.host.sounds) {
    if (!Voz::esVoz(s.clip)) continue;
    auto largo = largos.find(s.clip);
    // A delayed clip is heard only once its delay has passed, so the stretch begins there and not
    // at the call.
    float desde = s.time + s.delay;
    float hasta = desde + (largo != largos.end() ? largo->second : d.host.defaultClipLength);
    // A stop can only shorten the stretch. A 2 s clip started at 10 with a delay of 1 spans 11 to
    // 13; stopped at 12 it spans 11 to 12, and stopped at 10.5 it ends before it begins and is
    // dropped below.
    if (auto parada = d.host.stopTimes.find(s.id); parada != d.host.stopTimes.end())
      hasta = std::min(hasta, parada->second);
    if (hasta > desde) out.push_back({s.clip, desde, hasta});
  }
  // The log follows the order of the calls, but a delayed voice may be heard after one that was
  // started later, so the stretches are put in order of hearing.
  std::sort(out.begin(), out.end(), [](const Oida& a, const Oida& b) { return a.desde < b.desde; });
  return out;
}

// An empty scene with only Voz installed keeps the games' own sounds out, and 2 s for every clip
// makes the overlaps easy to reckon.
TEST(UnaVoz, SpeechStopsTheSpeechThatWouldOverlapItButNeitherStopsNorIsStoppedByAnEffect) {
  Driver d([](App& app) { app.registerScene("vacia", [](App& a) { Voz::instala(a); }); });
  d.host.defaultClipLength = 2.0f;
  d.start("vacia");
  Audio& audio = d.app().audio();
  auto parada = [&](VoiceId id) { return d.host.stopTimes.count(id) != 0; };

  VoiceId pregunta = audio.playClipAtPoint(audio.clip("pregunta_locas"));
  VoiceId campana = audio.playClipAtPoint(audio.clip("bien"));
  EXPECT_FALSE(parada(pregunta)) << "a chime does not stop speech";
  VoiceId silaba = audio.playClipAtPoint(audio.clip("ma"));
  EXPECT_TRUE(parada(pregunta)) << "a syllable stops the sentence";
  EXPECT_FALSE(parada(campana)) << "speech does not stop a chime";
  VoiceId luego = audio.start(audio.clip("pez"), 1.0f, "");
  EXPECT_TRUE(parada(silaba)) << "a word due later still stops the syllable now";
  VoiceId otra = audio.playClipAtPoint(audio.clip("otra_vez"));
  EXPECT_TRUE(parada(luego)) << "a word still waiting gives way to newer speech";
  // The syllable's successor sounds from 0 to 2 s and this praise is due at 2 s, so they meet
  // without overlapping and both stand.
  VoiceId elogio = audio.start(audio.clip("bien1"), 2.0f, "");
  EXPECT_FALSE(parada(otra)) << "speech that ends before a delayed one is heard finishes";
  // At 1 s a word is asked for with a delay of 0.5, to be heard from 1.5 to 3.5. That cuts into
  // "otra_vez", which would last until 2, and into the praise due at 2, so both must stop.
  d.advance(1.0f);
  audio.start(audio.clip("pez"), 0.5f, "");
  EXPECT_TRUE(parada(otra)) << "it would still be sounding when the new word is heard";
  EXPECT_TRUE(parada(elogio));
}

// Every bot of every game, several seeds, with the clips' real lengths.
TEST(UnaVoz, NoBotInAnyGameEverHearsTwoVoicesAtOnce) {
  const std::map<std::string, float> largos = ClipLengths::read(assets());
  ASSERT_GT(largos.size(), 100u) << "the clips' lengths come from the shipped Ogg files";
  struct Caso {
    const char* scene;
    const char* bot;
  };
  const Caso casos[] = {{"juego1", "right"},  {"juego1", "wrong-then-right"}, {"juego1", "monkey"},
                        {"juego2", "right"},  {"juego2", "wrong-then-right"}, {"juego2", "monkey"},
                        {"juego3", "right"},  {"juego3", "wrong-then-right"}, {"juego3", "monkey"},
                        {"juego4", "right"},  {"juego4", "monkey"}};
  for (const Caso& c : casos) {
    for (std::uint32_t seed : {1u, 4u, 7u}) {
      SCOPED_TRACE(std::string(c.bot) + " in " + c.scene + ", seed " + std::to_string(seed));
      Driver d(registerScenes, Driver::Options{seed, 60, {1280, 720}});
      d.host.buildFrames = false;
      // The host and vocesOidas are given the same lengths, so the stretches reckoned afterwards
      // match what the host played.
      d.host.clipLengths = largos;
      d.start(c.scene);
      auto bot = BotFactory::standard().make(c.scene, c.bot, seed);
      ASSERT_NE(bot, nullptr);
      bot->playUntil(d, 300);
      std::vector<Oida> oidas = vocesOidas(d, largos);
      // A silent run would pass without testing anything, and front() below needs at least one
      // element.
      ASSERT_FALSE(oidas.empty());
      int solapes = 0;
      // Holds the voice that reaches furthest so far, not simply the previous one. With stretches
      // 0-5, 1-2 and 3-4, the third overlaps the first although the second is already over.
      const Oida* antes = &oidas.front();
      for (const Oida& o : oidas) {
        // A millisecond of slack absorbs float rounding where one voice ends just as the next
        // begins. Every overlap is counted, but only the first three are printed.
        if (&o != antes && o.desde < antes->hasta - 1e-3f) {
          if (++solapes <= 3)
            ADD_FAILURE() << o.clip << " at " << o.desde << " over " << antes->clip << " (" << antes->desde << "-"
                          << antes->hasta << ")";
        }
        if (o.hasta > antes->hasta) antes = &o;
      }
      EXPECT_EQ(solapes, 0);
    }
  }
}

}  // namespace
}  // namespace silabeo
