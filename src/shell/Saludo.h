// The menu's greeting: said once per run, when the app opens on the menu, unless the
// rating question for the grown-up is showing; coming back from a game the menu is quiet.
#pragma once

#include "engine/app.h"
#include "engine/class_field.h"

namespace silabeo {

class Saludo : public ComponentOf<Saludo> {
 public:
  AudioClip hola;
  float retraso = 0.6f;  // the tiles are in place first
  Ref<GameObject> pregunta;  // the rating prompt's panel

  static inline ClassField<bool> dicho{false};

  void start() override;
};

}  // namespace silabeo
