// Plays game 3 ("juego3") by the rules, with one finger.
// It starts a game as soon as the start button can be tapped and, once a turn's clock has
// run a moment, drags the right card onto the word, right away or after one wrong card.
#pragma once

#include <cstdint>

#include "games/kit/bot.h"

namespace silabeo {

class BotFactory;

class Juego3Bot : public Bot {
 public:
  explicit Juego3Bot(bool wrongFirst) : wrongFirst_(wrongFirst) {}
  void act(Fingers& driver) override;
  // Until the turn's clock has run the moment it looks, when that is what it waits for.
  long framesToWait(Fingers& driver) override {
    (void)driver;
    return wait_;
  }

  // "right" and "wrong-then-right".
  static void addTo(BotFactory& factory);

  // Seconds on the turn's clock before each drop, so the board shows time taken.
  static constexpr float kLook = 1.0f;

 private:
  bool wrongFirst_;
  std::uint32_t turn_ = 0;  // the drop target of the turn being played
  bool wrongDone_ = false;  // this turn's wrong card has been dropped
  long wait_ = 1;           // frames until the next look, from the latest act
  Ref<GameObject> comenzar_;
};

}  // namespace silabeo
