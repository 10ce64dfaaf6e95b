// The fingers a player has on a running game, as a child's: they go down, move and lift at
// screen points, and the engine's hit test decides what they touch. A host that runs the game
// for a player (the headless driver) provides them; the games' bots play through them alone.
#pragma once

#include <optional>
#include <string>

#include "engine/app.h"

namespace silabeo {

class Fingers {
 public:
  static constexpr int kFinger = 1;  // the finger of taps and drags by name

  virtual ~Fingers() = default;

  virtual App& app() = 0;
  // Runs one frame of the game.
  virtual void frame() = 0;
  // Runs the next frame that has work, and may first jump over the idle frames before it (as
  // App::idleFrames), but over no more than `most` frames in all and not past the frame that
  // ends at or after `until` (seconds of the game's clock). At least one frame is run.
  virtual void frameOrSkip(long most, double until) {
    (void)most;
    (void)until;
    frame();
  }
  // No bound a run can reach, and still a 32-bit long (the web build).
  static constexpr long kAnyFrames = 1L << 30;
  // Whether the run is over (the game quit).
  virtual bool ended() const = 0;
  // Seconds of one frame, and of the game's clock now.
  virtual float frameTime() const = 0;
  virtual float time() const = 0;

  // An active object by name; null when none.
  virtual GameObject* find(const std::string& name) = 0;
  // Where a finger would go down to touch the object (top-left origin), if it is on the screen.
  virtual std::optional<Vec2> fingerPoint(GameObject& object) const = 0;
  // Whether a finger going down where the object is seen now would reach it.
  virtual bool reaches(GameObject& object) const = 0;

  // A finger down and up on the object of that name; what received it, if anything did.
  virtual std::optional<std::string> tap(const std::string& name) = 0;
  // Goes down where the object is seen, glides to `to` and lifts, then runs frames until a
  // fixed step has judged the drop; returns what the finger held (null when nothing).
  virtual GameObject* carry(GameObject& what, Vec2 to, int finger = kFinger) = 0;
  // Raw fingers at screen points (top-left origin); they take effect on the next frame.
  virtual void downAt(int finger, float x, float y) = 0;
  virtual void moveAt(int finger, float x, float y) = 0;
  virtual void upAt(int finger, float x, float y) = 0;

  // A line of the run's transcript ("bot tap comenzar"), when it keeps one.
  virtual void note(const std::string& kind, const std::string& detail) = 0;
};

}  // namespace silabeo
