// Plain parts a scene object may carry: collider, text label, sprite and layout rectangle.
#pragma once

#include <string>

#include "engine/math.h"

namespace silabeo {

// A box centred on the object, in world units before the object's scale.
struct Collider {
  bool enabled = true;
  Vec2 size{1, 1};
  bool trigger = false;
};

struct Label {
  std::string text;
  Color color{0.1f, 0.1f, 0.2f, 1};
  float fontSize = 0.6f;  // world units tall (canvas units on a screen-space panel)
};

struct Sprite {
  std::string picture;
  Vec2 size{1, 1};  // world units (a screen-space panel fills its layout rectangle instead)
  Color color{1, 1, 1, 1};
  // A flat rectangle of `color` in place of a picture: a veil over the whole screen would
  // otherwise be a screen-sized picture kept in memory.
  bool flat = false;
};

// A screen-space panel's place on a 1280x720 reference canvas scaled to fit the screen.
struct Layout {
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchoredPosition;
  Vec2 sizeDelta{100, 100};
};

}  // namespace silabeo
