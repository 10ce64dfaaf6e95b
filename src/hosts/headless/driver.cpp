/*
 * Runs an App on a HeadlessHost, each frame adding a fixed 1/fps to virtual time. A frame pumps
 * the host first, so that answers and due sounds arrive before the app's step, and calls the
 * observer last. Gestures by name are turned into screen points, sent as pointer events and
 * followed by frames that let the app see them. Fingers that stay down are remembered in held_
 * until release, and failures to find a name, a camera or a finger are told through error_.
 */
#include "hosts/headless/driver.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "engine/camera.h"
#include "engine/text.h"

namespace silabeo {

Driver::Driver(Content content) : Driver(std::move(content), Options{}) {}

// The screen and the stored settings are put in the host before the App is built on its services.
// Content comes last, because it registers itself on a finished app.
Driver::Driver(Content content, Options options) : options_(options) {
  host.screen = options.screen;
  host.storedSettings = options.settings;
  app_ = std::make_unique<App>(host.services(), options.seed);
  // Nobody watches these frames; a shot draws them as they would be.
  app_->setWatched(false);
  // The host reads its time from the app, so its transcript stamps and sound delays are in virtual
  // seconds.
  host.setClock([this] { return app_ ? app_->time() : 0.0f; });
  if (content) content(*app_);
}

Driver::~Driver() {
  // The clock reaches into app_, so it is taken away before the app goes. The app is then
  // destroyed while the host whose services it was given still exists.
  host.setClock({});
  app_.reset();
}

void Driver::start(const std::string& scene) {
  app_->loadScene(scene);
  frame();
}

void Driver::frame() {
  host.pump();
  app_->frame(frameTime());
  if (afterFrame) afterFrame();
}

// From time 0 at 60 frames a second, 0.5 seconds takes 30 frames. Without the microsecond taken
// off the target, a sum that fell a hair short of 0.5 would cost a 31st.
void Driver::advance(float seconds) {
  // Whole frames, as a device would run them; a small tolerance keeps float sums honest.
  double target = app_->preciseTime() + seconds - 1e-6;
  while (app_->preciseTime() < target && !ended()) frameOrSkip(kAnyFrames, target);
}

void Driver::frameOrSkip(long most, double until) {
  if (skipIdle && most > 1) {
    const float dt = frameTime();
    // The jump ends at the app's next work or at the caller's limit, whichever is sooner. With
    // frames of 0.1 seconds from time 0 and a wake at 0.35, the frames ending at 0.1, 0.2 and 0.3
    // are idle and the one ending at 0.4 is run.
    const double wake = std::min(app_->nextWake(), until);
    // Frame k (from 1) starts where frame k-1 ended; it is idle when the host has nothing for
    // it and it ends before the app's next work is due. The clock adds each frame's time in
    // turn, and the sum is reckoned the same way here.
    double start = app_->preciseTime();
    long idle = 0;
    // One frame of `most` is kept for the real frame below, so a limit of 10 allows 9 idle ones.
    // The host is asked about the frame's start because its pump runs before the app's clock
    // moves.
    while (idle + 1 < most && !host.wantsFrameAt(static_cast<float>(start))) {
      double end = start + dt;
      if (end >= wake) break;
      start = end;
      ++idle;
    }
    // Clocks are counted frame by frame (Component::skipped), so a long jump is taken in
    // pieces of an int's size.
    while (idle > 0) {
      int piece = static_cast<int>(std::min<long>(idle, 1 << 30));
      app_->idleFrames(piece, dt);
      idle -= piece;
    }
  }
  frame();
}

std::optional<Vec2> Driver::pointOf(const std::string& name) {
  error_.clear();
  GameObject* o = app_->find(name);
  if (o == nullptr) {
    error_ = "no active object named \"" + name + "\"";
    return std::nullopt;
  }
  auto p = fingerPoint(*o);
  if (!p) error_ = "\"" + name + "\" is not on the screen";
  return p;
}

std::optional<Vec2> Driver::fingerPoint(GameObject& object) const {
  auto p = app_->screenPointOf(object);
  if (!p) return std::nullopt;
  // The app measures y from the bottom and fingers from the top: on a screen 720 high, a point at
  // 700 becomes 20.
  return Vec2{p->x, static_cast<float>(app_->screen().height) - p->y};
}

bool Driver::reaches(GameObject& object) const {
  if (!object.visible() || !object.colliderOn()) return false;
  auto p = fingerPoint(object);
  return p && app_->hitTest(p->x, p->y) == &object;
}

GameObject* Driver::down(Vec2 at, int finger) {
  // The hit is found before the frame runs, since the app's answer to the press may move or hide
  // what was there.
  GameObject* hit = app_->hitTest(at.x, at.y);
  app_->pointerDown(finger, at.x, at.y);
  frame();
  return hit;
}

void Driver::up(Vec2 at, int finger) {
  app_->pointerUp(finger, at.x, at.y);
  frame();
}

// The count starts at 1 because the finger is already at `from`. A glide from x 0 to 60 visits 10,
// 20 and so on, and its sixth step lands on `to` itself.
void Driver::glide(int finger, Vec2 from, Vec2 to) {
  const int steps = 6;
  for (int i = 1; i <= steps; ++i) {
    float t = static_cast<float>(i) / steps;
    app_->pointerMove(finger, from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t);
    frame();
  }
}

GameObject* Driver::carry(GameObject& what, Vec2 to, int finger) {
  auto from = fingerPoint(what);
  if (!from) return nullptr;
  GameObject* held = down(*from, finger);
  glide(finger, *from, to);
  // Read before the lift, so a fixed step in the lift's own frame or in the one after it already
  // ends the wait.
  double before = app_->fixedTime();
  up(to, finger);
  // The lift is seen by the input step of its frame; contacts come in a later fixed step.
  frame();
  while (app_->fixedTime() == before) frame();
  return held;
}

GameObject& Driver::get(const std::string& name) {
  GameObject* o = app_->find(name);
  if (o == nullptr) throw std::runtime_error("no active object named \"" + name + "\"");
  return *o;
}

// Null becomes an empty optional, which keeps hitting nothing apart from hitting an object whose
// name is empty.
static std::optional<std::string> nameOf(GameObject* o) {
  if (o == nullptr) return std::nullopt;
  return o->name();
}

std::optional<std::string> Driver::tapAt(float x, float y, int finger) {
  error_.clear();
  auto who = nameOf(down({x, y}, finger));
  up({x, y}, finger);
  return who;
}

bool Driver::type(const std::string& text) {
  // Asked before the frame, which may change what takes typing. The text is passed on and the
  // frame is run in either case.
  error_ = app_->keyboard().wanted() ? "" : "nothing on the screen takes typing";
  app_->keyboard().typed(text);
  frame();
  return error_.empty();
}

bool Driver::pressKey(Keyboard::Key key) {
  error_ = app_->keyboard().wanted() ? "" : "nothing on the screen takes typing";
  app_->keyboard().pressed(key);
  frame();
  return error_.empty();
}

std::optional<std::string> Driver::tap(const std::string& name) {
  auto p = pointOf(name);
  if (!p) return std::nullopt;
  auto who = tapAt(p->x, p->y, kFinger);
  return who;
}

std::optional<std::string> Driver::pressAt(Vec2 at, int finger) {
  // A finger has one entry in held_, so an earlier press is lifted first. That runs a frame, which
  // is why the hit test for the new press comes after it.
  if (held_.count(finger) != 0) release(finger);
  error_.clear();
  auto who = nameOf(app_->hitTest(at.x, at.y));
  app_->pointerDown(finger, at.x, at.y);
  // The name is stored rather than the object, so release can still report it if the object is
  // gone by then.
  held_[finger] = {at, who};
  frame();
  return who;
}

std::map<int, Driver::Held>::iterator Driver::heldFinger(int finger) {
  auto it = held_.find(finger);
  if (it == held_.end())
    error_ = finger == kFinger ? "no finger is down" : "finger " + std::to_string(finger) + " is not down";
  return it;
}

// The answer is what the finger first went down on, not what lies under `to`. The stored point
// moves along, so the next glide or the release starts from there.
std::optional<std::string> Driver::glideHeld(Vec2 to, int finger) {
  auto it = heldFinger(finger);
  if (it == held_.end()) return std::nullopt;
  glide(finger, it->second.at, to);
  it->second.at = to;
  return it->second.name;
}

std::optional<Vec2> Driver::screenOfWorld(Vec2 world) {
  error_.clear();
  Camera* cam = app_->mainCamera();
  if (cam == nullptr) {
    error_ = "the scene has no main camera";
    return std::nullopt;
  }
  Vec3 p = cam->worldToScreen({world.x, world.y, 0});
  return Vec2{p.x, static_cast<float>(app_->screen().height) - p.y};
}

std::optional<std::string> Driver::press(const std::string& name, int finger) {
  auto p = pointOf(name);
  if (!p) return std::nullopt;
  return pressAt(*p, finger);
}

std::optional<std::string> Driver::pressAtWorld(Vec2 world, int finger) {
  auto p = screenOfWorld(world);
  if (!p) return std::nullopt;
  return pressAt(*p, finger);
}

std::optional<std::string> Driver::moveTo(const std::string& name, int finger) {
  auto p = pointOf(name);
  if (!p) return std::nullopt;
  return glideHeld(*p, finger);
}

std::optional<std::string> Driver::moveToWorld(Vec2 world, int finger) {
  auto p = screenOfWorld(world);
  if (!p) return std::nullopt;
  return glideHeld(*p, finger);
}

// The finger lifts where it was last left. Its name is copied out before the erase, which ends the
// entry.
std::optional<std::string> Driver::release(int finger) {
  error_.clear();
  auto it = heldFinger(finger);
  if (it == held_.end()) return std::nullopt;
  app_->pointerUp(finger, it->second.at.x, it->second.at.y);
  auto who = it->second.name;
  held_.erase(it);
  frame();
  return who;
}

std::optional<std::string> Driver::drag(const std::string& name, const std::string& onto) {
  // The target is looked up before the press, so a missing one leaves no finger down and the scene
  // untouched.
  if (!pointOf(onto)) return std::nullopt;
  auto who = press(name);
  // press answers empty both for a name it can't find and for a press that landed on nothing, so
  // its answer alone doesn't say whether a finger is down.
  if (held_.count(kFinger) == 0) return who;
  if (!moveTo(onto)) {
    // release clears error_, so the reason moveTo failed is kept aside and put back.
    std::string e = error_;
    release();
    error_ = e;
    return std::nullopt;
  }
  release();
  return who;
}

// Trims trailing zeros: 1.500 gives 1.5, 2.000 gives 2, and -0.0001 is rounded to -0.000 and ends
// as 0. `decimals` must be at least 1, because the point is what stops the trimming; with 0, 100
// would come out as 1.
static std::string num(float v, int decimals = 3) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.*f", decimals, static_cast<double>(v));
  std::string s(buf);
  while (s.back() == '0') s.pop_back();
  if (s.back() == '.') s.pop_back();
  if (s == "-0") s = "0";
  return s;
}

// To the hundredth of a unit, under a pixel: an animation that settles a fraction of a pixel
// off its mark reads as in place.
static std::string corners(Vec2 centre, Vec2 size) {
  // A mirrored object has a negative size; taking it as positive keeps left below right. Centre
  // 10,5 with size -4,2 gives 8,4,12,6.
  float hw = std::fabs(size.x) / 2, hh = std::fabs(size.y) / 2;
  return num(centre.x - hw, 2) + "," + num(centre.y - hh, 2) + "," + num(centre.x + hw, 2) + "," +
         num(centre.y + hh, 2);
}

std::vector<std::string> Driver::dump(const std::string& name) const {
  std::vector<std::string> out;
  Camera* cam = app_->mainCamera();
  for (GameObject* o : app_->objects()) {
    if (o->isTemplate() || (!name.empty() && o->name() != name)) continue;
    Vec3 p = o->position();
    std::string drawn = "-", box = "-";
    if (o->layout()) {
      // Panels are placed in pixels; they are shown in the world units the rest is in.
      if (cam != nullptr) {
        Rect r = app_->layoutRect(*o);
        // Two opposite corners are taken to the world and the middle and size worked out from
        // them. With no main camera this is not possible, and drawn and box stay "-".
        Vec3 a = cam->screenToWorld({r.x, r.y, 0}), b = cam->screenToWorld({r.x + r.w, r.y + r.h, 0});
        Vec2 centre{(a.x + b.x) / 2, (a.y + b.y) / 2}, size{b.x - a.x, b.y - a.y};
        p = {centre.x, centre.y, p.z};
        if (o->sprite()) drawn = corners(centre, size);
        if (o->collider()) box = corners(centre, size);
      }
    } else {
      Vec3 s = o->worldScale();
      if (Sprite* sp = o->sprite()) drawn = corners({p.x, p.y}, {sp->size.x * s.x, sp->size.y * s.y});
      if (Collider* c = o->collider()) box = corners({p.x, p.y}, {c->size.x * s.x, c->size.y * s.y});
    }
    out.push_back("dump " + o->name() + " tag=" + o->tag() + " active=" + (o->activeInHierarchy() ? "1" : "0") +
                  " visible=" + (o->visible() ? "1" : "0") + " collider=" + (o->colliderOn() ? "1" : "0") +
                  " label=\"" + (o->label() ? o->label()->text : "") + "\" drawn=" + drawn + " box=" + box +
                  " pos=" + num(p.x) + "," + num(p.y) + "," + num(p.z));
  }
  return out;
}

}  // namespace silabeo
