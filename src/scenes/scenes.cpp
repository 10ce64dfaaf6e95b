/*
 * Ties each scene's name to the function that builds it.
 */
#include "scenes/scenes.h"

#include "scenes/galeria.h"
#include "scenes/juego1.h"
#include "scenes/juego2.h"
#include "scenes/juego3.h"
#include "scenes/juego4.h"
#include "scenes/kit.h"
#include "scenes/mapa.h"
#include "scenes/menu.h"
#include "scenes/padres.h"
#include "scenes/salida.h"
#include "scenes/sinInternet.h"
#include "scenes/voces.h"

namespace silabeo {

// Other code asks for scenes by these strings, as touchPadres does with loadScene("padres"), so a
// name changed here must change there too.
void registerScenes(App& app) {
  app.registerScene("kit", buildKitScene);
  app.registerScene("galeria", buildGaleriaScene);
  app.registerScene("menu", buildMenuScene);
  app.registerScene("padres", buildPadresScene);
  app.registerScene("voces", buildVocesScene);
  app.registerScene("mapa", buildMapaScene);
  app.registerScene("salida", buildSalidaScene);
  app.registerScene("sinInternet", buildSinInternetScene);
  app.registerScene("juego1", buildJuego1Scene);
  app.registerScene("juego2", buildJuego2Scene);
  app.registerScene("juego3", buildJuego3Scene);
  app.registerScene("juego4", buildJuego4Scene);
  // Game 4's templates are registered here with the scenes, apart from the call that registers its
  // builder.
  registerJuego4Templates(app);
}

}  // namespace silabeo
