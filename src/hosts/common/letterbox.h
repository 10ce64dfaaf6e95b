// Places the game's picture in the window and maps window points into it.
// The picture is the largest rectangle between 4:3 and 16:9 that fits, drawn pixel for
// pixel, with bars beyond it.
#pragma once

#include <optional>

#include "engine/screen.h"
#include "engine/math.h"

namespace silabeo {

class Letterbox {
 public:
  static constexpr float kNarrowest = 4.0f / 3.0f;
  static constexpr float kWidest = 16.0f / 9.0f;

  Letterbox() : Letterbox(1280, 720) {}
  // outputWidth x outputHeight: the drawable area in device pixels.
  Letterbox(int outputWidth, int outputHeight);

  // The logical screen the engine lays out: the picture's size in device pixels.
  ScreenSize logical() const { return {w_, h_}; }
  // The picture inside the output, in device pixels.
  int x() const { return x_; }
  int y() const { return y_; }
  int width() const { return w_; }
  int height() const { return h_; }
  int outputWidth() const { return outW_; }
  int outputHeight() const { return outH_; }

  // A device pixel point in logical coordinates (top-left origin); none in the bars.
  std::optional<Vec2> inside(Vec2 device) const;
  // The same, pulled to the nearest edge of the picture when it lies in a bar.
  Vec2 clamped(Vec2 device) const;

 private:
  int outW_, outH_;
  int x_ = 0, y_ = 0, w_ = 1, h_ = 1;
};

}  // namespace silabeo
