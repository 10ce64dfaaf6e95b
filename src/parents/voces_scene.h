// Builds "voces", where a parent records the game's clips in their own voice: the list of
// clips page by page, and for the chosen one the hold-to-record button and its choices.
#pragma once

#include "engine/app.h"

namespace silabeo {

void buildVocesScene(App& app);

}  // namespace silabeo
