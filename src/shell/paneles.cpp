/*
 * Each helper here makes one named object, gives it a layout and a drawing order, and returns it
 * so the caller can add components. Two helpers do the placing: panel sets an object of a given
 * size at an anchor, and cubre stretches one over its parent. The others build on these, adding
 * touch, text or a flat colour, while conPuerta works on a button that already exists.
 */
#include "shell/paneles.h"

#include "engine/layers.h"
#include "shell/AdultGate.h"

namespace silabeo::paneles {

GameObject& panel(App& app, const std::string& name, const std::string& picture, Vec2 anchor, Vec2 position,
                  Vec2 size, int order, GameObject* parent) {
  GameObject& o = app.create(name, parent);
  Layout& l = o.addLayout();
  // With both anchors on one point, sizeDelta is the panel's own size; cubre sets them to opposite
  // corners, so there a zero sizeDelta means exactly the parent's size.
  l.anchorMin = l.anchorMax = anchor;
  l.anchoredPosition = position;
  l.sizeDelta = size;
  o.setOrder(order);
  if (!picture.empty()) o.addSprite(picture);
  return o;
}

GameObject& boton(App& app, const std::string& name, const std::string& picture, Vec2 anchor, Vec2 position,
                  Vec2 size, int order, GameObject* parent) {
  GameObject& o = panel(app, name, picture, anchor, position, size, order, parent);
  o.addCollider();
  o.addGesture(GestureKind::Tap);
  return o;
}

void conPuerta(GameObject& boton, GameObject* aviso) {
  // These join the Tap that boton has already added, since a hold is timed between finger down and
  // finger up.
  boton.addGesture(GestureKind::Press);
  boton.addGesture(GestureKind::Release);
  boton.addComponent<AdultGate>().aviso = Ref<GameObject>(aviso);
}

GameObject& aviso(App& app, Vec2 anchor, Vec2 position) {
  GameObject& o = panel(app, "aviso", "etiqueta", anchor, position, {600, 100}, layer::kText);
  Label& l = o.addLabel("Para adultos: mantén pulsado 3 segundos");
  l.fontSize = 27;
  l.color = {0.11f, 0.16f, 0.29f, 1};
  o.setVisible(false);
  return o;
}

GameObject& cubre(App& app, const std::string& name, const std::string& picture, int order, GameObject* parent) {
  GameObject& o = app.create(name, parent);
  Layout& l = o.addLayout();
  l.anchorMin = {0, 0};
  l.anchorMax = {1, 1};
  l.sizeDelta = {0, 0};
  o.setOrder(order);
  if (!picture.empty()) o.addSprite(picture);
  return o;
}

GameObject& velo(App& app, const std::string& name, int order, GameObject* parent) {
  // The empty picture keeps cubre from adding a sprite, so the fill is what shows.
  GameObject& o = cubre(app, name, "", order, parent);
  o.addFill(kColorVelo);
  return o;
}

GameObject& relleno(App& app, const std::string& name, Vec2 anchor, Vec2 position, Vec2 size, Color color, int order,
                    GameObject* parent) {
  GameObject& o = panel(app, name, "", anchor, position, size, order, parent);
  o.addFill(color);
  return o;
}

}  // namespace silabeo::paneles
