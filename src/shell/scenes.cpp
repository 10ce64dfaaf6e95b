/*
 * Ties each scene's name to the function that builds it, so that a scene can be loaded by name
 * alone. The builders live with their own screens and games; this is where they meet the app.
 */
#include "shell/scenes.h"

#include "shell/galeria_scene.h"
#include "games/cuenta/juego1_scene.h"
#include "games/intruso/juego2_scene.h"
#include "games/locas/juego3_scene.h"
#include "games/pasoapaso/juego4_scene.h"
#include "shell/kit_scene.h"
#include "parents/mapa_scene.h"
#include "shell/menu_scene.h"
#include "parents/padres_scene.h"
#include "shell/salida_scene.h"
#include "shell/sinInternet_scene.h"
#include "parents/voces_scene.h"
#include "parents/ninos_scene.h"

namespace silabeo {

void registerScenes(App& app) {
  // The names must match the strings given to loadScene and kFirstScene letter for letter:
  // touchMenu asks for "juego1" to "juego4", "menu" and "salida".
  app.registerScene("kit", buildKitScene);
  app.registerScene("galeria", buildGaleriaScene);
  app.registerScene("menu", buildMenuScene);
  app.registerScene("padres", buildPadresScene);
  app.registerScene("voces", buildVocesScene);
  app.registerScene("mapa", buildMapaScene);
  app.registerScene("ninos", buildNinosScene);
  app.registerScene("salida", buildSalidaScene);
  app.registerScene("sinInternet", buildSinInternetScene);
  app.registerScene("juego1", buildJuego1Scene);
  app.registerScene("juego2", buildJuego2Scene);
  app.registerScene("juego3", buildJuego3Scene);
  app.registerScene("juego4", buildJuego4Scene);
  registerJuego4Templates(app);
}

}  // namespace silabeo
