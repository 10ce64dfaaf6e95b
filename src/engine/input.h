// Turns pointer events into press, release, tap and drag on the objects they hit.
#pragma once

#include <map>
#include <vector>

#include "engine/math.h"
#include "engine/ref.h"

namespace silabeo {

class App;
class GameObject;
class Camera;

class Input {
 public:
  explicit Input(App& app) : app_(app) {}

  enum class Kind { Down, Move, Up, Cancel };
  struct Event {
    Kind kind;
    int id;
    Vec2 screen;  // bottom-left origin
  };
  void queue(Event e) { queue_.push_back(e); }
  void process();

  // The topmost active object with its collider on under a screen point, and the
  // camera it was seen through (none for a screen-space panel).
  GameObject* hit(Vec2 screen, Camera** through = nullptr) const;
  int heldCount() const { return static_cast<int>(held_.size()); }
  // A finger is down or an event waits for the next frame.
  bool busy() const { return !held_.empty() || !queue_.empty(); }
  bool holds(const GameObject& object) const;

  // A finger counts as a tap only if it moved less than this share of the screen height.
  static constexpr float kTapSlop = 0.025f;

 private:
  struct Held {
    Ref<GameObject> object;
    Ref<GameObject> cameraRef;
    Vec2 down;
    Vec2 last;  // where the finger was last seen
    Vec2 offset;  // object minus finger: world units, or canvas units for a panel
    bool moved = false;
  };
  void down(const Event& e);
  void move(const Event& e);
  void up(const Event& e, bool cancelled = false);
  void dragTo(Held& h, Vec2 screen);

  App& app_;
  std::vector<Event> queue_;
  std::map<int, Held> held_;
};

}  // namespace silabeo
