#include "scenes/scenes.h"

#include "scenes/kit.h"

namespace silabeo {

void registerScenes(App& app) { app.registerScene("kit", buildKitScene); }

}  // namespace silabeo
