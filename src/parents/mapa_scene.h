// Builds "mapa", the grown-ups' view of what the child playing knows: the syllable map, the
// words due for review and the weeks' progress. Opened from the grown-ups' corner.
#pragma once

#include "engine/app.h"

namespace silabeo {

void buildMapaScene(App& app);

}  // namespace silabeo
