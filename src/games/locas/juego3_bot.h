// Plays game 3 ("juego3") by the rules, with one finger.
// It starts a game as soon as the start button can be tapped and, once a turn's clock has
// run a moment, drags the right card onto the word, right away or after one wrong card.
#pragma once

#include "games/kit/bot_turnos.h"

namespace silabeo {

class BotFactory;

class Juego3Bot : public BotDeTurnos {
 public:
  using BotDeTurnos::BotDeTurnos;
  void act(Fingers& driver) override;  // turn_: the drop target of the turn being played

  // "right" and "wrong-then-right".
  static void addTo(BotFactory& factory);
};

}  // namespace silabeo
