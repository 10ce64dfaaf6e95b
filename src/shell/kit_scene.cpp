/*
 * Builds a camera, a target on the right and, at the lower left, one card that carries arrastrar.
 * Each collider repeats its sprite's size, so change the two together to keep the touch area equal
 * to the picture.
 */
#include "shell/kit_scene.h"

#include "engine/layers.h"
#include "games/locas/arrastrar.h"

namespace silabeo {

void buildKitScene(App& app) {
  GameObject& cam = app.create("Main Camera");
  cam.setTag("MainCamera");
  cam.setLocalPosition({0, 0, -10});
  cam.addCamera();

  GameObject& target = app.create("ok");
  target.setLocalPosition({4, 0, 0});
  target.addSprite("hueco", {3, 2});
  target.addCollider({3, 2}, true);

  GameObject& pieza = app.create("pieza");
  pieza.setTag("Numeros");
  pieza.setLocalPosition({-4, -2, 0});
  pieza.setOrder(layer::kCards);
  pieza.addSprite("tarjeta", {1.6f, 1.6f});
  pieza.addLabel("MA").fontSize = 0.8f;
  pieza.addCollider({1.6f, 1.6f});
  pieza.addGesture(GestureKind::Press);
  pieza.addGesture(GestureKind::Release);
  pieza.addGesture(GestureKind::Drag);
  auto& card = pieza.addComponent<arrastrar>();
  // The clip says the syllable on the label, so a new label needs a new clip.
  card.sonSila = {app.audio().clip("ma")};
}

}  // namespace silabeo
