// "galeria": every picture of the game with its word; a tap speaks the word. The visual
// check of the content, and the first thing a newcomer can play.
#pragma once

#include "engine/app.h"

namespace silabeo {

void buildGaleriaScene(App& app);

}  // namespace silabeo
