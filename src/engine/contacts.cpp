#include "engine/contacts.h"

#include <algorithm>
#include <cmath>

#include "engine/app.h"

namespace silabeo {

void Contacts::step() {
  boxes_.clear();
  bool triggers = false;
  const auto& objs = app_.withParts_;
  for (std::size_t i = 0; i < objs.size(); ++i) {
    GameObject& o = *objs[i];
    if (o.layout() || !o.colliderOn() || !app_.usable(o)) continue;
    Vec3 c = o.position();
    Vec3 s = o.worldScale();
    float hw = std::fabs(o.collider()->size.x * s.x) / 2, hh = std::fabs(o.collider()->size.y * s.y) / 2;
    boxes_.push_back({c.x - hw, c.x + hw, c.y - hh, c.y + hh, o.id(), o.collider()->trigger, i});
    triggers = triggers || o.collider()->trigger;
  }
  if (!triggers) boxes_.clear();  // no pair can count
  // Sorted along x, a box meets the later boxes that start before it ends. Only pairs with a
  // trigger count, and a scene has few triggers: each is compared with the boxes after it
  // (those that start before it ends) and with the plain boxes before it (those that end after
  // it starts), so a pair is found once, in the order of the sort, whichever side is the trigger.
  std::sort(boxes_.begin(), boxes_.end(), [](const Box& a, const Box& b) { return a.minX < b.minX; });

  std::unordered_set<std::uint64_t>& current = current_;  // kept to avoid allocating every step
  current.clear();
  struct Arrival {
    Ref<GameObject> a, b;
  };
  std::vector<Arrival> arrivals;
  auto pair = [&](const Box& a, const Box& b) {
    if (!(a.minY < b.maxY && b.minY < a.maxY)) return;
    std::uint32_t lo = std::min(a.id, b.id), hi = std::max(a.id, b.id);
    std::uint64_t key = (static_cast<std::uint64_t>(lo) << 32) | hi;
    current.insert(key);
    if (previous_.count(key) == 0)
      arrivals.push_back({Ref<GameObject>(objs[a.index]), Ref<GameObject>(objs[b.index])});
  };
  for (std::size_t i = 0; i < boxes_.size(); ++i) {
    const Box& t = boxes_[i];
    if (!t.trigger) continue;
    for (std::size_t j = 0; j < i; ++j)
      if (!boxes_[j].trigger && t.minX < boxes_[j].maxX) pair(boxes_[j], t);
    for (std::size_t j = i + 1; j < boxes_.size() && boxes_[j].minX < t.maxX; ++j) pair(t, boxes_[j]);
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
  if (!(least > 0 && most >= least && std::isfinite(most))) return false;
  struct Rect {
    float minX, maxX, minY, maxY;
  };
  auto boxOf = [](GameObject& o) {
    Vec3 c = o.position();
    Vec3 s = o.worldScale();
    float hw = std::fabs(o.collider()->size.x * s.x) / 2, hh = std::fabs(o.collider()->size.y * s.y) / 2;
    return Rect{c.x - hw, c.x + hw, c.y - hh, c.y + hh};
  };
  auto meet = [](const Rect& a, const Rect& b) { return a.minX < b.maxX && b.minX < a.maxX && a.minY < b.maxY && b.minY < a.maxY; };
  // The object and everything under it scale together about its middle: boxes among them keep
  // their overlaps, and each box's edges move steadily with the factor, so every box the range
  // gives holds the common part of the two at its ends and lies within the hull of those two.
  std::vector<GameObject*> moving;
  std::vector<GameObject*> todo{&object};
  while (!todo.empty()) {
    GameObject* o = todo.back();
    todo.pop_back();
    if (!app_.usable(*o)) continue;
    if (o->colliderOn() && !o->layout()) moving.push_back(o);
    for (GameObject* child : o->children()) todo.push_back(child);
  }
  if (moving.empty()) return true;
  const Vec3 p = object.position();
  auto scaled = [&](const Rect& r, float k) {
    return Rect{p.x + (r.minX - p.x) * k, p.x + (r.maxX - p.x) * k, p.y + (r.minY - p.y) * k, p.y + (r.maxY - p.y) * k};
  };
  for (GameObject* m : moving) {
    const Rect now = boxOf(*m);
    const Rect a = scaled(now, least), b = scaled(now, most);
    const Rect hull{std::min(a.minX, b.minX), std::max(a.maxX, b.maxX), std::min(a.minY, b.minY), std::max(a.maxY, b.maxY)};
    const Rect common{std::max(a.minX, b.minX), std::min(a.maxX, b.maxX), std::max(a.minY, b.minY), std::min(a.maxY, b.maxY)};
    const bool trigger = m->collider()->trigger;
    for (GameObject* other : app_.withParts_) {
      GameObject& o = *other;
      if (o.layout() || !o.colliderOn() || !app_.usable(o)) continue;
      if (std::find(moving.begin(), moving.end(), &o) != moving.end()) continue;
      if (!trigger && !o.collider()->trigger) continue;
      const Rect r = boxOf(o);
      if (meet(r, hull) && !meet(r, common)) return false;
    }
  }
  return true;
}

}  // namespace silabeo
