#include "shell/salida.h"

#include "shell/AdultGate.h"

namespace silabeo {

namespace {
// Four seconds of float frame times drift by a few ten-thousandths of a second; without this
// margin the app could close on the frame at exactly four seconds. No screen draws frames
// this short, so "more than four seconds" stays exact at every frame rate.
constexpr float kMargen = 0.0005f;
}  // namespace

void salida::update() {
  // A grown-up holding a link needs three seconds: the clock waits for the finger.
  if (AdultGate::anyHeld()) return;
  timer.get() -= app().deltaTime();
  if (timer.get() < -kMargen) app().quit();
}

}  // namespace silabeo
