// Builds the scene "juego4" (pasoApaso) and the picture templates its presentation loads.
// Three views side by side: the family picker, the presentation of a family and the
// complete-the-word exercise, each seen through its own camera.
#pragma once

#include "engine/app.h"

namespace silabeo {

void buildJuego4Scene(App& app);
// The 30 pictured words of the presentation, as templates loaded by name.
void registerJuego4Templates(App& app);

}  // namespace silabeo
