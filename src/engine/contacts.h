// Trigger contacts: on each fixed step, reports every pair of colliders that started to overlap.
#pragma once

#include <cstdint>
#include <unordered_set>
#include <vector>

namespace silabeo {

class App;
class GameObject;

class Contacts {
 public:
  explicit Contacts(App& app) : app_(app) {}
  void step();
  // Whether the object, its collider grown anywhere between `least` and `most` times its present
  // size about its middle, would overlap the same colliders a contact can be reported with as it
  // does now at `least`: then a tween that scales it within that range makes no contact begin.
  // Its children's colliders scale and move with it, and are looked at too.
  bool sameOverlapsWhenScaled(GameObject& object, float least, float most) const;
  std::size_t touching() const { return previous_.size(); }

 private:
  App& app_;
  std::unordered_set<std::uint64_t> previous_;
  std::unordered_set<std::uint64_t> current_;
  struct Box {
    float minX, maxX, minY, maxY;
    std::uint32_t id;
    bool trigger;
    std::size_t index;
  };
  std::vector<Box> boxes_;  // kept to avoid allocating every step
};

}  // namespace silabeo
