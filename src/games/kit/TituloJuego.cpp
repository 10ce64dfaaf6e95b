#include "games/kit/TituloJuego.h"

namespace silabeo {

void TituloJuego::update() {
  bool espera = comenzar && comenzar->visible() && !(tablero && tablero->activeSelf());
  gameObject().setVisible(espera);
}

}  // namespace silabeo
