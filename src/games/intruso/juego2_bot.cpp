#include "games/intruso/juego2_bot.h"

#include "games/kit/bot_factory.h"
#include "engine/text.h"
#include "games/intruso/controlador2.h"

namespace silabeo {

void Juego2Bot::addTo(BotFactory& factory) {
  factory.add("juego2", "right", [](std::uint32_t) { return std::make_unique<Juego2Bot>(false); });
  factory.add("juego2", "wrong-then-right", [](std::uint32_t) { return std::make_unique<Juego2Bot>(true); });
}

void Juego2Bot::act(Fingers& driver) {
  wait_ = Fingers::kAnyFrames;
  if (tappable(driver, comenzar_, "comenzar")) {
    tap(driver, "comenzar");
    return;
  }
  GameObject* odd = nullptr;
  GameObject* other = nullptr;
  for (GameObject* o : driver.app().findAllWithTag("Clone")) {
    // The odd one's name is its own; the others may share theirs, and a tap by name reaches
    // the first of them.
    // A bot that never answers wrong does not look for a wrong answer.
    if (text::startsWith(o->name(), "ok_") && driver.reaches(*o))
      odd = o;
    else if (wrongFirst_ && other == nullptr && text::startsWith(o->name(), "no_") && tappable(driver, o->name()))
      other = o;
  }
  if (odd == nullptr) return;
  if (odd->id() != turn_) {
    turn_ = odd->id();
    wrongDone_ = false;
  }
  float look = wrongDone_ ? 2 * kLook : kLook;
  if (controlador2::timer < look) {
    if (controlador2::comen) wait_ = framesUntilClock(driver, controlador2::timer, look);
    return;
  }
  if (wrongFirst_ && !wrongDone_ && other != nullptr) {
    wrongDone_ = true;
    tap(driver, other->name());
    return;
  }
  tap(driver, odd->name());
}

}  // namespace silabeo
