#include "shell/LoadingScreen.h"

namespace silabeo {

bool LoadingScreen::InstanceExists() {
  LoadingScreen* live = instance.get().get();
  return live != nullptr && !live->gameObject().destroyed();
}

void LoadingScreen::show() {
  if (InstanceExists()) instance.get()->gameObject().setVisible(true);
}

void LoadingScreen::hide() {
  if (InstanceExists()) instance.get()->gameObject().setVisible(false);
}

void LoadingScreen::awake() {
  // A scene that carries an overlay is loaded again: the live one stays, this copy goes.
  if (InstanceExists()) {
    app().destroy(gameObject());
    hide();
    return;
  }
  instance = Ref<LoadingScreen>(this);
  GameObject& self = gameObject();
  self.addSprite("");
  self.setVisible(false);
  if (texture.size() < 3) app().log().error("LoadingScreen: needs three pictures, has " + std::to_string(texture.size()));
  ponImagen(0);
  self.setLocalPosition({0.5f, 0.5f, 1});
  app().keepAcrossLoads(self);
}

void LoadingScreen::update() {
  if (!app().isLoading()) {
    hide();
    return;
  }
  if (contar <= 2) {
    ponImagen(contar);
    ++contar;
  } else {
    contar = 0;
  }
}

void LoadingScreen::ponImagen(int indice) {
  auto i = static_cast<std::size_t>(indice);
  if (i >= texture.size()) return;  // logged at creation; the overlay keeps its last picture
  Sprite* image = gameObject().sprite();
  mySprite = Sprite{texture[i], image->size, image->color};
  *image = mySprite;
}

}  // namespace silabeo
