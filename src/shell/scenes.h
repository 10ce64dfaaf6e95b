// Registers every scene and packed template of the game with a run.
#pragma once

#include "engine/app.h"

namespace silabeo {

void registerScenes(App& app);

// The scene a run opens on.
inline constexpr const char* kFirstScene = "menu";

}  // namespace silabeo
