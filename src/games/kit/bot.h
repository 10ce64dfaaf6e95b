// A player for headless runs that acts only through the engine's fingers, as a child would.
// It decides between frames; each game adds its own bots to the BotFactory.
#pragma once

#include <string>

#include "engine/fingers.h"

namespace silabeo {

class Bot {
 public:
  virtual ~Bot() = default;

  // One decision; it may run frames itself (a tap takes two) or leave the frame to the caller.
  virtual void act(Fingers& driver) = 0;

  // One decision, and a frame if the decision ran none, so time always moves on.
  void step(Fingers& driver) {
    double before = driver.app().preciseTime();
    act(driver);
    if (driver.app().preciseTime() == before) driver.frame();
  }

  // Plays until the virtual clock reaches `until`.
  void playUntil(Fingers& driver, float until) {
    while (driver.time() < until && !driver.ended()) step(driver);
  }

 protected:
  // Whether a finger going down on the object now would reach it (the engine's hit test).
  static bool tappable(Fingers& driver, const std::string& name) {
    GameObject* o = driver.find(name);
    return o != nullptr && driver.reaches(*o);
  }

  static void tap(Fingers& driver, const std::string& name) {
    driver.note("bot", "tap " + name);
    driver.tap(name);
  }

  // Carries a card onto a target with one finger, as a child would, and waits for the fixed
  // step that judges the drop; false when the card cannot be picked up where it is seen.
  static bool carry(Fingers& driver, GameObject& card, GameObject& onto, const std::string& what) {
    auto to = driver.fingerPoint(onto);
    if (!to || !driver.reaches(card)) return false;
    driver.note("bot", "drag " + card.name() + " \"" + (card.label() ? card.label()->text : "") + "\" onto " + what);
    driver.carry(card, *to);
    return true;
  }
};

}  // namespace silabeo
