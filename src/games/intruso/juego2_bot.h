// Plays game 2 ("juego2") by the rules: starts a game as soon as the start button can be
// tapped and, once a turn's clock has run a moment, taps the odd picture out, right away
// or after one of the others.
#pragma once

#include "games/kit/bot_turnos.h"

namespace silabeo {

class BotFactory;

class Juego2Bot : public BotDeTurnos {
 public:
  using BotDeTurnos::BotDeTurnos;
  void act(Fingers& driver) override;  // turn_: the odd picture of the turn being played

  // "right" and "wrong-then-right".
  static void addTo(BotFactory& factory);
};

}  // namespace silabeo
