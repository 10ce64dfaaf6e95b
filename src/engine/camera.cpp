/*
 * Converts between world units and screen pixels, with the owner's position at the middle of the
 * viewport and one scale for both axes.
 */
#include "engine/camera.h"

#include "engine/app.h"
#include "engine/game_object.h"

namespace silabeo {

Rect Camera::pixelRect() const {
  ScreenSize s = owner_->app().screen();
  auto w = static_cast<float>(s.width), h = static_cast<float>(s.height);
  return {viewport.x * w, viewport.y * h, viewport.w * w, viewport.h * h};
}

float Camera::pixelsPerUnit() const {
  Rect r = pixelRect();
  // With size 5 and a viewport 600 pixels high, 600 / 10 gives 60.
  return size > 0 ? r.h / (2 * size) : 0;
}

Vec3 Camera::worldToScreen(Vec3 world) const {
  Rect r = pixelRect();
  Vec3 c = owner_->position();
  float ppu = pixelsPerUnit();
  return {r.x + r.w / 2 + (world.x - c.x) * ppu, r.y + r.h / 2 + (world.y - c.y) * ppu, world.z - c.z};
}

Vec3 Camera::screenToWorld(Vec3 screen) const {
  Rect r = pixelRect();
  Vec3 c = owner_->position();
  float ppu = pixelsPerUnit();
  // There is no scale to divide by, so every screen point maps to the owner's position.
  if (ppu <= 0) return c;
  return {c.x + (screen.x - r.x - r.w / 2) / ppu, c.y + (screen.y - r.y - r.h / 2) / ppu, c.z + screen.z};
}

}  // namespace silabeo
