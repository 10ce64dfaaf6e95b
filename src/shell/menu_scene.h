// Builds "menu", the start screen.
// Four big game tiles, the exit, rate and privacy buttons, the greeting, the loading
// overlay, the rating prompt and the ad manager.
#pragma once

#include "engine/app.h"

namespace silabeo {

void buildMenuScene(App& app);

}  // namespace silabeo
