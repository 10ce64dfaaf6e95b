// What the rule-following bots of games 2 and 3 share: they start a game as soon as the start
// button can be tapped and answer each turn once its clock has run a moment, right away or
// after one wrong answer. Each game's bot decides how it answers (act).
#pragma once

#include <cstdint>

#include "games/kit/bot.h"

namespace silabeo {

class BotDeTurnos : public Bot {
 public:
  explicit BotDeTurnos(bool wrongFirst) : wrongFirst_(wrongFirst) {}
  // Until the turn's clock has run the moment it looks, when that is what it waits for.
  long framesToWait(Fingers& driver) override {
    (void)driver;
    return wait_;
  }

  // Seconds on the turn's clock before each answer, so the board shows time taken.
  static constexpr float kLook = 1.0f;

 protected:
  bool wrongFirst_;
  std::uint32_t turn_ = 0;  // what marks the turn being played (its answer, its target)
  bool wrongDone_ = false;  // this turn's wrong answer has been given
  long wait_ = 1;           // frames until the next look, from the latest act
  Ref<GameObject> comenzar_;
};

}  // namespace silabeo
