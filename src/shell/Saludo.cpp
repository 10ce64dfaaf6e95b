/*
 * Plays a delayed greeting once, and counts it as said even when the open question suppresses it.
 */
#include "shell/Saludo.h"

namespace silabeo {

void Saludo::start() {
  if (dicho) return;
  dicho = true;
  if (pregunta && pregunta->activeInHierarchy()) return;
  invoke("saluda", retraso, [this] { app().audio().playClipAtPoint(hola); });
}

}  // namespace silabeo
