// A player for headless runs that acts only through the engine's fingers, as a child would.
// It decides between frames; each game adds its own bots to the BotFactory.
#pragma once

#include <algorithm>
#include <string>

#include "engine/fingers.h"

namespace silabeo {

class Bot {
 public:
  virtual ~Bot() = default;

  // One decision; it may run frames itself (a tap takes two) or leave the frame to the caller.
  virtual void act(Fingers& driver) = 0;

  // One decision, and a frame if the decision ran none, so time always moves on. With the
  // driver's skipIdle, the frames until the game or the bot has something to do are jumped
  // over, never past `until` (virtual seconds).
  void step(Fingers& driver, double until = 0) {
    double before = driver.app().preciseTime();
    act(driver);
    if (driver.app().preciseTime() != before) return;
    driver.frameOrSkip(framesToWait(driver), until);
  }

  // Plays until the virtual clock reaches `until`.
  void playUntil(Fingers& driver, float until) {
    while (driver.time() < until && !driver.ended()) step(driver, until);
  }

  // Frames from now until the bot wants to look again though nothing in the game happened
  // (it always looks after a frame that did something): 1, after every frame, unless a bot
  // knows better; Fingers::kAnyFrames when only the game can give it something to do.
  virtual long framesToWait(Fingers& driver) {
    (void)driver;
    return 1;
  }

 protected:
  // Whether a finger going down on the object now would reach it (the engine's hit test).
  static bool tappable(Fingers& driver, const std::string& name) {
    GameObject* o = driver.find(name);
    return o != nullptr && driver.reaches(*o);
  }
  // The same for a button the bot keeps: it is looked for by name only when the kept one has
  // gone or sleeps, and asked for the hit test only when it is drawn and its collider is on.
  static bool tappable(Fingers& driver, Ref<GameObject>& kept, const std::string& name) {
    if (!kept || !kept->activeInHierarchy()) kept = Ref<GameObject>(driver.find(name));
    return kept && kept->visible() && kept->colliderOn() && driver.reaches(*kept);
  }

  // Frames until a turn's clock, counting a frame's time at each frame from `clock`, reaches
  // `at`: the same sum the game's clock makes, so the bot looks on the frame it would have.
  static long framesUntilClock(const Fingers& driver, float clock, float at) {
    const float dt = driver.frameTime();
    if (!(dt > 0)) return 1;
    long n = 0;
    while (clock < at && n < Fingers::kAnyFrames) {
      clock += dt;
      ++n;
    }
    return std::max(n, 1L);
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
