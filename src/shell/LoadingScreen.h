// Covers the screen with a picture while a scene loads, one of three per frame.
// Exactly one overlay lives in a run; it survives loads.
#pragma once

#include <string>
#include <vector>

#include "engine/app.h"
#include "engine/class_field.h"

namespace silabeo {

class LoadingScreen : public ComponentOf<LoadingScreen> {
 public:
  std::vector<std::string> texture;  // at least three pictures; 0 is shown from creation on
  static inline ClassField<Ref<LoadingScreen>> instance{Ref<LoadingScreen>()};
  Sprite mySprite;
  int contar = 1;  // the next loading frame's picture; 3 restarts the count at 0

  static void show();
  static void hide();

  void awake() override;
  void update() override;
  // It turns its pictures while a load runs (the engine keeps frames coming then) and hides after.
  double nextChange() const override { return kNever; }

 private:
  static bool InstanceExists();
  // The whole picture, pivot at the centre, 100 pixels per unit; the panel stretches it.
  void ponImagen(int indice);
};

}  // namespace silabeo
