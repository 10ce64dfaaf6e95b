// Builds "menu", the start screen.
// Four big game tiles, the exit, rate and privacy buttons, the greeting, the loading
// overlay, the rating prompt and the ad manager.
#pragma once

#include <string>
#include <vector>

#include "engine/app.h"

namespace silabeo {

void buildMenuScene(App& app);

// The loading overlay's pictures, in the order it steps through them. A host that shows its
// own picture while the first scene arrives (the web page) shows these.
const std::vector<std::string>& loadingPictures();

}  // namespace silabeo
