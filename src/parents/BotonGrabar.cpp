#include "parents/BotonGrabar.h"

#include "parents/PanelVoces.h"

namespace silabeo {

void BotonGrabar::onEnable() {
  subscribeGestures(GestureKind::Press, "pressedHandler", [this](const Gesture&, const GestureEvent&) {
    if (auto* p = app().findComponent<PanelVoces>("PanelVoces")) p->empiezaGrabar();
  });
  // A finger the system takes away ends the recording as a lifted one does.
  subscribeGestures(GestureKind::Release, "releasedHandler", [this](const Gesture&, const GestureEvent&) {
    if (auto* p = app().findComponent<PanelVoces>("PanelVoces")) p->terminaGrabar();
  });
}

void BotonGrabar::onDisable() {
  unsubscribeGestures(GestureKind::Press, "pressedHandler");
  unsubscribeGestures(GestureKind::Release, "releasedHandler");
}

}  // namespace silabeo
