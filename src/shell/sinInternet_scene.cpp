/*
 * Lays out a picture and two buttons, and has the loudspeaker button's own audio source speak the
 * message on opening.
 */
#include "shell/sinInternet_scene.h"

#include "engine/layers.h"
#include "games/kit/escena.h"
#include "shell/paneles.h"
#include "games/kit/Voz.h"
#include "shell/touchMenu.h"
#include "shell/touchSonido.h"

namespace silabeo {

using namespace paneles;

void buildSinInternetScene(App& app) {
  Voz::instala(app);
  escena::camara(app, "fondo_menu");
  panel(app, "sin_internet", "sin_internet", kCentro, {0, 40}, {420, 410}, layer::kCard);

  GameObject& sonido = boton(app, "sonido", "boton_sonido", kCentro, {-120, -260}, {150, 150}, layer::kCard);
  sonido.addAudio().clip = app.audio().clip("sin_internet");
  sonido.addComponent<touchSonido>();
  // The clip has to be set before this call, which plays whatever the source holds.
  sonido.audio()->playDelayed(0.2f);  // said as the screen opens: the child need not read

  // The capital M matters: touchMenu compares the object's name, and "menu" would match none of
  // its cases.
  boton(app, "Menu", "boton_menu", kCentro, {120, -260}, {150, 150}, layer::kCard).addComponent<touchMenu>();
}

}  // namespace silabeo
