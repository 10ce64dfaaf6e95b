#include "shell/CeldaGaleria.h"

#include <cmath>

namespace silabeo {

namespace {
// A swipe is a sideways stroke of a tenth of the screen's width or more.
constexpr float kBarrido = 0.1f;
}  // namespace

void CeldaGaleria::onEnable() {
  subscribeGestures(GestureKind::Press, "celdaPress",
                    [this](const Gesture&, const GestureEvent& e) { inicio_[e.pointer] = e.screen; });
  subscribeGestures(GestureKind::Release, "celdaRelease", [this](const Gesture&, const GestureEvent& e) {
    auto it = inicio_.find(e.pointer);
    if (it == inicio_.end()) return;
    Vec2 d = e.screen - it->second;
    inicio_.erase(it);
    float ancho = static_cast<float>(app().screen().width);
    if (!galeria || std::fabs(d.x) < kBarrido * ancho || std::fabs(d.x) <= std::fabs(d.y)) return;
    galeria->pasa(d.x < 0 ? 1 : -1);  // a stroke to the left brings the next page
  });
  subscribeGestures(GestureKind::Tap, "celdaTap", [this](const Gesture&, const GestureEvent&) {
    if (galeria && palabra.valid()) galeria->di(palabra, silabas);
  });
}

void CeldaGaleria::onDisable() {
  unsubscribeGestures(GestureKind::Press, "celdaPress");
  unsubscribeGestures(GestureKind::Release, "celdaRelease");
  unsubscribeGestures(GestureKind::Tap, "celdaTap");
  inicio_.clear();
}

}  // namespace silabeo
