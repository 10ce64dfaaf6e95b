// Builds "salida", the goodbye screen.
// It says goodbye, shows links to the publisher's other apps and pages for the grown-ups,
// and closes the app after four seconds.
#pragma once

#include "engine/app.h"

namespace silabeo {

void buildSalidaScene(App& app);

}  // namespace silabeo
