#include "engine/gesture.h"

#include <algorithm>

#include "engine/component.h"

namespace silabeo {

void Gesture::subscribe(Component& owner, const std::string& name, Handler handler) {
  for (const auto& e : entries_)
    if (e.owner.get() == &owner && e.name == name) return;
  entries_.push_back(Entry{Ref<Component>(&owner), name, std::move(handler)});
}

void Gesture::unsubscribe(const Component& owner, const std::string& name) {
  entries_.erase(std::remove_if(entries_.begin(), entries_.end(),
                                [&](const Entry& e) { return !e.owner || (e.owner.get() == &owner && e.name == name); }),
                 entries_.end());
}

std::size_t Gesture::subscribers() const {
  return static_cast<std::size_t>(
      std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return static_cast<bool>(e.owner); }));
}

void Gesture::fire(const GestureEvent& event) const {
  std::vector<Entry> snapshot = entries_;
  const Gesture sender(*this);  // this part may move if a handler changes its object
  for (const auto& e : snapshot) {
    // A handler may destroy its own object, or another subscriber.
    if (e.owner) e.handler(sender, event);
  }
}

}  // namespace silabeo
