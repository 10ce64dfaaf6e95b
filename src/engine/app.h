// One run of the app: the host's services, the clock, the log, the random generator, the
// settings, the current scene and the objects that survive loads. Drives every frame.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/ads.h"
#include "engine/audio.h"
#include "engine/component.h"
#include "engine/draw_list.h"
#include "engine/game_object.h"
#include "engine/host.h"
#include "engine/keyboard.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/scheduler.h"
#include "engine/settings.h"

namespace silabeo {

class Input;
class Contacts;
class PostedAds;

using SceneBuilder = std::function<void(App&)>;
using TemplateBuilder = std::function<GameObject&(App&)>;

class App {
 public:
  static constexpr float kFixedStep = 0.02f;

  // The host's services are used for the whole run; any it has not is its null default.
  explicit App(const Host& host, std::uint32_t seed = 1);
  ~App();
  App(const App&) = delete;
  App& operator=(const App&) = delete;

  Log& log() { return log_; }
  Random& random() { return random_; }
  Settings& settings() { return settings_; }
  Audio& audio() { return audio_; }
  Scheduler& scheduler() { return scheduler_; }
  // The device's documents, exports and children's records; the parent's own voices.
  Documents& documents() { return documents_; }
  VoiceRecorder& recorder() { return recorder_; }
  // The device's clock, for dating what a child did; game timing never reads it.
  WallTime wallTime() const { return device_.wallTime(); }

  // One frame of dt seconds: load, input, fixed steps, updates, due calls, clean-up, draw.
  void frame(float dt);
  float time() const { return static_cast<float>(time_); }
  double preciseTime() const { return time_; }
  float deltaTime() const { return dt_; }
  float fixedDeltaTime() const { return kFixedStep; }
  // The clock of the latest fixed step, so a driver can tell when contacts were last found.
  double fixedTime() const { return fixedTime_; }

  // When the next frame has work beyond the clocks that count while a child thinks, on this
  // clock: preciseTime() while anything moves, a finger is down, a load or an outside answer
  // waits, or within the frames just after something happened (what reacts to it has to see
  // it); otherwise the earliest delayed call, sequence step or component's change
  // (Component::nextChange); kNever when only a gesture or an outside answer can change what
  // is shown. A host sleeps until then, or until an event comes.
  static constexpr double kNever = Component::kNever;
  double nextWake() const;
  // Whether anyone sees the frames (true unless told). A run nobody watches (a headless one)
  // does not stay awake for motion that is only seen, sprite animations and particles: skipped
  // frames move them on as those frames would have, so whatever is drawn later is the same.
  void setWatched(bool watched) { watched_ = watched; }
  bool watched() const { return watched_; }
  // Whether scaling the object between `least` and `most` times its present size makes no
  // contact begin (Contacts::sameOverlapsWhenScaled): a tween that only scales it may then let
  // an unwatched run skip its frames.
  bool scalingMeetsNothing(GameObject& object, float least, float most) const;
  // The same as seconds from now: 0 while frames are needed at the display's pace.
  double idleSeconds() const;
  // What keeps frames coming now, for a diagnostic line ("cuenta: appear moves it"); empty
  // when the screen may rest.
  std::string awakeBy() const;
  // `frames` frames of dt that nextWake says have nothing due, run as clocks only: time and
  // the fixed-step clock advance exactly as those frames would advance them, and components
  // keep their own clocks (Component::skipped). A headless run jumps over idle time so.
  void idleFrames(int frames, float dt);

  // Pointers in screen pixels from the top-left corner, as windows report them.
  void pointerDown(int id, float x, float y);
  void pointerMove(int id, float x, float y);
  void pointerUp(int id, float x, float y);
  // The system took the finger away (focus lost): the object is let go, but it is no tap.
  void pointerCancel(int id);
  ScreenSize screen() const { return screen_.screenSize(); }
  // A physical keyboard's text and keys, for the component that holds it (hosts hand them in).
  Keyboard& keyboard() { return keyboard_; }
  const Keyboard& keyboard() const { return keyboard_; }
  // What a finger going down at this point (top-left origin) would hold.
  GameObject* hitTest(float x, float y) const;
  int fingersDown() const;
  // Whether a finger holds this object now (it went down on it and has not lifted).
  bool isHeld(const GameObject& object) const;

  // Scenes and templates by name.
  void registerScene(const std::string& name, SceneBuilder builder);
  void registerTemplate(const std::string& name, TemplateBuilder builder);
  bool hasScene(const std::string& name) const { return scenes_.count(name) != 0; }
  std::vector<std::string> sceneNames() const;
  std::vector<std::string> templateNames() const;
  // Carried out at the start of the next frame; in progress until the host has the assets.
  void loadScene(const std::string& name);
  bool isLoading() const { return pendingScene_.has_value(); }
  const std::string& sceneName() const { return scene_; }

  // Objects. Made while a scene is built, they wake up once the whole scene exists.
  GameObject& create(const std::string& name, GameObject* parent = nullptr);
  // A model held for cloning: never updated, drawn, hit or found. It belongs to the scene.
  GameObject& createTemplate(const std::string& name);
  Ref<GameObject> loadTemplate(const std::string& name);
  GameObject& clone(GameObject& original, Vec3 worldPosition, GameObject* parent = nullptr);
  void destroy(GameObject& object);
  void keepAcrossLoads(GameObject& object);

  // Searches among active objects; order not guaranteed.
  GameObject* find(const std::string& name) const;
  std::vector<GameObject*> findAllWithTag(const std::string& tag) const;
  GameObject* findWithTag(const std::string& tag) const;
  template <class T>
  T* findComponent(const std::string& objectName) const {
    GameObject* o = find(objectName);
    return o ? o->getComponent<T>() : nullptr;
  }
  // Every live object, in creation order (tests, dumps and benchmarks).
  std::vector<GameObject*> objects() const;
  std::size_t objectCount() const;

  // The active camera tagged "MainCamera".
  Camera* mainCamera() const;
  std::vector<Camera*> cameras() const;
  // Pixel rectangle of a screen-space panel (bottom-left origin), from its layout.
  Rect layoutRect(GameObject& object) const;
  float canvasScale() const;
  // The screen point (bottom-left origin) at which an object is seen, for scripted fingers.
  std::optional<Vec2> screenPointOf(GameObject& object) const;

  // The outside world, with every completion handed back on this loop.
  void openUrl(const std::string& url);
  void quit();
  void httpGet(const std::string& url, std::function<void(const HttpResult&)> done);
  AdService& ads();
  void post(std::function<void()> fn) { posted_.push_back(std::move(fn)); }
  // For callbacks that may outlive the run: empty once it has ended.
  std::weak_ptr<App*> weakSelf() const { return self_; }

  const DrawList& drawList() const { return drawList_; }

 private:
  friend class GameObject;
  friend class Component;
  friend class Input;
  friend class Contacts;

  std::uint32_t nextId() { return nextId_++; }
  bool pointerPointOk(float x, float y);
  void registerObject(std::unique_ptr<GameObject> object);
  void wake(GameObject& object);
  void activate(GameObject& object);
  void deactivate(GameObject& object);
  void componentAttached(Component& c);
  void tagChanged(GameObject& object, const std::string& oldTag);
  void carryOutLoad();
  bool runUpdates();
  double partsWake() const;
  void flush();
  void buildDrawList();
  GameObject& copyTree(GameObject& original, GameObject* parent);
  void collectTree(GameObject& root, std::vector<GameObject*>& out);
  bool usable(const GameObject& o) const { return !o.destroyed_ && !o.template_ && o.activeInHierarchy(); }

  friend class Audio;
  Screen& screen_;
  Speakers& speakers_;
  SettingsStore& settingsStore_;
  Documents& documents_;
  VoiceRecorder& recorder_;
  Network& network_;
  Device& device_;
  std::shared_ptr<App*> self_;
  Log log_;
  Random random_;
  Settings settings_;
  Audio audio_;
  Scheduler scheduler_;
  std::unique_ptr<Input> input_;
  Keyboard keyboard_;
  std::unique_ptr<Contacts> contacts_;
  std::unique_ptr<PostedAds> ads_;

  double time_ = 0;
  double fixedTime_ = 0;
  float dt_ = 0;

  std::map<std::string, SceneBuilder> scenes_;
  std::map<std::string, TemplateBuilder> templates_;
  std::map<std::string, Ref<GameObject>> loadedTemplates_;
  std::string scene_;
  std::optional<std::string> pendingScene_;
  bool building_ = false;
  bool buildingTemplate_ = false;
  std::vector<GameObject*> builtObjects_;

  std::vector<std::unique_ptr<GameObject>> objects_;
  // The objects with a collider, camera, animation or particles, in the order of objects_:
  // the loops run at every frame and fixed step look at these alone, a fraction of a scene.
  std::vector<GameObject*> withParts_;
  void partAdded(GameObject& object);
  std::vector<Component*> components_;
  std::map<std::string, std::vector<GameObject*>> byTag_;
  std::uint32_t nextId_ = 1;
  bool anyDestroyed_ = false;
  bool badPointerTold_ = false;
  std::deque<std::function<void()>> posted_;

  DrawList drawList_;
  bool firstPresent_ = true;
  // Frames in a row in which nothing happened and nothing moved; a few are run after every
  // change, so that components answering it have seen it before the screen rests.
  int quietFrames_ = 0;
  bool watched_ = true;
  static constexpr int kQuietFramesBeforeRest = 2;
  // Counts every change of an object's own active flag or of its parent, so an object's
  // activeInHierarchy, asked many times a frame, is walked up only after a change.
  std::uint64_t hierarchyChanges_ = 1;
};

}  // namespace silabeo
