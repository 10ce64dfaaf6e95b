// A gesture part of a scene object (tap, press, release or drag) and its handlers.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/math.h"
#include "engine/ref.h"

namespace silabeo {

class Component;

enum class GestureKind { Tap, Press, Release, Drag };

struct GestureEvent {
  int pointer = 0;
  Vec2 screen;  // pixels from the bottom-left corner
};

class Gesture {
 public:
  using Handler = std::function<void(const Gesture& sender, const GestureEvent& event)>;

  explicit Gesture(GestureKind kind) : kind_(kind) {}
  // A copy (a clone's gesture) starts with no handlers: components wire themselves.
  Gesture(const Gesture& other) : kind_(other.kind_) {}
  Gesture& operator=(const Gesture& other) {
    kind_ = other.kind_;
    entries_.clear();
    return *this;
  }

  GestureKind kind() const { return kind_; }

  // Subscribing the same (owner, name) twice is a no-op.
  void subscribe(Component& owner, const std::string& name, Handler handler);
  void unsubscribe(const Component& owner, const std::string& name);
  std::size_t subscribers() const;

  // Handlers added or removed while firing take effect on the next gesture.
  void fire(const GestureEvent& event) const;

 private:
  struct Entry {
    Ref<Component> owner;
    std::string name;
    Handler handler;
  };
  GestureKind kind_;
  std::vector<Entry> entries_;
};

}  // namespace silabeo
