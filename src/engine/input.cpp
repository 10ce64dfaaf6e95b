#include "engine/input.h"

#include <algorithm>
#include <cmath>

#include "engine/app.h"

namespace silabeo {

void Input::process() {
  std::vector<Event> events;
  events.swap(queue_);
  for (const Event& e : events) {
    switch (e.kind) {
      case Kind::Down: down(e); break;
      case Kind::Move: move(e); break;
      case Kind::Up: up(e); break;
      case Kind::Cancel: up(e, true); break;
    }
  }
}

GameObject* Input::hit(Vec2 p, Camera** through) const {
  // Screen-space panels lie above the world.
  GameObject* best = nullptr;
  std::size_t bestIndex = 0;
  const auto& objs = app_.withParts_;  // a finger is only ever taken by a collider
  for (std::size_t i = 0; i < objs.size(); ++i) {
    GameObject& o = *objs[i];
    if (!o.layout() || !o.colliderOn() || !app_.usable(o)) continue;
    if (!app_.layoutRect(o).contains(p)) continue;
    if (best == nullptr || o.order() > best->order() || (o.order() == best->order() && i > bestIndex)) {
      best = &o;
      bestIndex = i;
    }
  }
  if (best != nullptr) {
    if (through) *through = nullptr;
    return best;
  }
  auto cams = app_.cameras();
  std::sort(cams.begin(), cams.end(), [](Camera* a, Camera* b) { return a->depth > b->depth; });
  for (Camera* cam : cams) {
    if (!cam->pixelRect().contains(p)) continue;
    Vec3 w = cam->screenToWorld({p.x, p.y, 0});
    for (std::size_t i = 0; i < objs.size(); ++i) {
      GameObject& o = *objs[i];
      if (o.layout() || !o.colliderOn() || !app_.usable(o)) continue;
      Vec3 c = o.position();
      Vec3 s = o.worldScale();
      float hw = std::fabs(o.collider()->size.x * s.x) / 2, hh = std::fabs(o.collider()->size.y * s.y) / 2;
      if (w.x < c.x - hw || w.x > c.x + hw || w.y < c.y - hh || w.y > c.y + hh) continue;
      if (best == nullptr || o.order() > best->order() || (o.order() == best->order() && i > bestIndex)) {
        best = &o;
        bestIndex = i;
      }
    }
    if (best != nullptr) {
      if (through) *through = cam;
      return best;
    }
  }
  return nullptr;
}

bool Input::holds(const GameObject& object) const {
  for (const auto& [id, h] : held_)
    if (h.object.get() == &object) return true;
  return false;
}

void Input::down(const Event& e) {
  if (auto it = held_.find(e.id); it != held_.end()) {
    // A finger that goes down twice lost its "up" somewhere: the first touch ends as if the
    // system had taken it away, where it was last seen, with a release but no tap, so what
    // it held is let go properly (a syllable card gets its collider back).
    up({Kind::Cancel, e.id, it->second.last}, true);
  }
  Camera* cam = nullptr;
  GameObject* o = hit(e.screen, &cam);
  if (o == nullptr) return;
  for (const auto& [id, h] : held_)
    if (h.object.get() == o) return;  // one finger per object; a second one is ignored
  Held h;
  h.object = Ref<GameObject>(o);
  if (cam != nullptr) h.cameraRef = Ref<GameObject>(&cam->gameObject());
  h.down = e.screen;
  h.last = e.screen;
  if (cam != nullptr) {
    Vec3 w = cam->screenToWorld({e.screen.x, e.screen.y, 0});
    Vec3 p = o->position();
    h.offset = {p.x - w.x, p.y - w.y};
  } else {
    h.offset = e.screen;
  }
  held_[e.id] = h;
  GestureEvent ev{e.id, e.screen};
  for (Gesture* g : o->gestures(GestureKind::Press)) {
    if (!h.object) break;
    g->fire(ev);
  }
}

void Input::dragTo(Held& h, Vec2 screen) {
  GameObject* o = h.object.get();
  if (o == nullptr || !o->hasGesture(GestureKind::Drag)) return;
  if (o->layout()) {
    float k = app_.canvasScale();
    if (k <= 0) return;
    Layout& l = *o->layout();
    // For a panel the offset keeps the last finger point.
    l.anchoredPosition = l.anchoredPosition + (screen - h.offset) * (1 / k);
    h.offset = screen;
    return;
  }
  GameObject* camObj = h.cameraRef.get();
  if (camObj == nullptr || camObj->camera() == nullptr) return;
  Vec3 w = camObj->camera()->screenToWorld({screen.x, screen.y, 0});
  Vec3 p = o->position();
  o->setPosition({w.x + h.offset.x, w.y + h.offset.y, p.z});
}

void Input::move(const Event& e) {
  auto it = held_.find(e.id);
  if (it == held_.end()) return;
  Held& h = it->second;
  h.last = e.screen;
  float slop = kTapSlop * static_cast<float>(app_.screen().height);
  if (std::hypot(e.screen.x - h.down.x, e.screen.y - h.down.y) >= slop) h.moved = true;
  dragTo(h, e.screen);
}

void Input::up(const Event& e, bool cancelled) {
  auto it = held_.find(e.id);
  if (it == held_.end()) return;
  if (!cancelled) move(e);
  Held h = it->second;
  held_.erase(e.id);
  GameObject* o = h.object.get();
  if (o == nullptr || !o->activeInHierarchy()) return;
  GestureEvent ev{e.id, e.screen};
  // The release reaches the object even if its collider went off while it was held.
  for (Gesture* g : o->gestures(GestureKind::Release)) {
    if (!h.object) return;
    g->fire(ev);
  }
  if (cancelled || h.moved || !h.object || !h.object->activeInHierarchy()) return;
  for (Gesture* g : h.object->gestures(GestureKind::Tap)) {
    if (!h.object) return;
    g->fire(ev);
  }
}

}  // namespace silabeo
