// A monkey at the screen: random taps, presses and drags, with up to five fingers at once.
// Anywhere, often on whatever looks tappable; the same seed plays the same game.
#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "bots/bot.h"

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
  float uniform(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng_); }
  int between(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }

  std::mt19937 rng_;
  Finger fingers_[kFingers];
  static constexpr int kFirstId = 10;
};

}  // namespace silabeo
