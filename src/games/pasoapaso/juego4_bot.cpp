/*
 * Plays by a chain of early returns: each act() takes the first step that is not yet done, from
 * picking the family to dropping a card, and leaves in wait_ how many frames may pass before the
 * next look. The turn's clock and the current syllable come from controlador5's static fields.
 */
#include "games/pasoapaso/juego4_bot.h"

#include <algorithm>

#include "games/kit/bot_factory.h"
#include "games/pasoapaso/exercise/controlador5.h"

namespace silabeo {

namespace {

constexpr const char* kFamilias[] = {"M", "P", "S", "L", "T", "D", "R"};

// The card and the gap it is dropped on are both named "ok": the gap is the untagged one.
GameObject* gap(App& app) {
  for (GameObject* o : app.objects())
    if (o->name() == "ok" && o->tag() == "Untagged" && !o->isTemplate() && o->activeInHierarchy() && o->colliderOn())
      return o;
  return nullptr;
}

}  // namespace

// The modulus must match the length of kFamilias: seed 9 gives index 2, "S".
Juego4Bot::Juego4Bot(std::uint32_t seed) : familia_(kFamilias[seed % 7]) {}

void Juego4Bot::addTo(BotFactory& factory) {
  factory.add("juego4", "right", [](std::uint32_t seed) { return std::make_unique<Juego4Bot>(seed); });
}

void Juego4Bot::act(Fingers& driver) {
  wait_ = Fingers::kAnyFrames;
  if (elegida_ < 0) {
    if (tappable(driver, familiaBoton_, familia_)) {
      tap(driver, familia_);
      elegida_ = driver.time();
    }
    return;
  }
  if (driver.time() < elegida_ + kPresentacion) {
    // The clock's own float reading, frame by frame, as the comparison above makes it.
    const float dt = driver.frameTime();
    double t = driver.app().preciseTime();
    long n = 0;
    // Adding dt in double and narrowing to float repeats the test above, so rounding cannot wake
    // the bot a frame early. A family picked at 2 s holds it until the reading reaches 37 s.
    while (static_cast<float>(t) < elegida_ + kPresentacion && n < Fingers::kAnyFrames) {
      t += dt;
      ++n;
    }
    wait_ = std::max(n, 1L);
    return;
  }
  if (tappable(driver, comenzar_, "comenzar")) {
    tap(driver, "comenzar");
    return;
  }
  GameObject* word = gap(driver.app());
  if (word == nullptr) return;
  if (controlador5::timer < kLook) {
    if (controlador5::comen) wait_ = framesUntilClock(driver, controlador5::timer, kLook);
    return;
  }
  for (GameObject* card : driver.app().findAllWithTag("Numeros")) {
    if (card->name() != "ok" || !card->visible() || !card->colliderOn()) continue;
    if (carry(driver, *card, *word, "the gap") && !card->visible())
      driver.note("bot", "right drop " + controlador5::SilabaActiva.get());
    // Leaves after the first matching card, so one act makes at most one drop.
    return;
  }
}

}  // namespace silabeo
