// A gallery cell, or the page behind the cells: a tap says its word through the gallery, a
// sideways swipe that starts on it turns the page.
#pragma once

#include <map>

#include "engine/app.h"
#include "shell/Galeria.h"

namespace silabeo {

class CeldaGaleria : public ComponentOf<CeldaGaleria> {
 public:
  Ref<Galeria> galeria;
  AudioClip palabra;  // none on the page behind the cells
  AudioClip silabas;

  void onEnable() override;
  void onDisable() override;

 private:
  std::map<int, Vec2> inicio_;  // where each finger went down
};

}  // namespace silabeo
