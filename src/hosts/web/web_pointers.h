// The page's pointers (touch, pen and mouse, from pointer events) as the engine's fingers.
// As on the desktop: a finger going down on a bar is on nothing, a held one is followed
// beyond the picture (pulled to its edge), and the system taking one away cancels it.
#pragma once

#include <vector>

#include "hosts/common/letterbox.h"
#include "engine/math.h"

namespace silabeo {

class App;
class Log;

class WebPointers {
 public:
  enum class Kind { Down = 0, Move = 1, Up = 2, Cancel = 3 };
  static constexpr int kMostFingers = 10;

  // pointer: the browser's pointerId; at: device pixels of the canvas.
  void handle(Kind kind, int pointer, Vec2 at, const Letterbox& box, App& app);
  // Every finger let go without a tap (the page was hidden).
  void cancelAll(App& app);
  int held() const { return static_cast<int>(fingers_.size()); }

 private:
  struct Finger {
    int pointer;
    int id;  // the engine's: the lowest free from 1
  };
  Finger* find(int pointer);
  int freeId() const;
  void drop(int id);

  std::vector<Finger> fingers_;
  bool toldTooMany_ = false;
};

}  // namespace silabeo
