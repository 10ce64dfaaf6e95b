// Plays game 4 ("juego4") by the rules, with one finger: picks a family (chosen by the
// seed), watches its whole presentation, starts the exercise and drags the right card onto
// the word's gap in every turn.
#pragma once

#include <cstdint>
#include <string>

#include "games/kit/bot.h"

namespace silabeo {

class BotFactory;

class Juego4Bot : public Bot {
 public:
  explicit Juego4Bot(std::uint32_t seed);
  void act(Fingers& driver) override;
  // Until the presentation is over or the turn's clock has run a moment, when it waits for that.
  long framesToWait(Fingers& driver) override {
    (void)driver;
    return wait_;
  }

  // "right".
  static void addTo(BotFactory& factory);

  // The presentation lasts 34.5 s; the bot starts a moment after it ends.
  static constexpr float kPresentacion = 35.0f;
  // Seconds on the turn's clock before each drop.
  static constexpr float kLook = 1.0f;

  const std::string& familia() const { return familia_; }

 private:
  std::string familia_;
  float elegida_ = -1;  // when the family was chosen; negative before
  long wait_ = 1;       // frames until the next look, from the latest act
  Ref<GameObject> familiaBoton_;
  Ref<GameObject> comenzar_;
};

}  // namespace silabeo
