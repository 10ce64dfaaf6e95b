/*
 * Listens for taps only while enabled; action is read at each tap, so it can change.
 */
#include "engine/tap_action.h"

namespace silabeo {

void TapAction::onEnable() {
  subscribeGestures(GestureKind::Tap, "action", [this](const Gesture&, const GestureEvent&) {
    if (action) action();
  });
}

void TapAction::onDisable() { unsubscribeGestures(GestureKind::Tap, "action"); }

}  // namespace silabeo
