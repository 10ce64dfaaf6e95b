// A screen that waits for the child asks for no frames: the menu and every game, at its start
// button and while a question waits for its answer, rest until their next timer (or a touch),
// and each wakes for what it shows next.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "hosts/headless/driver.h"
#include "shell/scenes.h"

namespace silabeo {
namespace {

TEST(Reposo, EveryScreenThatWaitsForTheChildRests) {
  struct Case {
    const char* scene;
    const char* waits;
    std::function<void(Driver&)> reach;  // from the scene's opening to the wait
  };
  const auto tapAndWait = [](const char* name, float seconds) {
    return [name, seconds](Driver& d) {
      d.advance(12);
      ASSERT_TRUE(d.tap(name)) << d.lastError();
      d.advance(seconds);
    };
  };
  const Case cases[] = {
      {"menu", "a game to be chosen", [](Driver& d) { d.advance(12); }},
      {"juego1", "the start button", [](Driver& d) { d.advance(12); }},
      {"juego1", "the count of the word's syllables", tapAndWait("comenzar", 9)},
      {"juego2", "the start button", [](Driver& d) { d.advance(12); }},
      {"juego2", "the odd picture out", tapAndWait("comenzar", 9)},
      {"juego3", "the start button", [](Driver& d) { d.advance(12); }},
      {"juego3", "the missing syllable", tapAndWait("comenzar", 9)},
      {"juego4", "a family to be chosen", [](Driver& d) { d.advance(12); }},
      {"juego4", "the syllable of the family",
       [](Driver& d) {
         d.advance(12);
         ASSERT_TRUE(d.tap("M")) << d.lastError();
         d.advance(40);
         ASSERT_TRUE(d.tap("comenzar")) << d.lastError();
         d.advance(9);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.scene) + " waiting for " + c.waits);
    Driver d(registerScenes);
    d.start(c.scene);
    c.reach(d);
    EXPECT_GT(d.app().nextWake(), d.app().preciseTime()) << d.app().awakeBy();

    // Until then the picture stands still: a desktop that sleeps shows what every frame would.
    double rest = std::min(3.0, d.app().nextWake() - d.app().preciseTime() - d.frameTime());
    int changed = d.host.changedPresents;
    if (rest > 0) d.advance(static_cast<float>(rest));
    EXPECT_EQ(d.host.changedPresents, changed) << "the picture moved while nothing was due";
  }
}

}  // namespace
}  // namespace silabeo
