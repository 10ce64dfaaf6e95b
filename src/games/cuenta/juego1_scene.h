// Builds the scene "juego1" (cuenta) with its picture templates and reward effects.
// Picture, clapping hand, number display, four number buttons, start and back, results board.
#pragma once

#include "engine/app.h"

namespace silabeo {

void buildJuego1Scene(App& app);

}  // namespace silabeo
