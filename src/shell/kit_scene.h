// "kit": a small scene for trying the engine by hand: one syllable card and a target.
#pragma once

#include "engine/app.h"

namespace silabeo {

void buildKitScene(App& app);

}  // namespace silabeo
