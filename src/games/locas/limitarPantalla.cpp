#include "games/locas/limitarPantalla.h"

#include <algorithm>

#include "engine/text.h"

namespace silabeo {

void limitarPantalla::update() {
  GameObject* objetoCamara = Camara.get();
  if (objetoCamara == nullptr || objetoCamara->camera() == nullptr) return;
  const Camera& cam = *objetoCamara->camera();
  Rect vista = cam.pixelRect();
  Vec3 p = cam.worldToScreen(gameObject().position());
  // A margin of 20 pixels on the right and at the bottom, none on the left and at the top;
  // the lower bound wins when both apply.
  float x = p.x < 0 ? 0.0f : std::min(p.x, vista.w - 20);
  float y = p.y < 20 ? 20.0f : std::min(p.y, vista.h);
  // Inside the limits the object stays exactly where it is, and nothing is written: a line
  // for every card on every frame would bury the game's own lines in the log.
  if (x == p.x && y == p.y) return;
  gameObject().setPosition(cam.screenToWorld({x, y, p.z}));
  app().log().info(text::formatFloat(x) + " " + text::formatFloat(y));
}

}  // namespace silabeo
