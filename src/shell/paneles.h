// Builds the shell screens' parts: panels and buttons.
// Panels are placed on the 1280x720 reference canvas.
#pragma once

#include <string>

#include "engine/app.h"

namespace silabeo::paneles {

// Anchors in the parent (or the screen): corners keep buttons in the corners at 4:3 too.
inline constexpr Vec2 kCentro{0.5f, 0.5f};
inline constexpr Vec2 kArribaIzquierda{0, 1};
inline constexpr Vec2 kArribaDerecha{1, 1};
inline constexpr Vec2 kAbajoIzquierda{0, 0};
inline constexpr Vec2 kAbajoDerecha{1, 0};

GameObject& panel(App& app, const std::string& name, const std::string& picture, Vec2 anchor, Vec2 position,
                  Vec2 size, int order, GameObject* parent = nullptr);
// A panel that takes taps.
GameObject& boton(App& app, const std::string& name, const std::string& picture, Vec2 anchor, Vec2 position,
                  Vec2 size, int order, GameObject* parent = nullptr);
// Makes a button leave the app only after a grown-up's hold; the hint shows meanwhile.
void conPuerta(GameObject& boton, GameObject* aviso);
// The grown-ups' hint, hidden until a finger is on a gated button.
GameObject& aviso(App& app, Vec2 anchor, Vec2 position);
// A panel covering its whole parent (or the screen).
GameObject& cubre(App& app, const std::string& name, const std::string& picture, int order,
                  GameObject* parent = nullptr);
// The dark see-through veil over the whole screen behind a question: a flat fill.
inline constexpr Color kColorVelo{0x1B / 255.0f, 0x2A / 255.0f, 0x4A / 255.0f, 0.45f};
GameObject& velo(App& app, const std::string& name, int order, GameObject* parent = nullptr);
// A flat rectangle of one colour (a chart's bar, a legend's square, a level meter).
GameObject& relleno(App& app, const std::string& name, Vec2 anchor, Vec2 position, Vec2 size, Color color, int order,
                    GameObject* parent = nullptr);

}  // namespace silabeo::paneles
