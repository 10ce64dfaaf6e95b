#include "app/boot.h"

#include "shell/scenes.h"

namespace silabeo {

void registerGame(App& app) { registerScenes(app); }

std::string firstScene(const std::string& asked) { return asked.empty() ? kFirstScene : asked; }

std::string bootGame(App& app, const std::string& scene) {
  registerGame(app);
  const std::string first = firstScene(scene);
  if (!app.hasScene(first)) {
    std::string why = "there is no scene named \"" + first + "\"; scenes:";
    for (const auto& n : app.sceneNames()) why += " " + n;
    return why;
  }
  app.loadScene(first);
  return "";
}

}  // namespace silabeo
