#include "hosts/headless/driver.h"

#include <cstdio>
#include <stdexcept>

#include "platform/text.h"

namespace silabeo {

Driver::Driver(Content content) : Driver(std::move(content), Options{}) {}

Driver::Driver(Content content, Options options) : options_(options) {
  host.screen = options.screen;
  host.storedSettings = options.settings;
  app_ = std::make_unique<App>(host, options.seed);
  host.setClock([this] { return app_ ? app_->time() : 0.0f; });
  if (content) content(*app_);
}

Driver::~Driver() {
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

void Driver::advance(float seconds) {
  // Whole frames, as a device would run them; a small tolerance keeps float sums honest.
  double target = app_->preciseTime() + seconds - 1e-6;
  while (app_->preciseTime() < target && !ended()) frame();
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
  return Vec2{p->x, static_cast<float>(app_->screen().height) - p->y};
}

bool Driver::reaches(GameObject& object) const {
  if (!object.visible() || !object.colliderOn()) return false;
  auto p = fingerPoint(object);
  return p && app_->hitTest(p->x, p->y) == &object;
}

GameObject* Driver::down(Vec2 at, int finger) {
  GameObject* hit = app_->hitTest(at.x, at.y);
  app_->pointerDown(finger, at.x, at.y);
  frame();
  return hit;
}

void Driver::up(Vec2 at, int finger) {
  app_->pointerUp(finger, at.x, at.y);
  frame();
}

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

std::optional<std::string> Driver::tap(const std::string& name) {
  auto p = pointOf(name);
  if (!p) return std::nullopt;
  auto who = tapAt(p->x, p->y, kFinger);
  return who;
}

std::optional<std::string> Driver::press(const std::string& name) {
  auto p = pointOf(name);
  if (!p) return std::nullopt;
  if (held_) release();
  auto who = nameOf(app_->hitTest(p->x, p->y));
  app_->pointerDown(kFinger, p->x, p->y);
  held_ = *p;
  heldName_ = who;
  frame();
  return who;
}

std::optional<std::string> Driver::moveTo(const std::string& name) {
  auto p = pointOf(name);
  if (!p) return std::nullopt;
  if (!held_) {
    error_ = "no finger is down";
    return std::nullopt;
  }
  glide(kFinger, *held_, *p);
  held_ = *p;
  return heldName_;
}

std::optional<std::string> Driver::release() {
  error_.clear();
  if (!held_) {
    error_ = "no finger is down";
    return std::nullopt;
  }
  app_->pointerUp(kFinger, held_->x, held_->y);
  held_.reset();
  auto who = heldName_;
  heldName_.reset();
  frame();
  return who;
}

std::optional<std::string> Driver::drag(const std::string& name, const std::string& onto) {
  if (!pointOf(onto)) return std::nullopt;
  auto who = press(name);
  if (!held_) return who;
  if (!moveTo(onto)) {
    std::string e = error_;
    release();
    error_ = e;
    return std::nullopt;
  }
  release();
  return who;
}

static std::string num(float v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.3f", static_cast<double>(v));
  std::string s(buf);
  while (s.back() == '0') s.pop_back();
  if (s.back() == '.') s.pop_back();
  if (s == "-0") s = "0";
  return s;
}

std::vector<std::string> Driver::dump() const {
  std::vector<std::string> out;
  for (GameObject* o : app_->objects()) {
    if (o->isTemplate() || !o->activeInHierarchy()) continue;
    Vec3 p = o->position();
    std::string line = "dump " + o->name() + " tag=" + o->tag() + " visible=" + (o->visible() ? "1" : "0") +
                       " collider=" + (o->colliderOn() ? "1" : "0") + " label=\"" +
                       (o->label() ? o->label()->text : "") + "\" pos=" + num(p.x) + "," + num(p.y) + "," + num(p.z);
    out.push_back(line);
  }
  return out;
}

}  // namespace silabeo
