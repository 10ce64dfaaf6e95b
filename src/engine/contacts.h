// Trigger contacts: on each fixed step, reports every pair of colliders that started to overlap.
#pragma once

#include <cstdint>
#include <unordered_set>
#include <vector>

namespace silabeo {

class App;

class Contacts {
 public:
  explicit Contacts(App& app) : app_(app) {}
  void step();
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
