#include "engine/component.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/app.h"

namespace silabeo {

App& Component::app() const { return owner_->app(); }

double Component::justBefore(double at) {
  // Four steps of a float at that size, and never less than a microsecond.
  const float f = static_cast<float>(at);
  const double ulp = static_cast<double>(std::nextafter(f, std::numeric_limits<float>::infinity()) - f);
  return at - std::max(4 * ulp, 1e-6);
}

double Component::whenCountedDown(float clock) const {
  const float dt = app().deltaTime();
  if (!(dt > 0) || !std::isfinite(clock)) return kEveryFrame;
  long frames = 0;
  // The same float sums the updates make; a clock far above zero is not counted to the end.
  while (clock >= 0.0f && frames < 1000000) {
    clock -= dt;
    ++frames;
  }
  // The frame that ends about `frames` frames from now; those before it end well before. (A
  // clock far from zero gets a look at the millionth frame instead.)
  return app().preciseTime() + (static_cast<double>(frames) - 0.5) * static_cast<double>(dt);
}

void Component::invoke(const std::string& name, float delay, std::function<void()> fn) {
  App& a = app();
  a.scheduler().invoke(*this, name, a.preciseTime() + delay, 0, false, std::move(fn));
}

void Component::invokeRepeating(const std::string& name, float delay, float interval, std::function<void()> fn) {
  App& a = app();
  a.scheduler().invoke(*this, name, a.preciseTime() + delay, interval, true, std::move(fn));
}

void Component::cancelInvoke() { app().scheduler().cancel(*this); }
void Component::cancelInvoke(const std::string& name) { app().scheduler().cancel(*this, name); }
bool Component::isInvoking(const std::string& name) const { return app().scheduler().isInvoking(*this, name); }

void Component::startSequence(const std::string& name, std::vector<Step> steps) {
  App& a = app();
  a.scheduler().startSequence(*this, name, std::move(steps), a.preciseTime());
}

void Component::stopSequence(const std::string& name) { app().scheduler().stopSequence(*this, name); }
void Component::stopAllSequences() { app().scheduler().stopSequences(*this); }
bool Component::isRunning(const std::string& sequence) const { return app().scheduler().isRunning(*this, sequence); }

void Component::subscribeGestures(GestureKind kind, const std::string& name, Gesture::Handler handler) {
  for (Gesture* g : gameObject().gestures(kind)) g->subscribe(*this, name, handler);
}

void Component::unsubscribeGestures(GestureKind kind, const std::string& name) {
  for (Gesture* g : gameObject().gestures(kind)) g->unsubscribe(*this, name);
}

}  // namespace silabeo
