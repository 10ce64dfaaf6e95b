// Every word a child is judged on is heard: game 2 names its five pictures as a turn opens,
// games 3 and 4 say the turn's word, and in every game a tap on the word's picture (in game
// 2, on the speaker beside each picture) says it again without answering anything.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "hosts/headless/driver.h"
#include "engine/text.h"
#include "shell/scenes.h"
#include "games/kit/Mresultado.h"
#include "games/cuenta/controlador.h"
#include "games/intruso/controlador2.h"
#include "games/locas/controlador3.h"
#include "games/pasoapaso/exercise/controlador5.h"

namespace silabeo {
namespace {

constexpr float kPregunta = 1.5f;  // every question, so the timeline is easy to read
constexpr float kPalabra = 0.8f;   // every word

std::unique_ptr<Driver> abre(const std::string& escena) {
  auto d = std::make_unique<Driver>(registerScenes);
  d->host.buildFrames = false;
  for (const char* c : {"pregunta_cuenta", "pregunta_intruso", "pregunta_locas", "instruccion_pasoapaso"})
    d->host.clipLengths[c] = kPregunta;
  d->host.defaultClipLength = kPalabra;
  d->start(escena);
  return d;
}

// When the picture's own word was heard (its audio source, counting delays), from `desde` on.
// Game 2's others share one name, so the word tells them apart.
std::vector<float> dichas(const Driver& d, GameObject& dibujo, float desde = 0) {
  std::vector<float> out;
  const std::string clip = dibujo.audio() != nullptr ? dibujo.audio()->clip.name : "";
  for (const auto& s : d.host.sounds)
    if (s.source == dibujo.name() && s.clip == clip && s.time >= desde) out.push_back(s.time + s.delay);
  return out;
}

void tocaEn(Driver& d, GameObject& o) {
  auto p = d.fingerPoint(o);
  ASSERT_TRUE(p.has_value()) << o.name();
  ASSERT_EQ(d.down(*p), &o);
  d.up(*p);
}

// Game 2's pictures of the turn, in reading order of their slots: the top row left to right,
// then the bottom row.
std::vector<GameObject*> dibujosDelTurno(Driver& d) {
  std::vector<GameObject*> out;
  for (GameObject* o : d.app().findAllWithTag("Clone"))
    if (o->audio() != nullptr) out.push_back(o);
  std::sort(out.begin(), out.end(), [](GameObject* a, GameObject* b) {
    if (std::abs(a->position().y - b->position().y) > 0.5f) return a->position().y > b->position().y;
    return a->position().x < b->position().x;
  });
  return out;
}

float empiezaIntruso(Driver& d) {
  d.advance(6.6f);  // the introduction is over and the start button awake
  EXPECT_EQ(d.tap("comenzar"), "comenzar");
  return d.time();
}

TEST(PalabraOida, GameTwoNamesItsFivePicturesInReadingOrderAfterTheQuestionEachPulsingWhileNamed) {
  auto d = abre("juego2");
  float abierto = empiezaIntruso(*d);
  std::vector<GameObject*> dibujos = dibujosDelTurno(*d);
  ASSERT_EQ(dibujos.size(), 5u);
  std::vector<Vec3> escalas;
  for (GameObject* o : dibujos) escalas.push_back(o->localScale());
  float esperado = abierto + kPregunta;
  for (std::size_t i = 0; i < dibujos.size(); ++i) {
    SCOPED_TRACE(i);
    d->advance(esperado + kPalabra / 2 - d->time());
    std::vector<float> t = dichas(*d, *dibujos[i], abierto);
    ASSERT_EQ(t.size(), 1u) << "each picture is named once";
    EXPECT_NEAR(t[0], esperado, 2 * d->frameTime());
    for (std::size_t j = 0; j < dibujos.size(); ++j) {
      if (j == i)
        EXPECT_GT(dibujos[j]->localScale().x, escalas[j].x * 1.02f) << "the named picture pulses";
      else
        EXPECT_FLOAT_EQ(dibujos[j]->localScale().x, escalas[j].x) << "the others keep still";
    }
    esperado = t[0] + kPalabra + 0.35f;
  }
  d->advance(1.0f);
  for (std::size_t j = 0; j < dibujos.size(); ++j) EXPECT_FLOAT_EQ(dibujos[j]->localScale().x, escalas[j].x);
}

TEST(PalabraOida, ATapOnAGameTwoPictureStopsTheNamingAndIsJudgedAsEver) {
  auto d = abre("juego2");
  empiezaIntruso(*d);
  d->advance(kPregunta + kPalabra / 2);  // the first picture is being named
  std::vector<GameObject*> dibujos = dibujosDelTurno(*d);
  GameObject* otro = nullptr;
  for (GameObject* o : dibujos)
    if (text::startsWith(o->name(), "no_")) otro = o;
  ASSERT_NE(otro, nullptr);
  std::size_t antes = d->host.sounds.size();
  tocaEn(*d, *otro);
  Mresultado& tablero = *d->app().findComponent<Mresultado>("controlador");
  int cuenta = 0;
  for (int k = 1; k <= 4; ++k) cuenta += tablero.cifras(k).intentos;
  EXPECT_EQ(cuenta, 1) << "the tap is a wrong answer, as always";
  d->advance(6);
  for (std::size_t i = antes; i < d->host.sounds.size(); ++i)
    for (GameObject* o : dibujos)
      if (o != nullptr && o->audio() != nullptr && d->host.sounds[i].clip == o->audio()->clip.name)
        ADD_FAILURE() << "named after the tap: " << o->audio()->clip.name;
}

TEST(PalabraOida, GameTwosSpeakerSaysItsPicturesWordAndAnswersNothing) {
  auto d = abre("juego2");
  empiezaIntruso(*d);
  d->advance(kPregunta + 5 * (kPalabra + 0.35f) + 0.5f);  // the naming is over
  std::vector<GameObject*> dibujos = dibujosDelTurno(*d);
  ASSERT_EQ(dibujos.size(), 5u);
  Mresultado& tablero = *d->app().findComponent<Mresultado>("controlador");
  for (GameObject* o : dibujos) {
    SCOPED_TRACE(o->name());
    GameObject* altavoz = nullptr;
    for (GameObject* h : o->children())
      if (h->name() == "altavoz") altavoz = h;
    ASSERT_NE(altavoz, nullptr);
    float ahora = d->time();
    tocaEn(*d, *altavoz);
    EXPECT_EQ(dichas(*d, *o, ahora).size(), 1u);
    d->advance(kPalabra + 0.1f);
  }
  for (int k = 1; k <= 4; ++k) {
    EXPECT_EQ(tablero.cifras(k).intentos, 0);
    EXPECT_EQ(tablero.cifras(k).palabras, 0);
  }
  EXPECT_EQ(dibujosDelTurno(*d).size(), 5u) << "the turn goes on";
}

struct Juego {
  const char* escena;
  std::function<void(Driver&)> empieza;      // opens the first turn
  std::function<GameObject*(Driver&)> dibujo;  // the turn's picture
  float diceTras;                            // seconds after the turn opens that its word is said; < 0: not asked here
};

const Juego kJuegos[] = {
    {"juego1",
     [](Driver& d) {
       d.advance(6.6f);
       EXPECT_EQ(d.tap("comenzar"), "comenzar");
     },
     [](Driver& d) { return d.app().findComponent<controlador>("controlador")->propInstances.get(); }, kPregunta},
    {"juego3",
     [](Driver& d) {
       d.advance(0.6f);
       EXPECT_EQ(d.tap("comenzar"), "comenzar");
     },
     [](Driver& d) { return d.app().findComponent<controlador3>("controlador")->propInstances.get(); }, kPregunta},
    {"juego4",
     [](Driver& d) {
       EXPECT_EQ(d.tap("M"), "M");
       d.advance(0.5f);
       EXPECT_EQ(d.tap("comenzar"), "comenzar");
     },
     [](Driver& d) { return d.app().findComponent<controlador5>("controlador2")->propInstances.get(); }, kPregunta},
};

TEST(PalabraOida, EveryGameSaysTheTurnsWordAfterItsQuestionAndAgainOnATapOnThePicture) {
  for (const Juego& j : kJuegos) {
    SCOPED_TRACE(j.escena);
    auto d = abre(j.escena);
    j.empieza(*d);
    float abierto = d->time();
    GameObject* dibujo = j.dibujo(*d);
    ASSERT_NE(dibujo, nullptr);
    d->advance(j.diceTras + 0.1f);
    std::vector<float> t = dichas(*d, *dibujo, abierto - 0.1f);
    ASSERT_EQ(t.size(), 1u) << "the word is heard as the turn opens";
    EXPECT_NEAR(t[0], abierto + j.diceTras, 2 * d->frameTime());
    d->advance(kPalabra);
    Vec3 escala = dibujo->localScale();
    float ahora = d->time();
    tocaEn(*d, *dibujo);
    EXPECT_EQ(dichas(*d, *dibujo, ahora).size(), 1u) << "a tap on the picture says it again";
    d->advance(kPalabra / 2);
    EXPECT_GT(dibujo->localScale().x, escala.x) << "and it pulses while it speaks";
    d->advance(kPalabra);
    EXPECT_FLOAT_EQ(dibujo->localScale().x, escala.x);
  }
}

}  // namespace
}  // namespace silabeo
