// Every game answers alike: a right answer is the chime, the word and the praise; a wrong
// one the soft wrong sound, a gentle try-again and the cross on what was touched. Game 4
// celebrates each round of five words.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "hosts/headless/driver.h"
#include "engine/text.h"
#include "shell/scenes.h"
#include "games/cuenta/controlador.h"
#include "games/locas/controlador3.h"
#include "games/pasoapaso/exercise/controlador5.h"

namespace silabeo {
namespace {

// Only sounds and object states are checked here, so no frames are built. With a default clip
// length of 0.8 s, the 3 s that the first test waits after a wrong answer outlasts three clips
// played end to end.
std::unique_ptr<Driver> abre(const std::string& escena) {
  auto d = std::make_unique<Driver>(registerScenes);
  d->host.buildFrames = false;
  d->host.defaultClipLength = 0.8f;
  d->start(escena);
  return d;
}

// The tag is needed as well as the name: in games 3 and 4 the right card and the place it is
// dropped on are both called "ok", the card tagged "Numeros" and the place "Untagged". Templates
// and inactive objects are passed over, and null means that no object fits.
GameObject* llamado(Driver& d, const std::string& nombre, const std::string& tag, bool conColisor = true) {
  for (GameObject* o : d.app().objects())
    if (o->name() == nombre && o->tag() == tag && !o->isTemplate() && o->activeInHierarchy() &&
        (!conColisor || o->colliderOn()))
      return o;
  return nullptr;
}

// Finds the first clone whose name starts with p and whose collider is on, or null. Game 2 marks
// its pictures this way, "ok_" for the right answer and "no_" for a wrong one.
GameObject* prefijo(Driver& d, const std::string& p) {
  for (GameObject* o : d.app().findAllWithTag("Clone"))
    if (text::startsWith(o->name(), p) && o->colliderOn()) return o;
  return nullptr;
}

// The press must land on this very object, so one that is covered by another fails here instead of
// answering something else. A failed ASSERT leaves only this helper, and the caller carries on.
void toca(Driver& d, GameObject& o) {
  auto p = d.fingerPoint(o);
  ASSERT_TRUE(p.has_value()) << o.name();
  ASSERT_EQ(d.down(*p), &o);
  d.up(*p);
}

// Both objects must exist, since the callers dereference what the lookups return. The carry must
// report the same card, which proves that no neighbour was picked up in its place.
void suelta(Driver& d, GameObject& carta, GameObject& sobre) {
  auto p = d.fingerPoint(sobre);
  ASSERT_TRUE(p.has_value());
  ASSERT_EQ(d.carry(carta, *p), &carta);
}

// The first direct child named "cruz" decides, and an object without one counts as having no
// cross.
bool cruzVisible(GameObject& o) {
  for (GameObject* h : o.children())
    if (h->name() == "cruz") return h->visible();
  return false;
}

// One game's way of being played, so that one test body serves all of them. Call empieza first,
// because mal and bien look for objects that belong to a running turn.
struct Juego {
  const char* escena;
  std::function<void(Driver&)> empieza;  // up to a turn that takes answers
  // Answers wrong (returns what was touched) or right (returns the word's clip).
  std::function<GameObject*(Driver&)> mal;
  std::function<std::string(Driver&)> bien;
};

// The order matters: the celebration test takes game 4 as kJuegos[3].
const Juego kJuegos[] = {
    {"juego1",
     [](Driver& d) {
       d.advance(6.6f);
       d.tap("comenzar");
       d.advance(5);
     },
     [](Driver& d) -> GameObject* {
       // Picks a button that is never the right one for counts 1 to 4: a count of 2 gives 2 % 4 +
       // 1 = op3, and 4 wraps round to op1.
       GameObject* b = d.find("op" + std::to_string(controlador::valor % 4 + 1));
       if (b) toca(d, *b);
       return b;
     },
     [](Driver& d) {
       // The clip name is copied before the touch, so it belongs to the word being answered even
       // if the answer moves the game on.
       std::string clip = controlador::gameObjectActivo->get()->audio()->clip.name;
       toca(d, d.get("op" + std::to_string(controlador::valor.get())));
       return clip + "_silabas";  // the word clapped, syllable by syllable
     }},
    {"juego2",
     [](Driver& d) {
       d.advance(6.6f);
       d.tap("comenzar");
       d.advance(3);
     },
     [](Driver& d) -> GameObject* {
       GameObject* o = prefijo(d, "no_");
       if (o) toca(d, *o);
       return o;
     },
     [](Driver& d) {
       GameObject* o = prefijo(d, "ok_");
       std::string clip = o->audio()->clip.name;
       toca(d, *o);
       return clip;
     }},
    {"juego3",
     [](Driver& d) {
       d.advance(0.6f);
       d.tap("comenzar");
       d.advance(3);
     },
     [](Driver& d) -> GameObject* {
       GameObject* c = llamado(d, "no", "Numeros");
       if (c) suelta(d, *c, *llamado(d, "ok", "Untagged"));
       return c;
     },
     [](Driver& d) {
       std::string clip = controlador3::gameObjectActivo->get()->audio()->clip.name;
       suelta(d, *llamado(d, "ok", "Numeros"), *llamado(d, "ok", "Untagged"));
       return clip;
     }},
    {"juego4",
     [](Driver& d) {
       // Game 4 asks for a family before it offers the start button, so two taps are needed.
       d.tap("M");
       d.advance(0.5f);
       d.tap("comenzar");
       d.advance(4);
     },
     [](Driver& d) -> GameObject* {
       GameObject* c = llamado(d, "no", "Numeros");
       if (c) suelta(d, *c, *llamado(d, "ok", "Untagged"));
       return c;
     },
     [](Driver& d) {
       std::string clip = controlador5::gameObjectActivo->get()->audio()->clip.name;
       suelta(d, *llamado(d, "ok", "Numeros"), *llamado(d, "ok", "Untagged"));
       return clip;
     }},
};

// Takes the clips logged from index desde onwards. Callers note the log's size before an answer
// and pass it here, which leaves out all that sounded earlier.
std::vector<std::string> oidos(const Driver& d, std::size_t desde) {
  std::vector<std::string> out;
  for (std::size_t i = desde; i < d.host.sounds.size(); ++i) out.push_back(d.host.sounds[i].clip);
  return out;
}
bool hay(const std::vector<std::string>& v, const std::function<bool(const std::string&)>& f) {
  for (const auto& s : v)
    if (f(s)) return true;
  return false;
}

TEST(Respuestas, EveryGameGivesTheSameKindOfAnswerRightAndWrong) {
  // The length keeps the praise apart from the chime: "bien1" has five letters and counts, while
  // "bien" has four and does not.
  auto elogio = [](const std::string& c) { return c.size() == 5 && text::startsWith(c, "bien"); };
  auto animo = [](const std::string& c) { return text::startsWith(c, "otra_vez"); };
  for (const Juego& j : kJuegos) {
    SCOPED_TRACE(j.escena);
    auto d = abre(j.escena);
    j.empieza(*d);
    std::size_t antes = d->host.sounds.size();
    GameObject* tocado = j.mal(*d);
    ASSERT_NE(tocado, nullptr);
    std::vector<std::string> mal = oidos(*d, antes);
    EXPECT_TRUE(hay(mal, [](const std::string& c) { return c == "mal"; })) << "the soft wrong sound";
    EXPECT_TRUE(hay(mal, animo)) << "a gentle try-again";
    EXPECT_TRUE(cruzVisible(*tocado)) << "the cross on what was touched";
    d->advance(3);  // the try-again has been said
    // The mark is taken again so that sounds from the wrong answer cannot satisfy the checks on
    // the right one.
    antes = d->host.sounds.size();
    std::string palabra = j.bien(*d);
    d->advance(2.0f);
    std::vector<std::string> bien = oidos(*d, antes);
    EXPECT_TRUE(hay(bien, [](const std::string& c) { return c == "bien"; })) << "the chime";
    EXPECT_TRUE(hay(bien, [&](const std::string& c) { return c == palabra; })) << "the word " << palabra;
    EXPECT_TRUE(hay(bien, elogio)) << "the praise";
  }
}

TEST(Respuestas, GameFourCelebratesEachRoundOfFiveWords) {
  auto d = abre("juego4");
  kJuegos[3].empieza(*d);
  for (int ronda = 0; ronda < 2; ++ronda) {
    for (int turno = 0; turno < 5; ++turno) {
      SCOPED_TRACE("round " + std::to_string(ronda) + ", word " + std::to_string(turno));
      // Applause is compared with the count just before the answer, so the second round is not
      // disturbed by the applause of the first.
      std::size_t aplausos = d->host.soundCount("aplauso");
      kJuegos[3].bien(*d);
      bool ultima = turno == 4;
      EXPECT_EQ(d->host.soundCount("aplauso"), aplausos + (ultima ? 1 : 0));
      int confeti = 0;
      // Only confetti still playing counts. The first word of the second round expects none, so
      // the burst from the round before must have ended within the 2.5 s between answers.
      for (GameObject* o : d->app().findAllWithTag("Clone"))
        if (text::startsWith(o->name(), "Festejo") && o->particles() && o->particles()->isPlaying()) ++confeti;
      EXPECT_EQ(confeti, ultima ? 1 : 0);
      d->advance(2.5f);
    }
  }
  // "Mono" is the tag of a row on the results board, so finding no such object shows that the
  // board is absent.
  EXPECT_EQ(d->app().findWithTag("Mono"), nullptr) << "and shows no board";
}

}  // namespace
}  // namespace silabeo
