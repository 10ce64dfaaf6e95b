/*
 * Scenes are registered before the requested name is checked, because the check reads the app's
 * own list; a refusal comes back as text and no scene is loaded.
 */
#include "app/boot.h"

#include "shell/scenes.h"

namespace silabeo {

void registerGame(App& app) { registerScenes(app); }

std::string firstScene(const std::string& asked) { return asked.empty() ? kFirstScene : asked; }

std::string sceneRefused(const std::string& scene, const std::vector<std::string>& names) {
  for (const auto& n : names)
    if (n == scene) return "";
  // With scenes a and b, asking for c ends the message in "scenes: a b".
  std::string why = "there is no scene named \"" + scene + "\"; scenes:";
  for (const auto& n : names) why += " " + n;
  return why;
}

std::string bootGame(App& app, const std::string& scene) {
  registerGame(app);
  const std::string first = firstScene(scene);
  if (std::string why = sceneRefused(first, app.sceneNames()); !why.empty()) return why;
  app.loadScene(first);
  return "";
}

}  // namespace silabeo
