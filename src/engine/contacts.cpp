#include "engine/contacts.h"

#include <algorithm>
#include <cmath>

#include "engine/app.h"

namespace silabeo {

void Contacts::step() {
  boxes_.clear();
  const auto& objs = app_.objects_;
  for (std::size_t i = 0; i < objs.size(); ++i) {
    GameObject& o = *objs[i];
    if (o.layout() || !o.colliderOn() || !app_.usable(o)) continue;
    Vec3 c = o.position();
    Vec3 s = o.worldScale();
    float hw = std::fabs(o.collider()->size.x * s.x) / 2, hh = std::fabs(o.collider()->size.y * s.y) / 2;
    boxes_.push_back({c.x - hw, c.x + hw, c.y - hh, c.y + hh, o.id(), o.collider()->trigger, i});
  }
  // Sweep along x: only boxes whose x ranges meet are compared.
  std::sort(boxes_.begin(), boxes_.end(), [](const Box& a, const Box& b) { return a.minX < b.minX; });

  std::unordered_set<std::uint64_t>& current = current_;  // kept to avoid allocating every step
  current.clear();
  struct Arrival {
    Ref<GameObject> a, b;
  };
  std::vector<Arrival> arrivals;
  for (std::size_t i = 0; i < boxes_.size(); ++i) {
    const Box& a = boxes_[i];
    for (std::size_t j = i + 1; j < boxes_.size() && boxes_[j].minX < a.maxX; ++j) {
      const Box& b = boxes_[j];
      if (!a.trigger && !b.trigger) continue;
      if (!(a.minY < b.maxY && b.minY < a.maxY)) continue;
      std::uint32_t lo = std::min(a.id, b.id), hi = std::max(a.id, b.id);
      std::uint64_t key = (static_cast<std::uint64_t>(lo) << 32) | hi;
      current.insert(key);
      if (previous_.count(key) == 0)
        arrivals.push_back({Ref<GameObject>(objs[a.index].get()), Ref<GameObject>(objs[b.index].get())});
    }
  }
  previous_.swap(current);

  // Handlers may switch colliders, clone or destroy: that changes the next step, not this list.
  std::sort(arrivals.begin(), arrivals.end(), [](const Arrival& x, const Arrival& y) {
    return x.a->id() != y.a->id() ? x.a->id() < y.a->id() : x.b->id() < y.b->id();
  });
  for (auto& arr : arrivals) {
    for (int side = 0; side < 2; ++side) {
      GameObject* self = side == 0 ? arr.a.get() : arr.b.get();
      GameObject* other = side == 0 ? arr.b.get() : arr.a.get();
      if (self == nullptr || other == nullptr || !self->activeInHierarchy()) continue;
      std::vector<Ref<Component>> comps;
      for (const auto& c : self->components()) comps.emplace_back(c.get());
      for (auto& c : comps) {
        if (!c || !arr.a || !arr.b) break;
        c->onTriggerEnter(*other);
      }
    }
  }
}

}  // namespace silabeo
