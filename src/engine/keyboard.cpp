#include "engine/keyboard.h"

#include "engine/component.h"
#include "engine/game_object.h"

namespace silabeo {

void Keyboard::take(Component& owner, Typed typed, Pressed pressed) {
  owner_ = &owner;
  typed_ = std::move(typed);
  pressed_ = std::move(pressed);
}

void Keyboard::letGo(const Component& owner) {
  if (owner_.get() != &owner) return;
  owner_.reset();
  typed_ = nullptr;
  pressed_ = nullptr;
  queue_.clear();
}

bool Keyboard::wanted() const {
  Component* c = owner_.get();
  return c != nullptr && c->gameObject().activeInHierarchy() && !c->gameObject().destroyed();
}

void Keyboard::typed(const std::string& text) {
  if (text.empty()) return;
  queue({false, Key::Enter, text.size() <= kLongestText ? text : text.substr(0, kLongestText)});
}

void Keyboard::pressed(Key key) { queue({true, key, {}}); }

void Keyboard::queue(Event e) {
  if (!wanted() || queue_.size() >= kMostQueued) return;
  queue_.push_back(std::move(e));
}

void Keyboard::process() {
  std::vector<Event> events;
  events.swap(queue_);
  for (const Event& e : events) {
    // A handler may close what holds the keyboard: what comes after it is nobody's.
    if (!wanted()) return;
    // Copies: a handler may hand the keyboard to another component.
    if (e.isKey) {
      if (Pressed p = pressed_) p(e.key);
    } else if (Typed t = typed_) {
      t(e.text);
    }
  }
}

}  // namespace silabeo
