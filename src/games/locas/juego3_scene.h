// Builds the scene "juego3" (locas) with its templates.
// A picture with its word missing the first or last syllable, four syllable cards to drag
// onto the word, the start and back buttons and the results board.
#pragma once

#include "engine/app.h"

namespace silabeo {

void buildJuego3Scene(App& app);

}  // namespace silabeo
