// Opens game 4 ("pasoApaso") on the headless host and plays it with fingers: taps on the
// family buttons and the menu buttons, cards picked up where they are seen and let go over
// the word's gap, another card or any point. Cards and the gap share the name "ok", so
// objects are aimed at directly.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "fingers.h"
#include "hosts/headless/driver.h"
#include "engine/text.h"
#include "games/pasoapaso/juego4_scene.h"
#include "games/pasoapaso/controlador4.h"
#include "games/pasoapaso/exercise/controlador5.h"

namespace silabeo::juego4_test {

// Scripted numbers that make a draw without repeats from n entries take entry i.
inline std::vector<float> pick(int i, int n) {
  std::vector<float> out(static_cast<std::size_t>(n - 1 - i), 1.0f);
  out.push_back(0.0f);
  return out;
}
// A scripted number that makes range(0, n) give r.
inline float rangePick(int r, int n) { return (static_cast<float>(r) + 0.5f) / static_cast<float>(n); }

// The presentation's moments, in seconds after the family is chosen.
inline constexpr float kSonidos[] = {1, 4.5f, 10.5f, 16.5f, 22.5f, 28.5f};
inline constexpr float kPrimerDibujo = 8.5f, kEntreDibujos = 6, kGrande = 2, kFin = 34.5f;

class PasoAPaso : public FingerTest {
 protected:
  using Tweak = std::function<void(App&)>;

  void open(Driver::Options options = {}, Tweak tweak = {}) {
    d = std::make_unique<Driver>(
        [tweak](App& app) {
          registerJuego4Templates(app);
          app.registerScene("juego4", [tweak](App& a) {
            buildJuego4Scene(a);
            if (tweak) tweak(a);
          });
          app.registerScene("menu", [](App&) {});
        },
        options);
    d->start("juego4");
  }

  void script(const std::vector<float>& values) {
    for (float v : values) d->app().random().script(v);
  }
  // The next turn's draws: the syllable at `syllable` of a pool of `pool`, the last of the
  // words that hold it (a draw of 0 takes the last entry), and the right card's place.
  void scriptTurn(int syllable, int pool, int rightAt) {
    script(pick(syllable, pool));
    script({0.0f, rangePick(rightAt, 5)});
  }

  // Taps a family button; returns the time of the tap.
  float choose(const std::string& family) {
    EXPECT_EQ(d->tap(family), family);
    return d->time();
  }
  void start() { ASSERT_EQ(d->tap("comenzar"), "comenzar"); }
  // A family, straight on to the exercise.
  void practise(const std::string& family) {
    choose(family);
    start();
  }

  controlador4& c4() { return *d->app().findComponent<controlador4>("controlador"); }
  controlador5& c5() { return *d->app().findComponent<controlador5>("controlador2"); }
  GameObject& card(int i) { return *c5().opciones[static_cast<std::size_t>(i)]; }
  std::vector<GameObject*> cards() {
    std::vector<GameObject*> out;
    for (int i = 0; i < 5; ++i) out.push_back(&card(i));
    return out;
  }
  GameObject& right() {
    for (GameObject* c : cards())
      if (c->name() == "ok") return *c;
    ADD_FAILURE() << "no right card";
    return card(0);
  }
  std::vector<GameObject*> wrong() {
    std::vector<GameObject*> out;
    for (GameObject* c : cards())
      if (c->name() == "no") out.push_back(c);
    return out;
  }
  // The gaps of the word on show: untagged objects named "ok".
  std::vector<GameObject*> gaps() {
    std::vector<GameObject*> out;
    for (GameObject* o : d->app().objects())
      if (o->name() == "ok" && o->tag() == "Untagged" && o->activeInHierarchy() && !o->isTemplate())
        out.push_back(o);
    return out;
  }
  GameObject* gap() {
    auto g = gaps();
    return g.empty() ? nullptr : g.front();
  }
  // The word clone of the turn (the clone with children and a sound).
  GameObject* word() {
    for (GameObject* o : d->app().findAllWithTag("Clone"))
      if (o->audio() && text::endsWith(o->name(), "(Clone)") && o->position().x > 10) return o;
    return nullptr;
  }
  std::vector<GameObject*> pictures() {
    std::vector<GameObject*> out;
    for (GameObject* o : d->app().findAllWithTag("Clone"))
      if (o->audio() && o->position().x < 10) out.push_back(o);
    return out;
  }
  std::string labelOf(GameObject& o) { return o.label() ? o.label()->text : ""; }
  std::multiset<std::string> cardTexts() {
    std::multiset<std::string> out;
    for (GameObject* c : cards()) out.insert(labelOf(*c));
    return out;
  }
  int logged(const std::string& line) { return d->log().count(line); }
  std::vector<std::string> turnLines() {
    std::vector<std::string> out;
    for (const LogLine& l : d->log().lines())
      if (l.text.size() >= 4 && l.text[2] == '-' && std::isupper(static_cast<unsigned char>(l.text[0])))
        out.push_back(l.text);
    return out;
  }

  // The right card onto the gap, then the two seconds until the next turn.
  void winTurn() {
    ASSERT_NE(gap(), nullptr);
    ASSERT_EQ(drag(right(), *gap()), &right());
    d->advance(2.05f);
  }

};

inline void expectNear(Vec3 a, Vec3 b, const std::string& what = "") {
  EXPECT_NEAR(a.x, b.x, 1e-3) << what;
  EXPECT_NEAR(a.y, b.y, 1e-3) << what;
}

}  // namespace silabeo::juego4_test
