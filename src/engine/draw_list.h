// What one frame shows: a flat list of pictures, flat fills, texts and particles in drawing order.
#pragma once

#include <string>
#include <vector>

#include "engine/math.h"

namespace silabeo {

// Fill: a rectangle of its colour alone (a veil, a chart's bar): no picture is made for it.
enum class DrawKind { Sprite, Text, Fill };

// Positions are screen pixels, origin at the top-left corner, y downwards (as windows count).
struct DrawItem {
  DrawKind kind = DrawKind::Sprite;
  std::string picture;  // sprite: picture name
  std::string text;     // text: UTF-8
  Rect rect;            // sprite, fill: destination; text: box centred on the label's position
  float fontPixels = 0;
  Color color;  // already clamped to 0..1
  friend bool operator==(const DrawItem&, const DrawItem&) = default;
};

struct DrawList {
  int width = 0, height = 0;  // the screen the list was built for
  Color clear{0.93f, 0.96f, 1.0f, 1.0f};
  std::vector<DrawItem> items;
  friend bool operator==(const DrawList&, const DrawList&) = default;
};

}  // namespace silabeo
