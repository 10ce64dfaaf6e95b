// A monkey at the screen: random taps, presses and drags, with up to five fingers at once.
// Anywhere, often on whatever looks tappable; the same seed plays the same game.
#pragma once

#include <cstdint>
#include <vector>

#include "bots/bot.h"
#include "platform/random.h"

namespace silabeo {

class BotFactory;

class MonkeyBot : public Bot {
 public:
  explicit MonkeyBot(std::uint32_t seed) : rng_(seed) {}
  void act(Driver& driver) override;

  // "monkey", for every scene.
  static void addTo(BotFactory& factory);

  static constexpr int kFingers = 5;

 private:
  struct Finger {
    bool down = false;
    Vec2 from, to;  // top-left origin; a tap or a press has from == to
    int frames = 0, left = 0;
  };
  Vec2 somewhere(Driver& driver);
  // The engine's own mapping of random numbers, so a seed plays the same game on every host.
  float uniform(float lo, float hi) { return lo + (hi - lo) * rng_.value01(); }
  int between(int lo, int hi) { return rng_.range(lo, hi + 1); }

  Random rng_;
  Finger fingers_[kFingers];
  static constexpr int kFirstId = 10;
};

}  // namespace silabeo
