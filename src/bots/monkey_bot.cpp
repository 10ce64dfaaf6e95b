#include "bots/monkey_bot.h"

#include "bots/bot_factory.h"
#include <set>
#include <string>

#include "script/salida/touchSalida.h"

namespace silabeo {

void MonkeyBot::addTo(BotFactory& factory) {
  factory.add(BotFactory::kAnyScene, "monkey",
              [](std::uint32_t seed) { return std::make_unique<MonkeyBot>(seed, true); });
  factory.add(BotFactory::kAnyScene, "monkey-roam",
              [](std::uint32_t seed) { return std::make_unique<MonkeyBot>(seed, false); });
}

bool MonkeyBot::leaves(Driver& driver, Vec2 at) {
  // Back and home in every game, the menu's games and exit, and whatever opens an address.
  static const std::set<std::string> kDoors = {"menu",    "Menu", "cuenta",   "intruso",   "locas",
                                               "pasoApaso", "salir", "PUNTUAR", "politicas", "botonSi", "menujuegos"};
  GameObject* hit = driver.app().hitTest(at.x, at.y);
  return hit != nullptr && (kDoors.count(hit->name()) != 0 || hit->getComponent<touchSalida>() != nullptr);
}

Vec2 MonkeyBot::somewhere(Driver& driver) {
  ScreenSize s = driver.app().screen();
  // Half the time anywhere, half the time close to something that has a collider, on or off.
  if (between(0, 1) == 0) {
    std::vector<GameObject*> shiny;
    for (GameObject* o : driver.app().objects())
      if (o->collider() != nullptr && !o->isTemplate() && o->activeInHierarchy()) shiny.push_back(o);
    if (!shiny.empty()) {
      GameObject* o = shiny[static_cast<std::size_t>(between(0, static_cast<int>(shiny.size()) - 1))];
      if (auto p = driver.app().screenPointOf(*o))
        return {p->x + uniform(-30, 30), static_cast<float>(s.height) - p->y + uniform(-30, 30)};
    }
  }
  return {uniform(0, static_cast<float>(s.width)), uniform(0, static_cast<float>(s.height))};
}

void MonkeyBot::act(Driver& driver) {
  // New fingers: usually none, sometimes several in the same frame.
  int starts = between(0, 99) < 12 ? between(1, 3) : 0;
  for (int i = 0; i < kFingers && starts > 0; ++i) {
    Finger& f = fingers_[i];
    if (f.down) continue;
    --starts;
    Vec2 at = somewhere(driver);
    if (stays_ && leaves(driver, at)) continue;  // that finger stays up this time
    f.down = true;
    f.from = f.to = at;
    int kind = between(0, 9);
    if (kind < 6) {
      f.frames = between(1, 6);  // a tap
    } else if (kind < 8) {
      f.frames = between(20, 150);  // a long press
    } else {
      f.frames = between(8, 60);  // a drag
      f.to = somewhere(driver);
    }
    f.left = f.frames;
    driver.downAt(kFirstId + i, f.from.x, f.from.y);
  }
  for (int i = 0; i < kFingers; ++i) {
    Finger& f = fingers_[i];
    if (!f.down) continue;
    float t = 1.0f - static_cast<float>(--f.left) / static_cast<float>(f.frames);
    Vec2 at = f.from + (f.to - f.from) * t;
    if (f.left > 0) {
      if (!(f.to == f.from)) driver.moveAt(kFirstId + i, at.x, at.y);
    } else {
      driver.upAt(kFirstId + i, f.to.x, f.to.y);
      f.down = false;
    }
  }
  driver.frame();
}

}  // namespace silabeo
