// Text typed on a physical keyboard and the few keys that edit it, for the one component that
// takes the keyboard while it holds it: hosts hand over what was typed, the frame's input step
// hands it on. Nobody holding it, typing does nothing (and hosts need not listen).
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "engine/ref.h"

namespace silabeo {

class Component;

class Keyboard {
 public:
  enum class Key { Backspace, Enter, Escape };
  using Typed = std::function<void(const std::string& text)>;
  using Pressed = std::function<void(Key key)>;

  // The component holds the keyboard until it lets go, dies or its object is inactive; the
  // latest taker holds it. The handlers are called only while it holds it.
  void take(Component& owner, Typed typed, Pressed pressed);
  void letGo(const Component& owner);
  // Whether a component holds the keyboard now: a host turns the platform's text input (an
  // input method, a screen keyboard) on only then.
  bool wanted() const;

  // From the host: UTF-8 text as the platform composed it (accents and all), and keys. Kept
  // for the next frame; dropped when nobody holds the keyboard, and beyond a bound.
  void typed(const std::string& text);
  void pressed(Key key);
  bool busy() const { return !queue_.empty(); }
  // At the frame's input step.
  void process();

  static constexpr std::size_t kMostQueued = 64;
  static constexpr std::size_t kLongestText = 256;  // bytes of one piece of text

 private:
  struct Event {
    bool isKey;
    Key key;
    std::string text;
  };
  void queue(Event e);
  Ref<Component> owner_;
  Typed typed_;
  Pressed pressed_;
  std::vector<Event> queue_;
};

}  // namespace silabeo
