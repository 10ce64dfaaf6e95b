// A monkey at the screen: random taps, presses and drags, with up to five fingers at once.
// Anywhere, often on whatever looks tappable; the same seed plays the same game. "monkey"
// stays in its scene (no finger goes down on a button that leaves it: back, home, the
// games of the menu, links); "monkey-roam" goes wherever its fingers take it.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "games/kit/bot.h"
#include "engine/random.h"

namespace silabeo {

class BotFactory;

class MonkeyBot : public Bot {
 public:
  MonkeyBot(std::uint32_t seed, bool staysInScene) : rng_(seed), stays_(staysInScene) {}
  void act(Fingers& driver) override;

  // "monkey" and "monkey-roam", for every scene.
  static void addTo(BotFactory& factory);

  static constexpr int kFingers = 5;

 private:
  struct Finger {
    bool down = false;
    Vec2 from, to;  // top-left origin; a tap or a press has from == to
    int frames = 0, left = 0;
  };
  Vec2 somewhere(Fingers& driver);
  // Close to an active object in sight that has a collider, on or off; none when there is none.
  // A child aims at what they see: objects kept out of sight (game 4's word models) are no target.
  std::optional<Vec2> nearSomething(Fingers& driver);
  // Whether a finger going down there would reach a button that leaves the scene.
  static bool leaves(Fingers& driver, Vec2 at);
  // The engine's own mapping of random numbers, so a seed plays the same game on every host.
  float uniform(float lo, float hi) { return lo + (hi - lo) * rng_.value01(); }
  int between(int lo, int hi) { return rng_.range(lo, hi + 1); }

  Random rng_;
  bool stays_;
  Finger fingers_[kFingers];
  static constexpr int kFirstId = 10;
  static constexpr float kStartsPerSixtieth = 0.12f;  // chance of new fingers in a 60th of a second
};

}  // namespace silabeo
