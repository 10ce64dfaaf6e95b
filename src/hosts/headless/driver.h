// Drives one run on the headless host in virtual time, with fingers that act exactly as
// a child's would: they go down on the screen point where an object is seen, and the
// engine's hit test decides what receives them.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "hosts/headless/headless_host.h"
#include "engine/app.h"
#include "engine/fingers.h"

namespace silabeo {

class Driver : public Fingers {
 public:
  struct Options {
    std::uint32_t seed = 1;
    int fps = 60;
    ScreenSize screen{1280, 720};
    SettingsData settings = {};  // what "the disk" holds when the run starts
  };
  using Content = std::function<void(App&)>;

  explicit Driver(Content content);
  Driver(Content content, Options options);
  ~Driver() override;

  HeadlessHost host;
  App& app() override { return *app_; }
  Log& log() { return app_->log(); }

  // Loads a scene and runs the frame that builds it.
  void start(const std::string& scene);
  void frame() override;
  // Runs frames until `seconds` more of virtual time have passed (or the game quit, when
  // endOnQuit is set, as the app does).
  void advance(float seconds);
  // Frames in which nothing is due are jumped over as clocks only (App::idleFrames): the run
  // sees, says and hears the same at the same frames, far faster. Off by default, so a test
  // sees every frame presented; headless runs of the program turn it on.
  bool skipIdle = false;
  // Runs the next frame that has work, jumping over the idle frames before it: over no more
  // than `most` frames in all (the caller's own next look, in frames) and not past the frame
  // that ends at or after `until` (virtual seconds). At least one frame is always run.
  // Without skipIdle, just one frame.
  void frameOrSkip(long most, double until) override;
  bool endOnQuit = false;
  bool ended() const override { return endOnQuit && host.quitRequests > 0; }
  float frameTime() const override { return 1.0f / static_cast<float>(options_.fps); }
  float time() const override { return app_->time(); }

  // Fingers. Each returns the object that received the gesture, or empty when nothing did
  // (or when no active object has that name; see lastError()). A press holds its finger down
  // until that finger's release; several fingers may be held at once.
  std::optional<std::string> tap(const std::string& name) override;
  std::optional<std::string> press(const std::string& name, int finger = kFinger);
  std::optional<std::string> moveTo(const std::string& name, int finger = kFinger);
  std::optional<std::string> release(int finger = kFinger);
  std::optional<std::string> drag(const std::string& name, const std::string& onto);
  // The same at a point of the world (world units, through the main camera), for aiming
  // at a place of an object rather than its middle.
  std::optional<std::string> pressAtWorld(Vec2 world, int finger = kFinger);
  std::optional<std::string> moveToWorld(Vec2 world, int finger = kFinger);
  // A finger down and up at a screen point (top-left origin), for taps anywhere.
  std::optional<std::string> tapAt(float x, float y, int finger = 0);
  // A physical keyboard, as a grown-up types on one: text as the platform composes it (UTF-8,
  // accents and all) and keys, taken at the next frame, which is run. False, with lastError(),
  // when nothing on the screen takes typing (as a desktop with text input off ignores keys).
  bool type(const std::string& text);
  bool pressKey(Keyboard::Key key);
  const std::string& lastError() const { return error_; }
  bool fingerDown() const { return !held_.empty(); }
  // Raw fingers at screen points (top-left origin), for many fingers at once: they are
  // queued and take effect on the next frame.
  void downAt(int finger, float x, float y) override { app_->pointerDown(finger, x, y); }
  void moveAt(int finger, float x, float y) override { app_->pointerMove(finger, x, y); }
  void upAt(int finger, float x, float y) override { app_->pointerUp(finger, x, y); }
  // Where a finger would go down to touch an object (top-left origin), if it is on the screen.
  std::optional<Vec2> pointOf(const std::string& name);
  std::optional<Vec2> fingerPoint(GameObject& object) const override;
  // Whether a finger going down where the object is seen now would reach it: it is drawn,
  // its collider is on and nothing above it takes the finger.
  bool reaches(GameObject& object) const override;

  // The finger primitives that the tests' fingers and the bots share. Each goes down, moves
  // or lifts at screen points (top-left origin) and runs the frame that sees it.
  // down returns what the engine's hit test gives the finger (null when nothing).
  GameObject* down(Vec2 at, int finger = kFinger);
  void up(Vec2 at, int finger = kFinger);
  // A held finger glides to a point over a few frames, as a finger does, rather than jumping.
  void glide(int finger, Vec2 from, Vec2 to);
  // Goes down where the object is seen, glides to `to` and lifts; returns what the finger
  // held (null when nothing was under it). For objects that share a name, as cards and gaps do.
  // Then runs one frame more, and more until a fixed step has run after the lift, so the
  // contacts that judge a drop have been found at any frame rate.
  GameObject* carry(GameObject& what, Vec2 to, int finger = kFinger) override;

  // Runs after every frame (a bot's or a transcript's observer).
  std::function<void()> afterFrame;

  GameObject* find(const std::string& name) override { return app_->find(name); }
  void note(const std::string& kind, const std::string& detail) override { host.note(kind, detail); }
  GameObject& get(const std::string& name);  // fails the caller loudly when absent

  // One line per object of the scene (those of that name, when given), in world units:
  //   dump NAME tag=TAG active=0|1 visible=0|1 collider=0|1 label="TEXT"
  //        drawn=LEFT,BOTTOM,RIGHT,TOP box=LEFT,BOTTOM,RIGHT,TOP pos=X,Y,Z
  // drawn is the sprite's rectangle, box the collider's ("-" without one); a screen-space
  // panel's are its layout rectangle and its pos that rectangle's middle, seen through the
  // main camera.
  std::vector<std::string> dump(const std::string& name = "") const;

 private:
  Options options_;
  std::unique_ptr<App> app_;
  std::string error_;
  std::optional<std::string> pressAt(Vec2 at, int finger);
  std::optional<std::string> glideHeld(Vec2 to, int finger);
  std::optional<Vec2> screenOfWorld(Vec2 world);
  struct Held {
    Vec2 at;                          // where the finger is
    std::optional<std::string> name;  // what it went down on
  };
  std::map<int, Held> held_;  // by finger
  // The finger's entry in held_; at the end, with lastError() saying so, when it is not down.
  std::map<int, Held>::iterator heldFinger(int finger);

 public:
};

}  // namespace silabeo
