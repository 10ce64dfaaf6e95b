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

bool Contacts::sameOverlapsWhenScaled(GameObject& object, float least, float most) const {
  for (GameObject* child : object.children())
    if (child->colliderOn() || !child->children().empty()) return false;
  if (!object.colliderOn() || object.layout() || !app_.usable(object)) return true;
  if (!(least > 0 && most >= least && std::isfinite(most))) return false;
  const Vec3 c = object.position();
  const Vec3 s = object.worldScale();
  const bool trigger = object.collider()->trigger;
  const float hw = std::fabs(object.collider()->size.x * s.x) / 2, hh = std::fabs(object.collider()->size.y * s.y) / 2;
  // A box growing about a fixed middle only gains overlaps: the same set at both ends of the
  // range is the same set all through it.
  auto overlaps = [&](GameObject& o, float k) {
    Vec3 oc = o.position();
    Vec3 os = o.worldScale();
    float ow = std::fabs(o.collider()->size.x * os.x) / 2, oh = std::fabs(o.collider()->size.y * os.y) / 2;
    return c.x - hw * k < oc.x + ow && oc.x - ow < c.x + hw * k && c.y - hh * k < oc.y + oh && oc.y - oh < c.y + hh * k;
  };
  for (const auto& other : app_.objects_) {
    GameObject& o = *other;
    if (&o == &object || o.layout() || !o.colliderOn() || !app_.usable(o)) continue;
    if (!trigger && !o.collider()->trigger) continue;
    if (overlaps(o, least) != overlaps(o, most)) return false;
  }
  return true;
}

}  // namespace silabeo
