// Opens game 1 ("cuenta") with known clip lengths and makes the moves a child makes.
// Waits for the start button, taps it, waits for the numbers, answers; reads what is seen and heard.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "fingers.h"
#include "hosts/headless/driver.h"
#include "games/cuenta/juego1_scene.h"
#include "games/kit/Mresultado.h"
#include "games/cuenta/controlador.h"
#include "games/cuenta/touch.h"

namespace silabeo::juego1_test {

// Words of the catalogue the tests name: index, template, syllables.
struct Word {
  int index;
  const char* name;
  int syllables;
};
inline constexpr Word kPez{0, "Pez", 1}, kCebra{1, "Cebra", 2}, kCaracol{2, "Caracol", 3}, kElefante{3, "Elefante", 4},
    kDelfin{10, "Delfin", 2}, kMariposa{15, "Mariposa", 4}, kTelefono{19, "Telefono", 4};

// Clip lengths, all different, so a timeline tells which clip it waited for.
inline constexpr float kPrompt = 1.5f;     // pregunta_cuenta
inline constexpr float kWord = 0.8f;       // every spoken word
inline constexpr float kSyllables = 1.7f;  // every <word>_silabas
inline constexpr float kTryAgain = 0.9f;   // otra_vez, otra_vez2
inline constexpr float kPraise = 1.2f;     // bien1 .. bien4

inline const char* const kStems[] = {"pez",     "cebra",     "caracol",  "elefante", "auto",  "globo",    "ballena",
                                     "caballo", "cocodrilo", "conejo",   "delfin",   "dos",   "flor",     "jirafa",
                                     "leon",    "mariposa",  "miel",     "pan",      "sol",   "telefono", "tigre",
                                     "tren",    "koala",     "xilofono", "foca",     "perro", "oveja",    "gallina"};

inline float clapTime(int syllables) { return static_cast<float>(syllables) * 0.58f + 0.2f; }
inline std::string op(int n) { return "op" + std::to_string(n); }
// A wrong answer for a word of n syllables.
inline int wrongFor(int n) { return n % 4 + 1; }

// A run's seed, frame rate and screen.
inline Driver::Options options(std::uint32_t seed = 1, int fps = 1000, ScreenSize screen = {1280, 720}) {
  Driver::Options o;
  o.seed = seed;
  o.fps = fps;
  o.screen = screen;
  return o;
}

class Cuenta : public FingerTest {
 protected:
  using Tweak = std::function<void(App&)>;

  // The real scene (optionally altered after it is built) and an empty "menu" to go back to.
  // Timelines run at 1000 frames a second, so a frame's slack is a millisecond.
  void open(Driver::Options o = options(), Tweak tweak = {}) {
    d = std::make_unique<Driver>(
        [tweak](App& app) {
          app.registerScene("juego1", [tweak](App& a) {
            buildJuego1Scene(a);
            if (tweak) tweak(a);
          });
          app.registerScene("menu", [](App& a) { a.create("menu stub"); });
        },
        o);
    HeadlessHost& h = d->host;
    h.buildFrames = drawn;
    h.clipLengths["pregunta_cuenta"] = kPrompt;
    h.clipLengths["intro_cuenta"] = 7.2f;
    for (const char* s : kStems) {
      h.clipLengths[s] = kWord;
      h.clipLengths[std::string(s) + "_silabas"] = kSyllables;
    }
    for (const char* s : {"otra_vez", "otra_vez2"}) h.clipLengths[s] = kTryAgain;
    for (const char* s : {"bien1", "bien2", "bien3", "bien4"}) h.clipLengths[s] = kPraise;
    for (const auto& [clip, seconds] : clipLengths) h.clipLengths[clip] = seconds;
    d->start("juego1");
    opened = d->time();
  }

  float frame() const { return d->frameTime(); }
  // One frame of slack per wait the engine has counted.
  float tol(int waits = 1) const { return static_cast<float>(waits) * frame() + 1e-4f; }

  controlador& contr() { return *d->app().findComponent<controlador>("controlador"); }
  Mresultado& board() { return *d->app().findComponent<Mresultado>("controlador"); }
  GameObject& obj(const std::string& name) { return d->get(name); }
  bool tappable(const std::string& name) {
    GameObject* o = d->find(name);
    return o != nullptr && o->colliderOn();
  }

  // Runs frames until the condition holds (checked first); the time it first held.
  float when(const std::function<bool()>& condition, float within = 30) {
    float limit = d->time() + within;
    while (!condition()) {
      if (d->time() > limit) {
        ADD_FAILURE() << "still waiting at t=" << d->time();
        return -1;
      }
      d->frame();
    }
    return d->time();
  }
  void advanceTo(float t) {
    if (t > d->time()) d->advance(t - d->time());
  }

  // Scripted numbers that make the next draw take this catalogue word. `full` when the
  // draw comes right after the start button, which refills the pool first.
  void scriptWord(const Word& w, bool full = false) {
    std::vector<int> pool = contr().silabasNum;
    if (full) {
      pool.clear();
      for (int i = 0; i < 28; ++i) pool.push_back(i);
    }
    int at = -1;
    for (std::size_t i = 0; i < pool.size(); ++i)
      if (pool[i] == w.index) at = static_cast<int>(i);
    ASSERT_GE(at, 0) << w.name << " was drawn already";
    for (int k = static_cast<int>(pool.size()) - 1; k > at; --k) d->app().random().script(1.0f);
    d->app().random().script(0.0f);
  }

  void waitForStart() {
    when([&] { return tappable("comenzar"); });
  }
  // Taps the start button once it can be tapped; the first word is scripted when given.
  float startGame(const Word* first = nullptr) {
    waitForStart();
    if (first != nullptr) scriptWord(*first, true);
    EXPECT_EQ(d->tap("comenzar"), "comenzar");
    return d->time();
  }
  // The moment the number buttons became tappable in this turn.
  float waitForButtons() {
    return when([&] { return tappable("op1") || tappable("op2"); });
  }
  // Taps the right number; returns the time of the tap.
  float answerRight() {
    EXPECT_EQ(d->tap(op(controlador::valor)), op(controlador::valor));
    return d->time();
  }
  // Waits until the turn after the current one has begun (or the board is shown).
  void waitForNextTurn() {
    int turn = contr().cant;
    when([&] { return contr().cant != turn; });
  }
  // Plays one turn right: waits for the buttons, answers, waits for the next turn.
  void playTurnRight() {
    waitForButtons();
    answerRight();
    waitForNextTurn();
  }

  // Times at which a clip started (one-shots and sources).
  std::vector<float> heard(const std::string& clip) const {
    std::vector<float> out;
    for (const auto& s : d->host.sounds)
      if (s.clip == clip) out.push_back(s.time);
    return out;
  }
  std::string label(const std::string& name) { return obj(name).label()->text; }
  // The word spelled on the current picture.
  std::string spelled() {
    GameObject* p = contr().propInstances.get();
    return p != nullptr && p->child(0) != nullptr ? p->child(0)->label()->text : "";
  }
  std::string handState() { return obj("mano").animator()->state(); }

  std::map<std::string, float> clipLengths;  // overrides, set before open()
  bool drawn = false;                        // whether frames are drawn, set before open()
  float opened = 0;
};

}  // namespace silabeo::juego1_test
