// Sprite-frame animation: named states, entered by firing a trigger of the same name.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace silabeo {

class GameObject;

struct AnimationState {
  std::vector<std::string> frames;  // picture names shown in turn
  float frameTime = 0.25f;
  bool loop = true;
};

class Animator {
 public:
  std::map<std::string, AnimationState> states;
  std::string initial;

  // Moves to the state named like the trigger; firing the current state's trigger
  // again leaves its animation running (a game may fire it on every frame).
  void setTrigger(const std::string& trigger);
  const std::string& state() const { return current_; }

  // Advances the animation and puts the current frame on the object's sprite.
  void advance(float dt);
  // The same as `frames` calls of advance(dt), the clock summed frame by frame; it stops
  // counting once the animation stands still, where more time changes nothing seen.
  void skip(int frames, float dt);
  // Whether advancing would show another frame: a state of several frames that loops or has
  // not reached its last one.
  bool moving() const;

 private:
  friend class GameObject;
  GameObject* owner_ = nullptr;
  std::string current_;
  float elapsed_ = 0;
};

}  // namespace silabeo
