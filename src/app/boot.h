// How every program starts the game, whatever its host: the one place that hands a new run
// the game's scenes and templates and asks for its first scene. Each host makes the run its
// own way (a window, a virtual clock, a page) and calls this, so no host names the game.
#pragma once

#include <string>
#include <vector>

#include "engine/app.h"

namespace silabeo {

// Registers the game's content with `app` and asks for `scene` (empty: the menu, where a
// child starts). Empty when the scene will open; otherwise why not, naming the scenes there are.
std::string bootGame(App& app, const std::string& scene = "");

// The game's content alone, for a host that opens the first scene itself (the desktop, which
// checks its assets in between) and for a census of what the scenes name.
void registerGame(App& app);

// Why `scene` cannot open when it is not among `names` (the scenes there are); empty when it can.
std::string sceneRefused(const std::string& scene, const std::vector<std::string>& names);

// The scene a run opens on: the one asked for, or the menu.
std::string firstScene(const std::string& asked = "");

}  // namespace silabeo
