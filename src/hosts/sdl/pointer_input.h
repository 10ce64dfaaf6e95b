// Turns SDL's mouse and touch events into the engine's pointers.
// Logical pixels, top-left origin: the left button is pointer 0, fingers take the lowest
// free id from 1. The mouse events SDL makes up from a touch are dropped, so a touch
// counts once.
#pragma once

#include <SDL2/SDL.h>

#include <vector>

#include "hosts/common/letterbox.h"
#include "engine/log.h"

namespace silabeo {

class App;

class PointerInput {
 public:
  static constexpr int kMouse = 0;
  static constexpr int kMostFingers = 10;

  explicit PointerInput(Log& log) : log_(log) {}

  // The window in points, as mouse events count, and the picture inside its pixels.
  struct Space {
    int windowWidth = 1;
    int windowHeight = 1;
    Letterbox box;
  };
  // False when the event is not about a pointer.
  bool handle(const SDL_Event& event, const Space& space, App& app);
  // Lets go of everything held, where it was last seen (the window lost the focus).
  void releaseAll(App& app);
  int held() const { return static_cast<int>(fingers_.size()) + (mouseDown_ ? 1 : 0); }

 private:
  struct Finger {
    SDL_TouchID touch;
    SDL_FingerID finger;
    int id;
    Vec2 last;
  };
  Finger* findFinger(SDL_TouchID touch, SDL_FingerID finger);
  int freeId() const;
  void mouse(const SDL_Event& e, const Space& space, App& app);
  void touch(const SDL_Event& e, const Space& space, App& app);

  Log& log_;
  bool mouseDown_ = false;
  Vec2 mouseLast_;
  std::vector<Finger> fingers_;
  bool toldTooMany_ = false;
};

}  // namespace silabeo
