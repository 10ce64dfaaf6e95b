// Shared set-up of the engine tests: a run on the headless host whose scenes the test
// builds, and a component that writes every hook it receives into a journal.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "fingers.h"
#include "hosts/headless/driver.h"

namespace silabeo::enginetest {

// Entries read "object:hook", e.g. "pieza:awake", "hueco:enter:pieza".
using Journal = std::vector<std::string>;

// Records every lifecycle hook, gesture and contact of its object, then runs the action
// the test attached to that hook, if any. Hooks: awake onEnable start update onDisable
// press release tap enter.
class Probe : public ComponentOf<Probe> {
 public:
  using Action = std::function<void(Probe&)>;
  Probe() = default;
  explicit Probe(Journal* j) : journal(j) {}

  Journal* journal = nullptr;
  std::map<std::string, Action> act;
  GameObject* lastOther = nullptr;  // the other object of the latest contact, during "enter" only

  void awake() override { hook("awake"); }
  void onEnable() override {
    for (auto kind : {GestureKind::Press, GestureKind::Release, GestureKind::Tap}) {
      subscribeGestures(kind, "probe", [this, kind](const Gesture&, const GestureEvent&) {
        hook(kind == GestureKind::Press ? "press" : kind == GestureKind::Release ? "release" : "tap");
      });
    }
    hook("onEnable");
  }
  void start() override { hook("start"); }
  void update() override { hook("update"); }
  void onDisable() override {
    for (auto kind : {GestureKind::Press, GestureKind::Release, GestureKind::Tap}) unsubscribeGestures(kind, "probe");
    hook("onDisable");
  }
  void onTriggerEnter(GameObject& other) override {
    lastOther = &other;
    hook("enter:" + other.name());
    lastOther = nullptr;
  }

  void note(const std::string& what) {
    if (journal != nullptr) journal->push_back(gameObject().name() + ":" + what);
  }

 private:
  void hook(const std::string& what) {
    note(what);
    auto it = act.find(what.rfind("enter:", 0) == 0 ? "enter" : what);
    if (it != act.end() && it->second) {
      Action a = it->second;  // the action may replace the map it lives in
      a(*this);
    }
  }
};

inline std::size_t count(const Journal& j, const std::string& entry) {
  return static_cast<std::size_t>(std::count(j.begin(), j.end(), entry));
}

// Position of the first such entry, or -1.
inline long indexOf(const Journal& j, const std::string& entry) {
  auto it = std::find(j.begin(), j.end(), entry);
  return it == j.end() ? -1 : static_cast<long>(it - j.begin());
}

inline std::vector<std::string> entriesOf(const Journal& j, const std::string& object) {
  std::vector<std::string> out;
  for (const auto& e : j)
    if (e.rfind(object + ":", 0) == 0) out.push_back(e.substr(object.size() + 1));
  return out;
}

// The journal without the "update" entries that every frame adds.
inline Journal withoutUpdates(const Journal& j) {
  Journal out;
  for (const auto& e : j)
    if (e.size() < 7 || e.compare(e.size() - 7, 7, ":update") != 0) out.push_back(e);
  return out;
}

// An error line that mentions the given text.
inline bool loggedError(const Log& log, const std::string& piece) {
  for (const LogLine& l : log.lines())
    if (l.level == LogLevel::Error && l.text.find(piece) != std::string::npos) return true;
  return false;
}

inline GameObject& addMainCamera(App& a) {
  GameObject& cam = a.create("Main Camera");
  cam.setTag("MainCamera");
  cam.setLocalPosition({0, 0, -10});
  cam.addCamera();
  return cam;
}

// Something a finger can hold: a box collider and every gesture.
inline GameObject& addPiece(App& a, const std::string& name, Vec3 at, Vec2 size = {1.5f, 1.5f}) {
  GameObject& o = a.create(name);
  o.setLocalPosition(at);
  o.addCollider(size);
  for (auto kind : {GestureKind::Press, GestureKind::Release, GestureKind::Tap, GestureKind::Drag}) o.addGesture(kind);
  return o;
}

inline Probe& addProbe(GameObject& o, Journal& j) { return o.addComponent<Probe>(&j); }

// A run with scenes registered by the test; open() loads the first and runs its frame.
class EngineTest : public FingerTest {
 protected:
  using Build = std::function<void(App&)>;

  void scenes(std::map<std::string, Build> builders, Driver::Options options = {}) {
    d = std::make_unique<Driver>(
        [builders](App& app) {
          for (const auto& [name, b] : builders) app.registerScene(name, b);
        },
        options);
  }
  void open(Build build, Driver::Options options = {}) {
    scenes({{"prueba", std::move(build)}}, options);
    d->start("prueba");
  }
  App& app() { return d->app(); }

  Journal j;
};

}  // namespace silabeo::enginetest
