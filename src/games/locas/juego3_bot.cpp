#include "games/locas/juego3_bot.h"

#include "games/kit/bot_factory.h"
#include "games/locas/controlador3.h"

namespace silabeo {

namespace {

// The card and the word it is dropped on are both named "ok": the word is the untagged one.
GameObject* dropTarget(App& app) {
  for (GameObject* o : app.objects())
    if (o->name() == "ok" && o->tag() == "Untagged" && !o->isTemplate() && o->activeInHierarchy()) return o;
  return nullptr;
}

}  // namespace

void Juego3Bot::addTo(BotFactory& factory) {
  factory.add("juego3", "right", [](std::uint32_t) { return std::make_unique<Juego3Bot>(false); });
  factory.add("juego3", "wrong-then-right", [](std::uint32_t) { return std::make_unique<Juego3Bot>(true); });
}

void Juego3Bot::act(Fingers& driver) {
  wait_ = Fingers::kAnyFrames;
  if (tappable(driver, comenzar_, "comenzar")) {
    tap(driver, "comenzar");
    return;
  }
  GameObject* word = dropTarget(driver.app());
  if (word == nullptr) return;
  if (word->id() != turn_) {
    turn_ = word->id();
    wrongDone_ = false;
  }
  GameObject* right = nullptr;
  GameObject* wrong = nullptr;
  for (GameObject* card : driver.app().findAllWithTag("Numeros")) {
    if (!card->visible() || !card->colliderOn()) continue;
    if (card->name() == "ok") right = card;
    if (card->name() == "no" && wrong == nullptr) wrong = card;
  }
  // No right card in reach: it was dropped and the next turn is on its way.
  if (right == nullptr) return;
  float look = wrongDone_ ? 2 * kLook : kLook;
  if (controlador3::timer < look) {
    if (controlador3::comen) wait_ = framesUntilClock(driver, controlador3::timer, look);
    return;
  }
  if (wrongFirst_ && !wrongDone_ && wrong != nullptr) {
    wrongDone_ = carry(driver, *wrong, *word, "the word");
    return;
  }
  carry(driver, *right, *word, "the word");
}

}  // namespace silabeo
