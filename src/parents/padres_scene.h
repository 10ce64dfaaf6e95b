// Builds "padres", the grown-ups' corner behind the menu's lock: a game's charts of the
// last two weeks, the words to hear again, the days played, export and clear.
#pragma once

#include "engine/app.h"

namespace silabeo {

void buildPadresScene(App& app);

}  // namespace silabeo
