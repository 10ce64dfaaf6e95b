// Plays game 1 ("juego1") by the rules, right away or after one wrong answer per turn.
// Starts a game as soon as the start button can be tapped, answers as soon as the numbers can.
#pragma once

#include "games/kit/bot.h"

namespace silabeo {

class BotFactory;

class Juego1Bot : public Bot {
 public:
  explicit Juego1Bot(bool wrongFirst) : wrongFirst_(wrongFirst) {}
  void act(Fingers& driver) override;
  // It answers what the game shows, never the clock.
  long framesToWait(Fingers& driver) override {
    (void)driver;
    return Fingers::kAnyFrames;
  }

  // "right" and "wrong-then-right".
  static void addTo(BotFactory& factory);

 private:
  bool wrongFirst_;
  bool wrongDone_ = false;  // this turn's wrong answer has been given
  Ref<GameObject> comenzar_;
  Ref<GameObject> botones_[4];  // "op1" to "op4"
};

}  // namespace silabeo
