#include "shell/galeria_scene.h"

#include <algorithm>
#include <cmath>

#include "engine/text.h"
#include "shell/touchSonido.h"

namespace silabeo {

namespace {

struct Entrada {
  const char* picture;
  const char* word;
  const char* clip;  // empty when the picture has no spoken word
};

constexpr Entrada kEntradas[] = {
#include "galeria_contenido.inc"
};

}  // namespace

void buildGaleriaScene(App& app) {
  GameObject& cam = app.create("Main Camera");
  cam.setTag("MainCamera");
  cam.setLocalPosition({0, 0, -10});
  cam.addCamera().background = {0.97f, 0.95f, 0.89f, 1};

  // One screen for everything: a grid laid out on the reference canvas, so a 4:3
  // screen shows every cell too.
  const int count = static_cast<int>(std::size(kEntradas));
  const int columns = 14;
  const int rows = (count + columns - 1) / columns;
  const float cellW = 1260.0f / columns, cellH = 700.0f / static_cast<float>(rows);
  for (int i = 0; i < count; ++i) {
    const Entrada& e = kEntradas[i];
    float x = -630 + cellW * (static_cast<float>(i % columns) + 0.5f);
    float y = 350 - cellH * (static_cast<float>(i / columns) + 0.5f);
    GameObject& cell = app.create(e.picture);
    Layout& l = cell.addLayout();
    l.anchoredPosition = {x, y + 8};
    l.sizeDelta = {cellH * 0.62f, cellH * 0.62f};
    cell.addSprite(e.picture);
    cell.addCollider();
    cell.addGesture(GestureKind::Tap);
    if (e.clip[0] != '\0') {
      cell.addAudio().clip = app.audio().clip(e.clip);
      cell.addComponent<touchSonido>();
    }
    GameObject& name = app.create(std::string(e.picture) + " nombre", &cell);
    Layout& nl = name.addLayout();
    nl.anchorMin = nl.anchorMax = {0.5f, 0};
    nl.anchoredPosition = {0, -9};
    nl.sizeDelta = {cellW, 16};
    Label& label = name.addLabel(e.word);
    // Long names shrink to stay inside their cell.
    label.fontSize = std::min(13.0f, cellW * 1.7f / static_cast<float>(text::length(e.word)));
    label.color = {0.15f, 0.15f, 0.3f, 1};
  }
}

}  // namespace silabeo
