// A game's title on its start screen: seen while the start button waits and no results
// board is up, so the parent sees which game this is before the child starts.
#pragma once

#include "engine/app.h"

namespace silabeo {

class TituloJuego : public ComponentOf<TituloJuego> {
 public:
  Ref<GameObject> comenzar;
  Ref<GameObject> tablero;

  void update() override;
  // It follows the start button and the board, which change only when something happens.
  double nextChange() const override { return kNever; }
};

}  // namespace silabeo
