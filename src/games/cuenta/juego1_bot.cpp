/*
 * Taps the start button when it can; otherwise reads the answer from controlador::valor and taps
 * the matching number once it is tappable.
 */
#include "games/cuenta/juego1_bot.h"

#include "games/kit/bot_factory.h"
#include "games/cuenta/controlador.h"

namespace silabeo {

void Juego1Bot::addTo(BotFactory& factory) {
  factory.add("juego1", "right", [](std::uint32_t) { return std::make_unique<Juego1Bot>(false); });
  factory.add("juego1", "wrong-then-right", [](std::uint32_t) { return std::make_unique<Juego1Bot>(true); });
}

void Juego1Bot::act(Fingers& driver) {
  if (tappable(driver, comenzar_, "comenzar")) {
    tap(driver, "comenzar");
    return;
  }
  int v = controlador::valor;
  if (v < 1 || v > 4) return;
  std::string right = "op" + std::to_string(v);
  if (!tappable(driver, botones_[v - 1], right)) return;
  if (wrongFirst_ && !wrongDone_) {
    wrongDone_ = true;
    // The next number up, wrapping round: 2 gives op3 and 4 gives op1, so it is never the right
    // one.
    tap(driver, "op" + std::to_string(v % 4 + 1));
    return;
  }
  tap(driver, right);
  wrongDone_ = false;
}

}  // namespace silabeo
