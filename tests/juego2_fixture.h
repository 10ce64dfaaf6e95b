// Opens game 2 ("intruso") on the headless host and reads a turn as a child sees it:
// the odd picture, the others, their groups and the board's figures.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "fingers.h"
#include "hosts/headless/driver.h"
#include "engine/text.h"
#include "games/intruso/juego2_scene.h"
#include "games/kit/Mresultado.h"
#include "games/intruso/controlador2.h"

namespace silabeo::juego2_test {

inline const char* const kGroupTags[] = {"Monosilaba", "Bisilaba", "Trisilaba", "Polisilaba"};

// Scripted numbers that make a draw without repeats from n entries take entry i: the walk
// starts at the last entry, so every entry after i must be passed over first.
inline std::vector<float> pick(int i, int n) {
  std::vector<float> out(static_cast<std::size_t>(n - 1 - i), 1.0f);
  out.push_back(0.0f);
  return out;
}
// A scripted number that makes range(0, n) give r.
inline float rangePick(int r, int n) { return (static_cast<float>(r) + 0.5f) / static_cast<float>(n); }

class Intruso : public FingerTest {
 protected:
  using Tweak = std::function<void(App&)>;

  // The real scene, optionally altered after it is built, and an empty "menu" to go back to.
  void open(Driver::Options options = {}, Tweak tweak = {}) {
    d = std::make_unique<Driver>(
        [tweak](App& app) {
          app.registerScene("juego2", [tweak](App& a) {
            buildJuego2Scene(a);
            if (tweak) tweak(a);
          });
          app.registerScene("menu", [](App&) {});
        },
        options);
    for (const auto& [clip, seconds] : clipLengths) d->host.clipLengths[clip] = seconds;
    d->start("juego2");
    for (int g = 0; g < 4; ++g)
      for (GameObject* t : d->app().findAllWithTag(kGroupTags[g])) {
        groupOfPicture[t->sprite()->picture] = g;
        templateOfPicture[t->sprite()->picture] = t->name();
      }
  }

  // Waits out the spoken instructions and taps the start button.
  void startGame() {
    d->advance(6.6f - d->time());
    ASSERT_EQ(d->tap("comenzar"), "comenzar");
  }

  void script(const std::vector<float>& values) {
    for (float v : values) d->app().random().script(v);
  }
  // Scripts the next turn's odd one: its group, its slot and its template index.
  void scriptOdd(int group, int slot, int index) {
    script(pick(group, 4));
    script(pick(slot, 5));
    script(pick(index, static_cast<int>(d->app().findAllWithTag(kGroupTags[group]).size())));
  }

  controlador2& contr() { return *d->app().findComponent<controlador2>("controlador"); }
  Mresultado& board() { return *d->app().findComponent<Mresultado>("controlador"); }

  std::vector<GameObject*> withPrefix(const std::string& prefix) {
    std::vector<GameObject*> out;
    for (GameObject* o : d->app().findAllWithTag("Clone"))
      if (text::startsWith(o->name(), prefix)) out.push_back(o);
    return out;
  }
  // The picture to find, or none while no turn is open.
  GameObject* odd() {
    for (GameObject* o : withPrefix("ok_"))
      if (!text::endsWith(o->name(), "(Clone)(Clone)")) return o;
    return nullptr;
  }
  // The word shown enlarged after a right tap, a copy of the tapped picture.
  GameObject* enlarged() {
    for (GameObject* o : withPrefix("ok_"))
      if (text::endsWith(o->name(), "(Clone)(Clone)")) return o;
    return nullptr;
  }
  std::vector<GameObject*> others() { return withPrefix("no_"); }
  int groupOf(GameObject& picture) { return groupOfPicture.at(picture.sprite()->picture); }

  void tapOdd() {
    GameObject* o = odd();
    ASSERT_NE(o, nullptr);
    std::string name = o->name();
    ASSERT_EQ(d->tap(name), name);
  }
  // Taps the right picture when the turn's clock shows about `clock` seconds.
  void tapOddAtClock(float clock, float turnOpenedAt) {
    waitUntil(turnOpenedAt + 2 + clock);
    tapOdd();
  }
  void waitUntil(float t) {
    if (t > d->time()) d->advance(t - d->time());
  }

  // Sounds played whose clip name begins so ("bien" for the praise of any picture).
  std::size_t soundsLike(const std::string& prefix) const {
    std::size_t n = 0;
    for (const auto& s : d->host.sounds)
      if (text::startsWith(s.clip, prefix)) ++n;
    return n;
  }

  std::vector<std::string> row(const char* tag) {
    GameObject* r = d->app().findWithTag(tag);
    if (r == nullptr) return {};
    return {r->child(1)->label()->text, r->child(2)->label()->text, r->child(3)->label()->text};
  }

  // The position of a template in its group, as the controller numbers them.
  int indexOf(const std::string& templateName, int group) {
    auto all = d->app().findAllWithTag(kGroupTags[group]);
    for (std::size_t i = 0; i < all.size(); ++i)
      if (all[i]->name() == templateName) return static_cast<int>(i);
    ADD_FAILURE() << templateName << " is not in group " << group;
    return 0;
  }
  GameObject& templateAt(int group, int index) {
    return *d->app().findAllWithTag(kGroupTags[group]).at(static_cast<std::size_t>(index));
  }

  // What every open turn must look like: one odd picture named with its own count and the
  // others all of one other group (never the four-syllable one), named with the odd one's
  // count, each on its own slot.
  void expectWellFormedTurn(std::size_t othersExpected = 4) {
    GameObject* o = odd();
    ASSERT_NE(o, nullptr) << "no odd picture";
    int g = groupOf(*o);
    std::string count = std::to_string(g + 1);
    EXPECT_EQ(o->name(), "ok_" + count + "_" + templateOfPicture.at(o->sprite()->picture) + "(Clone)");
    auto rest = others();
    ASSERT_EQ(rest.size(), othersExpected);
    int r = groupOf(*rest.front());
    EXPECT_NE(r, g);
    EXPECT_NE(r, 3) << "the others never have four syllables";
    EXPECT_TRUE(o->visible());
    std::vector<Vec3> used{o->position()};
    for (GameObject* p : rest) {
      EXPECT_TRUE(p->visible()) << "every picture is seen";
      EXPECT_EQ(p->name(), "no_" + count);
      EXPECT_EQ(groupOf(*p), r) << "the others share one group";
      used.push_back(p->position());
    }
    std::vector<Vec3> slots;
    for (auto& s : contr().objetos) slots.push_back(s->localPosition());
    for (std::size_t i = 0; i < used.size(); ++i) {
      EXPECT_NE(std::find(slots.begin(), slots.end(), used[i]), slots.end()) << "a picture off its slot";
      for (std::size_t j = i + 1; j < used.size(); ++j) EXPECT_NE(used[i], used[j]) << "two pictures on one slot";
    }
  }

  std::map<std::string, float> clipLengths;
  std::map<std::string, int> groupOfPicture;
  std::map<std::string, std::string> templateOfPicture;
};

}  // namespace silabeo::juego2_test
