#include "shell/monkey_bot.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "games/kit/bot_factory.h"

#include "shell/touchSalida.h"

namespace silabeo {

void MonkeyBot::addTo(BotFactory& factory) {
  factory.add(BotFactory::kAnyScene, "monkey",
              [](std::uint32_t seed) { return std::make_unique<MonkeyBot>(seed, true); });
  factory.add(BotFactory::kAnyScene, "monkey-roam",
              [](std::uint32_t seed) { return std::make_unique<MonkeyBot>(seed, false); });
}

bool MonkeyBot::leaves(Fingers& driver, Vec2 at) {
  // Back and home in every game, the menu's games, exit and grown-ups' corner, and whatever
  // opens an address (the corner's hold of three seconds is longer than any press of the
  // monkey's, but a door is a door).
  static const std::set<std::string> kDoors = {"menu",  "Menu",    "cuenta",    "intruso", "locas",      "pasoApaso",
                                               "salir", "PUNTUAR", "politicas", "botonSi", "menujuegos", "padres"};
  GameObject* hit = driver.app().hitTest(at.x, at.y);
  return hit != nullptr && (kDoors.count(hit->name()) != 0 || hit->getComponent<touchSalida>() != nullptr);
}

Vec2 MonkeyBot::somewhere(Fingers& driver) {
  ScreenSize s = driver.app().screen();
  // Half the time anywhere, half the time close to something in sight that has a collider, on or off.
  if (between(0, 1) == 0)
    if (auto p = nearSomething(driver)) return *p;
  return {uniform(0, static_cast<float>(s.width)), uniform(0, static_cast<float>(s.height))};
}

std::optional<Vec2> MonkeyBot::nearSomething(Fingers& driver) {
  std::vector<GameObject*> shiny;
  for (GameObject* o : driver.app().objects())
    if (o->collider() != nullptr && !o->isTemplate() && o->activeInHierarchy() && o->visible()) shiny.push_back(o);
  if (shiny.empty()) return std::nullopt;
  GameObject* o = shiny[static_cast<std::size_t>(between(0, static_cast<int>(shiny.size()) - 1))];
  auto p = driver.app().screenPointOf(*o);
  if (!p) return std::nullopt;
  return Vec2{p->x + uniform(-30, 30), static_cast<float>(driver.app().screen().height) - p->y + uniform(-30, 30)};
}

void MonkeyBot::act(Fingers& driver) {
  // The monkey keeps a child's pace in seconds, not in frames, so it plays the same at 1 and
  // at 1000 frames a second: new fingers come about seven times a second, sometimes several
  // at once, and each gesture lasts as long as a child's would.
  const float frame = driver.frameTime();
  const float chance = 1.0f - std::pow(1.0f - kStartsPerSixtieth, frame * 60.0f);
  int starts = rng_.value01() < chance ? between(1, 3) : 0;
  for (int i = 0; i < kFingers && starts > 0; ++i) {
    Finger& f = fingers_[i];
    if (f.down) continue;
    --starts;
    // Mostly taps, some long presses, and drags that a child starts on something and ends on
    // something: a card onto a gap, a card onto a card.
    int kind = between(0, 9);
    bool drag = kind >= 8;
    auto near = drag ? nearSomething(driver) : std::nullopt;
    Vec2 at = near ? *near : somewhere(driver);
    if (stays_ && leaves(driver, at)) continue;  // that finger stays up this time
    f.down = true;
    f.from = f.to = at;
    float seconds = 0;
    if (kind < 6) {
      seconds = uniform(0.017f, 0.1f);  // a tap
    } else if (!drag) {
      seconds = uniform(0.33f, 2.5f);  // a long press
    } else {
      seconds = uniform(0.13f, 1.0f);
      auto onto = nearSomething(driver);
      f.to = onto ? *onto : somewhere(driver);
    }
    // A drag moves on at least one frame before it lifts, even at one frame a second.
    f.frames = std::max(f.to == f.from ? 1 : 2, static_cast<int>(std::lround(seconds / frame)));
    f.left = f.frames;
    driver.downAt(kFirstId + i, f.from.x, f.from.y);
  }
  for (int i = 0; i < kFingers; ++i) {
    Finger& f = fingers_[i];
    if (!f.down) continue;
    float t = 1.0f - static_cast<float>(--f.left) / static_cast<float>(f.frames);
    Vec2 at = f.from + (f.to - f.from) * t;
    if (!(f.to == f.from)) driver.moveAt(kFirstId + i, at.x, at.y);
    if (f.left == 0) {
      driver.upAt(kFirstId + i, f.to.x, f.to.y);
      f.down = false;
    }
  }
  driver.frame();
}

}  // namespace silabeo
