// Builds "ninos", the grown-ups' screen of the children: add one, give the chosen one another
// animal, remove one after two questions. Opened from the grown-ups' corner.
#pragma once

#include "engine/app.h"

namespace silabeo {

void buildNinosScene(App& app);

}  // namespace silabeo
