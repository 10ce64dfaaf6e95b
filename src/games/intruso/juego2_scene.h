// "juego2" ("intruso"): five pictures, four with one syllable count and one odd one out.
#pragma once

#include "engine/app.h"

namespace silabeo {

void buildJuego2Scene(App& app);

}  // namespace silabeo
