#include "engine/component.h"

#include "engine/app.h"

namespace silabeo {

App& Component::app() const { return owner_->app(); }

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
