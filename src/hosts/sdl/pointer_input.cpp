#include "hosts/sdl/pointer_input.h"

#include <algorithm>

#include "engine/app.h"

namespace silabeo {

namespace {

Vec2 deviceOfWindowPoint(float x, float y, const PointerInput::Space& s) {
  return {x * static_cast<float>(s.box.outputWidth()) / static_cast<float>(std::max(s.windowWidth, 1)),
          y * static_cast<float>(s.box.outputHeight()) / static_cast<float>(std::max(s.windowHeight, 1))};
}

}  // namespace

bool PointerInput::handle(const SDL_Event& e, const Space& space, App& app) {
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION:
      mouse(e, space, app);
      return true;
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION:
      touch(e, space, app);
      return true;
    default:
      return false;
  }
}

void PointerInput::mouse(const SDL_Event& e, const Space& space, App& app) {
  if (e.type == SDL_MOUSEMOTION) {
    if (e.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) return;
    mouseLast_ =
        space.box.clamped(deviceOfWindowPoint(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y), space));
    app.pointerMove(kMouse, mouseLast_.x, mouseLast_.y);
    return;
  }
  const SDL_MouseButtonEvent& b = e.button;
  if (b.which == SDL_TOUCH_MOUSEID || b.button != SDL_BUTTON_LEFT) return;
  Vec2 device = deviceOfWindowPoint(static_cast<float>(b.x), static_cast<float>(b.y), space);
  if (e.type == SDL_MOUSEBUTTONDOWN) {
    if (mouseDown_) return;
    // A press on a bar is on nothing; only a held pointer is followed beyond the picture.
    auto p = space.box.inside(device);
    if (!p) return;
    mouseDown_ = true;
    mouseLast_ = *p;
    app.pointerDown(kMouse, p->x, p->y);
  } else if (mouseDown_) {
    mouseDown_ = false;
    mouseLast_ = space.box.clamped(device);
    app.pointerUp(kMouse, mouseLast_.x, mouseLast_.y);
  }
}

PointerInput::Finger* PointerInput::findFinger(SDL_TouchID touch, SDL_FingerID finger) {
  auto it = std::find_if(fingers_.begin(), fingers_.end(),
                         [&](const Finger& f) { return f.touch == touch && f.finger == finger; });
  return it != fingers_.end() ? &*it : nullptr;
}

int PointerInput::freeId() const {
  // The lowest free id: a finger whose "up" was lost is ended by the next one that reuses it.
  for (int id = 1; id <= kMostFingers; ++id)
    if (std::none_of(fingers_.begin(), fingers_.end(), [id](const Finger& f) { return f.id == id; })) return id;
  return 0;
}

void PointerInput::touch(const SDL_Event& e, const Space& space, App& app) {
  const SDL_TouchFingerEvent& t = e.tfinger;
  SDL_TouchDeviceType type = SDL_GetTouchDeviceType(t.touchId);
  // A touchpad already moves the mouse; only a screen's fingers are pointers.
  if (type == SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE || type == SDL_TOUCH_DEVICE_INDIRECT_RELATIVE) return;
  Vec2 device{t.x * static_cast<float>(space.box.outputWidth()), t.y * static_cast<float>(space.box.outputHeight())};
  Finger* f = findFinger(t.touchId, t.fingerId);

  if (e.type == SDL_FINGERDOWN) {
    auto p = space.box.inside(device);
    if (f != nullptr) {
      // Down twice: the first "up" never came. The same id going down again ends that
      // touch quietly in the engine; a second down on a bar just ends it.
      if (p) {
        f->last = *p;
        app.pointerDown(f->id, p->x, p->y);
      } else {
        int stale = f->id;
        app.pointerCancel(stale);
        std::erase_if(fingers_, [stale](const Finger& g) { return g.id == stale; });
      }
      return;
    }
    // A touch on a bar is on nothing; only a held finger is followed beyond the picture.
    if (!p) return;
    int id = freeId();
    if (id == 0) {
      if (!toldTooMany_)
        log_.info("PointerInput: more than " + std::to_string(kMostFingers) + " fingers; the others are ignored");
      toldTooMany_ = true;
      return;
    }
    fingers_.push_back({t.touchId, t.fingerId, id, *p});
    app.pointerDown(id, p->x, p->y);
    return;
  }
  if (f == nullptr) return;
  f->last = space.box.clamped(device);
  if (e.type == SDL_FINGERMOTION) {
    app.pointerMove(f->id, f->last.x, f->last.y);
    return;
  }
  int id = f->id;
  Vec2 at = f->last;
  std::erase_if(fingers_, [id](const Finger& g) { return g.id == id; });
  app.pointerUp(id, at.x, at.y);
}

void PointerInput::releaseAll(App& app) {
  if (mouseDown_) app.pointerCancel(kMouse);
  mouseDown_ = false;
  for (const Finger& f : fingers_) app.pointerCancel(f.id);
  fingers_.clear();
}

}  // namespace silabeo
