// Base of every behaviour attached to a scene object: lifecycle hooks, delayed calls,
// timed sequences and gesture subscriptions that die with the component.
#pragma once

#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/gesture.h"
#include "engine/ref.h"
#include "engine/wait.h"

namespace silabeo {

class App;
class GameObject;

class Component : public Trackable {
 public:
  Component() = default;
  // A clone's component copies the public fields, never the engine's bookkeeping.
  Component(const Component& other) : Trackable(other) {}
  Component& operator=(const Component&) = delete;
  ~Component() override = default;

  GameObject& gameObject() const { return *owner_; }
  App& app() const;

  virtual void awake() {}
  virtual void onEnable() {}
  virtual void start() {}
  // The engine learns from these empty defaults, at their first call, that a component has
  // no per-frame work: it stops calling them, and the component never keeps a frame awake.
  virtual void update() { updates_ = false; }
  virtual void fixedUpdate() { fixedUpdates_ = false; }
  virtual void onDisable() {}
  virtual void onTriggerEnter(GameObject& other) { (void)other; }

  // When this component's update or fixedUpdate next changes what is seen or done, on the
  // run's clock: kEveryFrame while it moves something; kNever when it only answers what other
  // code changed (it has seen that by the frame after) or keeps a clock that is read later.
  // A still screen sleeps until the earliest of these (App::nextWake).
  static constexpr double kEveryFrame = -std::numeric_limits<double>::infinity();
  static constexpr double kNever = std::numeric_limits<double>::infinity();
  virtual double nextChange() const { return kEveryFrame; }
  // For nextChange: a moment a little before `at` on the run's clock, so that the frame that
  // reaches `at` is run even where the clock, read as a float, rounds across it.
  static double justBefore(double at);
  // For nextChange: the frame in which a clock counted down by a frame's time each update
  // goes below zero; every frame before it only counts. kEveryFrame when frames have no time.
  double whenCountedDown(float clock) const;
  // `frames` frames of dt went by in which nothing was due (App::idleFrames): a clock moves on
  // exactly as that many updates would have moved it. A component that only answers changes
  // made elsewhere needs nothing here.
  virtual void skipped(int frames, float dt) {
    (void)frames;
    (void)dt;
  }

  // Delayed calls, named so they can be cancelled.
  void invoke(const std::string& name, float delay, std::function<void()> fn);
  void invokeRepeating(const std::string& name, float delay, float interval, std::function<void()> fn);
  void cancelInvoke();
  void cancelInvoke(const std::string& name);
  bool isInvoking(const std::string& name) const;

  // Timed sequences: the first step runs at once, each step returns the wait before the next.
  void startSequence(const std::string& name, std::vector<Step> steps);
  void stopSequence(const std::string& name);
  void stopAllSequences();
  bool isRunning(const std::string& sequence) const;

  // Subscribes a handler to every gesture of one kind on the own object (once each).
  void subscribeGestures(GestureKind kind, const std::string& name, Gesture::Handler handler);
  void unsubscribeGestures(GestureKind kind, const std::string& name);

  virtual std::unique_ptr<Component> cloneComponent() const = 0;

 private:
  friend class GameObject;
  friend class App;
  GameObject* owner_ = nullptr;  // the object that owns this component
  bool awoken_ = false;
  bool started_ = false;
  bool dead_ = false;
  bool updates_ = true;       // false once the empty update() has been called
  bool fixedUpdates_ = true;  // the same for fixedUpdate()
};

// Gives a component class its clone operation (a copy of its fields).
template <class Derived>
class ComponentOf : public Component {
 public:
  std::unique_ptr<Component> cloneComponent() const override {
    return std::make_unique<Derived>(static_cast<const Derived&>(*this));
  }
};

}  // namespace silabeo
