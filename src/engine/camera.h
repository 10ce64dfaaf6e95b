// An orthographic camera: what part of the world a viewport of the screen shows.
#pragma once

#include "engine/math.h"

namespace silabeo {

class GameObject;

class Camera {
 public:
  float size = 5;             // half of the visible height, in world units
  Rect viewport{0, 0, 1, 1};  // fractions of the screen, from the bottom-left corner
  bool on = true;
  int depth = 0;  // cameras draw in rising depth
  Color background{0.93f, 0.96f, 1.0f, 1.0f};

  // Pixels from the bottom-left corner of the screen.
  Rect pixelRect() const;
  // Screen x, y in pixels from the bottom-left corner; z is the depth in front of the camera.
  Vec3 worldToScreen(Vec3 world) const;
  Vec3 screenToWorld(Vec3 screen) const;
  float pixelsPerUnit() const;

  GameObject& gameObject() const { return *owner_; }

 private:
  friend class GameObject;
  GameObject* owner_ = nullptr;  // the object that carries this part
};

}  // namespace silabeo
