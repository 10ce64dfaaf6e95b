/*
 * Sets the bar's width from the shared salida::timer: 1 of 4 seconds gives 225 of 900 units.
 */
#include "shell/cuentaAtras.h"

#include <algorithm>

#include "shell/salida.h"

namespace silabeo {

void cuentaAtras::update() {
  Layout* l = gameObject().layout();
  if (l == nullptr || total <= 0) return;
  float queda = std::clamp(salida::timer.get() / total, 0.0f, 1.0f);
  l->sizeDelta.x = ancho * queda;
}

}  // namespace silabeo
