// Opens game 3 ("locas") on the headless host and plays it with fingers.
// Cards are picked up where they are seen and let go over the word, another card or any
// point; objects are aimed at directly, since the right card and the word share the name "ok".
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "fingers.h"
#include "hosts/headless/driver.h"
#include "engine/text.h"
#include "games/locas/juego3_scene.h"
#include "games/kit/Mresultado.h"
#include "games/locas/controlador3.h"

namespace silabeo::juego3_test {

// Scripted numbers that make a draw without repeats from n entries take entry i: the walk
// starts at the last entry, so every entry after i must be passed over first.
inline std::vector<float> pick(int i, int n) {
  std::vector<float> out(static_cast<std::size_t>(n - 1 - i), 1.0f);
  out.push_back(0.0f);
  return out;
}
// A scripted number that makes range(0, n) give r.
inline float rangePick(int r, int n) { return (static_cast<float>(r) + 0.5f) / static_cast<float>(n); }

// Indices into the 37 short syllables, for scripting distractors.
enum Corta { kCe = 0, kCo = 5, kMa = 9, kFin = 26, kOn = 28, kNo = 30, kLa = 32 };
inline constexpr int kCortas = 37;
inline constexpr int kPalabras = 21;

class Locas : public FingerTest {
 protected:
  using Tweak = std::function<void(App&)>;

  // The real scene, optionally altered once built, and an empty "menu" to go back to.
  void open(Driver::Options options = {}, Tweak tweak = {}) {
    d = std::make_unique<Driver>(
        [tweak](App& app) {
          app.registerScene("juego3", [tweak](App& a) {
            buildJuego3Scene(a);
            if (tweak) tweak(a);
          });
          app.registerScene("menu", [](App&) {});
        },
        options);
    d->start("juego3");
  }

  void script(const std::vector<float>& values) {
    for (float v : values) d->app().random().script(v);
  }
  // The next set-up's draws: the word at position `word` of a pool of `pool` words, the gap,
  // the right card's position and, when given, the distractors' draws from the short syllables.
  void scriptTurn(int word, bool gapLast, int rightAt, const std::vector<int>& distractors = {},
                  int pool = kPalabras) {
    script(pick(word, pool));
    script({rangePick(gapLast ? 1 : 0, 2), rangePick(rightAt, 3)});
    for (int s : distractors) script({rangePick(s, kCortas)});
  }

  // Taps the start button (after the catalogue is built, unless told otherwise).
  void startGame(bool waitForCatalogue = true) {
    if (waitForCatalogue && d->time() < 0.6f) d->advance(0.6f - d->time());
    ASSERT_EQ(d->tap("comenzar"), "comenzar");
  }

  controlador3& contr() { return *d->app().findComponent<controlador3>("controlador"); }
  Mresultado& board() { return *d->app().findComponent<Mresultado>("controlador"); }
  GameObject& card(int i) { return *contr().opciones[static_cast<std::size_t>(i)]; }

  // The drop target: the object named "ok" that is not a card. None between games.
  GameObject* word() {
    for (GameObject* o : d->app().objects())
      if (o->name() == "ok" && o->tag() == "Untagged" && o->activeInHierarchy() && !o->isTemplate()) return o;
    return nullptr;
  }
  std::string wordText() {
    GameObject* w = word();
    return w && w->label() ? w->label()->text : "";
  }
  int rightIndex() {
    for (int i = 0; i < 4; ++i)
      if (card(i).name() == "ok") return i;
    return -1;
  }
  GameObject& right() { return card(rightIndex()); }
  std::vector<GameObject*> wrong() {
    std::vector<GameObject*> out;
    for (int i = 0; i < 4; ++i)
      if (card(i).name() == "no") out.push_back(&card(i));
    return out;
  }
  std::string labelOf(GameObject& o) { return o.label() ? o.label()->text : ""; }
  // The turn's picture clone, the one with the spoken word.
  GameObject* picture() {
    for (GameObject* o : d->app().findAllWithTag("Clone"))
      if (o->audio() != nullptr) return o;
    return nullptr;
  }
  std::string pictureName() {
    GameObject* p = picture();
    return p ? p->name() : "";
  }
  std::size_t turnSounds() { return d->host.soundCount("pregunta_locas"); }
  int logged(const std::string& line) { return d->log().count(line); }

  // The right card onto the word, then the two seconds until the next turn.
  void winTurn() {
    ASSERT_NE(word(), nullptr);
    ASSERT_EQ(drag(right(), *word()), &right());
    d->advance(2.05f);
  }

};

inline void expectNear(Vec3 a, Vec3 b, const std::string& what = "") {
  EXPECT_NEAR(a.x, b.x, 1e-3) << what;
  EXPECT_NEAR(a.y, b.y, 1e-3) << what;
}

}  // namespace silabeo::juego3_test
