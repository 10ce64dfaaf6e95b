/*
 * Runs the game: it owns the objects, drives their components frame by frame and stands between
 * them and the host's services. Input, scene loads and outside answers are queued and carried out
 * inside frame(), at fixed points in its order. Destruction has two phases: destroy() marks a tree
 * dead at once, and flush() frees it later, so loops over the raw pointer lists stay valid while
 * game code runs. When nothing is due, nextWake() tells how long the host may rest, and
 * idleFrames() then moves the clocks on without running updates.
 */
#include "engine/app.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "engine/address.h"
#include "engine/class_field.h"
#include "engine/contacts.h"
#include "engine/input.h"
#include "engine/posted_ads.h"

namespace silabeo {

namespace {
// Stand-ins for what a host has not; they keep no state, so every run may share them.
template <class Service, class None>
Service& orNone(Service* service) {
  static None none;
  return service != nullptr ? *service : none;
}
}  // namespace

App::App(const Host& host, std::uint32_t seed)
    : screen_(orNone<Screen, NoScreen>(host.screen)),
      speakers_(orNone<Speakers, NoSpeakers>(host.speakers)),
      settingsStore_(orNone<SettingsStore, NoSettingsStore>(host.settings)),
      documents_(orNone<Documents, NoDocuments>(host.documents)),
      recorder_(orNone<VoiceRecorder, NoVoiceRecorder>(host.recorder)),
      network_(orNone<Network, NoNetwork>(host.network)),
      device_(orNone<Device, NoDevice>(host.device)),
      self_(std::make_shared<App*>(this)),
      random_(seed),
      audio_(*this),
      input_(std::make_unique<Input>(*this)),
      contacts_(std::make_unique<Contacts>(*this)),
      ads_(std::make_unique<PostedAds>(*this, orNone<AdService, NoAds>(host.ads))) {
  ClassFields::resetAll();
  // The sink is in place before the settings are read, so a line logged from here on reaches the
  // device.
  log_.setSink([this](const LogLine& line) { device_.logLine(line); });
  settings_ = Settings(settingsStore_.loadSettings(), [this](const SettingsData& d) { settingsStore_.saveSettings(d); });
}

App::~App() {
  *self_ = nullptr;
  // Outside answers hold only a weak pointer to this handle; once it is gone their lock fails and
  // they are dropped instead of reaching a dead App.
  self_.reset();
  // Objects go before the services their components might reach in their destructors.
  components_.clear();
  byTag_.clear();
  withParts_.clear();
  objects_.clear();
}

// ---- the frame ----

void App::frame(float dt) {
  if (!(dt >= 0)) dt = 0;  // a broken clock (negative or NaN) stands still rather than run backwards
  dt_ = dt;
  time_ += dt;

  // Read before the work below, which empties these queues; asked afterwards, a busy frame would
  // look quiet.
  bool happened = pendingScene_.has_value() || input_->busy() || keyboard_.busy() || !posted_.empty();
  carryOutLoad();
  input_->process();
  keyboard_.process();

  int steps = 0;
  // The small tolerance keeps a step from slipping to the next frame when summed fractions fall
  // just short of it. At most 25 steps run in one frame; the twenty-sixth pass only moves the
  // fixed clock up to now.
  while (fixedTime_ + kFixedStep <= time_ + 1e-9) {
    fixedTime_ += kFixedStep;
    if (++steps > 25) {  // after a long stall, catch up at once instead of spiralling
      fixedTime_ = time_;
      break;
    }
    // The count is taken first and the list is walked by index: a fixedUpdate may attach
    // components, which can move the vector's storage, and the newcomers wait for a later pass.
    std::size_t n = components_.size();
    for (std::size_t i = 0; i < n; ++i) {
      Component* c = components_[i];
      if (!c->dead_ && c->started_ && c->fixedUpdates_ && usable(c->gameObject())) c->fixedUpdate();
    }
    contacts_->step();
  }

  if (runUpdates()) happened = true;

  if (scheduler_.run(time_)) happened = true;
  // Each call leaves the queue before it runs, so it may post again; what it posts still runs in
  // this same frame.
  while (!posted_.empty()) {
    auto fn = std::move(posted_.front());
    posted_.pop_front();
    fn();
  }

  // Must be asked before flush(), which clears the flag.
  if (anyDestroyed_) happened = true;
  flush();
  buildDrawList();
  // Counts frames in a row in which nothing happened and nothing is due; one busy frame sets it
  // back to 0.
  quietFrames_ = happened || partsWake() <= time_ ? 0 : quietFrames_ + 1;
}

// Says whether a component started.
bool App::runUpdates() {
  // All waiting components start before any update of this frame. One attached during a start is
  // beyond the count taken here, so it starts next frame and is not updated before that.
  bool started = false;
  std::size_t n = components_.size();
  for (std::size_t i = 0; i < n; ++i) {
    Component* c = components_[i];
    if (c->dead_ || c->started_ || !c->awoken_ || !usable(c->gameObject())) continue;
    // Set before the call, so that start cannot run a second time.
    c->started_ = true;
    started = true;
    c->start();
  }
  n = components_.size();
  for (std::size_t i = 0; i < n; ++i) {
    Component* c = components_[i];
    if (!c->dead_ && c->started_ && c->updates_ && usable(c->gameObject())) c->update();
  }
  // Engine-driven parts move after the game has had its say this frame.
  for (std::size_t i = 0; i < withParts_.size(); ++i) {
    GameObject& o = *withParts_[i];
    if ((!o.animator() && !o.particles()) || !usable(o)) continue;
    if (Animator* a = o.animator()) a->advance(dt_);
    if (ParticleEffect* p = o.particles()) p->advance(dt_);
  }
  return started;
}

// ---- sleeping ----

double App::partsWake() const {
  // Finds the earliest time at which a frame would have work, never earlier than now. Queued work
  // means now; otherwise it is the soonest of the scheduler's next due time and the nextChange()
  // of the started components that update.
  if (pendingScene_ || !posted_.empty() || input_->busy() || keyboard_.busy()) return time_;
  double wake = scheduler_.nextDue();
  for (const Component* c : components_) {
    if (wake <= time_) return time_;
    if (c->dead_ || !c->awoken_ || !usable(c->gameObject())) continue;
    // A component that is awake but not started needs a frame at once, since runUpdates() is what
    // starts it.
    if (!c->started_) return time_;
    if (c->updates_ || c->fixedUpdates_) wake = std::min(wake, c->nextChange());
  }
  for (GameObject* o : withParts_) {
    // Animations and particles change only what is seen, so they keep the App awake only while
    // watched_ is set.
    if (wake <= time_ || !watched_) break;
    if (!o->animator() && !o->particles()) continue;
    if (!usable(*o)) continue;
    if ((o->animator() && o->animator()->moving()) || (o->particles() && o->particles()->isPlaying())) return time_;
  }
  return std::max(wake, time_);
}

std::string App::awakeBy() const {
  // Repeats the tests of partsWake() in the same order and names the first that holds, so a
  // condition added there needs its words here too.
  if (nextWake() > time_) return "";
  // No part is due, so only the count of quiet frames still holds the App awake.
  if (partsWake() > time_) return "something has just happened";
  if (pendingScene_) return "a scene is loading";
  if (!posted_.empty()) return "an outside answer waits";
  if (input_->busy()) return "a finger is down";
  if (keyboard_.busy()) return "a key waits";
  if (scheduler_.nextDue() <= time_) return "a timed sequence waits for a condition";
  for (const Component* c : components_) {
    if (c->dead_ || !c->awoken_ || !usable(c->gameObject())) continue;
    const std::string& name = c->gameObject().name();
    if (!c->started_) return name + ": a component has not started";
    if ((c->updates_ || c->fixedUpdates_) && c->nextChange() <= time_) return name + ": a component moves it";
  }
  for (const auto& o : objects_) {
    if (!usable(*o) || !watched_) continue;
    if (o->animator() && o->animator()->moving()) return o->name() + ": its animation runs";
    if (o->particles() && o->particles()->isPlaying()) return o->name() + ": its particles fly";
  }
  return "something";
}

double App::nextWake() const {
  // Rest begins only after a run of quiet frames; until then the answer is now, even if every part
  // could sleep.
  if (quietFrames_ < kQuietFramesBeforeRest) return time_;
  return partsWake();
}

bool App::scalingMeetsNothing(GameObject& object, float least, float most) const {
  return contacts_->sameOverlapsWhenScaled(object, least, most);
}

double App::idleSeconds() const { return std::max(0.0, nextWake() - time_); }

void App::idleFrames(int frames, float dt) {
  // Moves time on as that many calls of frame(dt) would, but runs no updates, fixed updates, timed
  // sequences or posted calls. It does not check that the span is free of work: the caller has to
  // keep it within idleSeconds(), or due work comes late.
  if (frames <= 0 || !(dt >= 0)) return;
  dt_ = dt;
  for (int f = 0; f < frames; ++f) {
    // Added one frame at a time, with the same limit of 25 steps, so both clocks end on the very
    // values that single frames would give; frames * dt could round differently.
    time_ += dt;
    int steps = 0;
    while (fixedTime_ + kFixedStep <= time_ + 1e-9) {
      fixedTime_ += kFixedStep;
      if (++steps > 25) {
        fixedTime_ = time_;
        break;
      }
    }
  }
  std::size_t n = components_.size();
  for (std::size_t i = 0; i < n; ++i) {
    Component* c = components_[i];
    // Components that update are told of the skipped time here, so they can make up for the update
    // calls they did not get.
    if (!c->dead_ && c->started_ && c->updates_ && usable(c->gameObject())) c->skipped(frames, dt);
  }
  for (GameObject* o : withParts_) {
    if ((!o->animator() && !o->particles()) || !usable(*o)) continue;
    if (Animator* a = o->animator()) a->skip(frames, dt);
    if (ParticleEffect* p = o->particles()) p->skip(frames, dt);
  }
  quietFrames_ += frames;
}

// ---- input ----

// A point that is not a number would carry a held card off to nowhere: such events are dropped.
bool App::pointerPointOk(float x, float y) {
  if (std::isfinite(x) && std::isfinite(y)) return true;
  // Said once per App; a faulty device could otherwise fill the log with a line for each event.
  if (!badPointerTold_) log_.error("App: a finger reported a point that is not a number; ignored");
  badPointerTold_ = true;
  return false;
}

void App::pointerDown(int id, float x, float y) {
  // The host counts y down from the top, the engine up from the bottom: on a screen 720 high, y =
  // 100 becomes 620. The event waits in the queue until the next frame.
  if (pointerPointOk(x, y)) input_->queue({Input::Kind::Down, id, {x, static_cast<float>(screen().height) - y}});
}
void App::pointerMove(int id, float x, float y) {
  if (pointerPointOk(x, y)) input_->queue({Input::Kind::Move, id, {x, static_cast<float>(screen().height) - y}});
}
void App::pointerUp(int id, float x, float y) {
  if (pointerPointOk(x, y))
    input_->queue({Input::Kind::Up, id, {x, static_cast<float>(screen().height) - y}});
  else
    pointerCancel(id);  // the finger did lift: let go of what it held
}

void App::pointerCancel(int id) { input_->queue({Input::Kind::Cancel, id, {}}); }

GameObject* App::hitTest(float x, float y) const {
  // Takes a point with a top-left origin, like the pointer calls, and flips it the same way.
  return input_->hit({x, static_cast<float>(screen().height) - y});
}

int App::fingersDown() const { return input_->heldCount(); }

bool App::isHeld(const GameObject& object) const { return input_->holds(object); }

// ---- scenes ----

void App::registerScene(const std::string& name, SceneBuilder builder) { scenes_[name] = std::move(builder); }
// A later builder under the same name replaces the earlier one, but a template already loaded from
// it stays in use for as long as it lives.
void App::registerTemplate(const std::string& name, TemplateBuilder builder) {
  templates_[name] = std::move(builder);
}

std::vector<std::string> App::sceneNames() const {
  std::vector<std::string> out;
  for (const auto& [name, b] : scenes_) out.push_back(name);
  return out;
}

std::vector<std::string> App::templateNames() const {
  std::vector<std::string> out;
  for (const auto& [name, b] : templates_) out.push_back(name);
  return out;
}

// Only notes the name; the change comes at the start of a later frame, so the calling component
// can finish its work. The last valid name wins, and an unknown one leaves an earlier request
// standing.
void App::loadScene(const std::string& name) {
  if (!hasScene(name)) {
    log_.error("App: no scene named \"" + name + "\"");
    return;
  }
  pendingScene_ = name;
}

void App::carryOutLoad() {
  if (!pendingScene_) return;
  // The request stays pending and is asked again on each frame until the assets are there;
  // meanwhile the old scene plays on.
  if (!screen_.sceneAssetsReady(*pendingScene_)) return;
  std::string name = *pendingScene_;
  // Cleared before any game code runs, so a loadScene() made while this scene is built or woken is
  // kept for the next frame.
  pendingScene_.reset();

  // Everything of the old scene goes, except what was kept and the packed templates.
  std::vector<GameObject*> roots;
  // Gathered before anything is destroyed, because onDisable may run game code that creates
  // objects and moves the list. The pointers hold until flush(), and destroy() ignores a root that
  // is already gone.
  for (auto& o : objects_)
    if (o->parent_ == nullptr && !o->persistent_ && !o->destroyed_) roots.push_back(o.get());
  for (GameObject* r : roots) destroy(*r);
  audio_.stopAll();
  // Frees the old scene before the new one is built, so the builder does not share the lists with
  // dead objects.
  flush();

  scene_ = name;
  // While this is set, new objects are recorded in builtObjects_ and their components do not wake,
  // so no awake meets a half-built scene.
  building_ = true;
  builtObjects_.clear();
  scenes_.at(name)(*this);
  building_ = false;
  std::vector<GameObject*> built;
  built.swap(builtObjects_);
  // wake() covers a whole tree, so only the tops of the built trees are woken: a child
  // woken again with each ancestor would be enabled more than once.
  std::unordered_set<const GameObject*> builtSet(built.begin(), built.end());
  // Waking one tree may destroy another, so the tops are held as Refs and tested again before each
  // is woken.
  std::vector<Ref<GameObject>> refs;
  for (GameObject* o : built)
    if (o->parent_ == nullptr || builtSet.count(o->parent_) == 0) refs.emplace_back(o);
  for (auto& r : refs)
    if (r && !r->template_ && r->activeInHierarchy()) wake(*r);
  screen_.sceneLoaded(name);
}

// ---- objects ----

void App::partAdded(GameObject& object) {
  // An object enters the index once, at its first part, and stays until it is destroyed; the loops
  // therefore still ask which parts it has.
  if (object.inPartsIndex_) return;
  object.inPartsIndex_ = true;
  // Ids grow in the order objects are made, the order of objects_; most parts come with a
  // new object, the last one.
  auto at = std::upper_bound(withParts_.begin(), withParts_.end(), object.id_,
                             [](std::uint32_t id, const GameObject* o) { return id < o->id_; });
  withParts_.insert(at, &object);
}

// Takes ownership. The object itself does not move when the list grows, so plain pointers to it
// hold until flush(). It is filed under the tag it has now, so a tag set directly must be set
// before this call.
void App::registerObject(std::unique_ptr<GameObject> object) {
  GameObject& o = *object;
  objects_.push_back(std::move(object));
  byTag_[o.tag_].push_back(&o);
  if (building_) builtObjects_.push_back(&o);
}

GameObject& App::create(const std::string& name, GameObject* parent) {
  auto obj = std::make_unique<GameObject>(*this, name, nextId());
  GameObject& o = *obj;
  // A child shares its parent's fate: under a template it is a template too, and under a kept
  // object it survives scene loads.
  if (parent != nullptr) {
    o.template_ = parent->template_;
    o.persistent_ = parent->persistent_;
  }
  if (buildingTemplate_) o.template_ = o.persistent_ = true;
  registerObject(std::move(obj));
  if (parent != nullptr) o.setParent(parent);
  return o;
}

GameObject& App::createTemplate(const std::string& name) {
  GameObject& o = create(name);
  // Marked as a template only, not as persistent: one made by a scene goes with that scene, while
  // one built through loadTemplate() is kept.
  o.template_ = true;
  return o;
}

Ref<GameObject> App::loadTemplate(const std::string& name) {
  auto it = loadedTemplates_.find(name);
  // Built once and then shared. If the root has been destroyed the Ref is empty, and the template
  // is built anew.
  if (it != loadedTemplates_.end() && it->second) return it->second;
  auto tb = templates_.find(name);
  if (tb == templates_.end()) {
    log_.error("App: no template named \"" + name + "\"");
    return {};
  }
  bool wasBuilding = building_;
  // Switched off so that a template loaded by a scene builder is not recorded among the scene's
  // objects; buildingTemplate_ keeps its components asleep instead.
  building_ = false;
  buildingTemplate_ = true;
  GameObject& root = tb->second(*this);
  buildingTemplate_ = false;
  building_ = wasBuilding;
  Ref<GameObject> ref(&root);
  loadedTemplates_[name] = ref;
  return ref;
}

void App::componentAttached(Component& c) {
  components_.push_back(&c);
  GameObject& o = c.gameObject();
  // Made while a scene or template is built: it wakes once everything exists.
  if (building_ || buildingTemplate_ || o.template_) return;
  // On an object that is not usable yet the component stays unawoken, and wake() calls it when the
  // object becomes active.
  if (usable(o)) {
    c.awoken_ = true;
    c.awake();
    // awake may have destroyed the component or switched its object off, so both are asked again
    // before onEnable.
    if (!c.dead_ && usable(o)) c.onEnable();
  }
}

void App::collectTree(GameObject& root, std::vector<GameObject*>& out) {
  // Parents come before their children, so wake() and deactivate() call components from the top of
  // the tree down.
  out.push_back(&root);
  for (GameObject* ch : root.children_) collectTree(*ch, out);
}

// Wakes every component in a freshly active tree: awake once, then onEnable.
void App::wake(GameObject& object) {
  // The components are listed before any is called, since awake and onEnable may create, destroy
  // or switch off objects. For the same reason each one is tested again just before its turn, and
  // once more between the two calls.
  std::vector<GameObject*> tree;
  collectTree(object, tree);
  std::vector<Ref<Component>> comps;
  for (GameObject* o : tree)
    if (o->activeInHierarchy())
      for (auto& c : o->components_) comps.emplace_back(c.get());
  for (auto& c : comps) {
    if (!c || c->dead_ || !usable(c->gameObject())) continue;
    if (!c->awoken_) {
      c->awoken_ = true;
      c->awake();
    }
    if (c && !c->dead_ && usable(c->gameObject())) c->onEnable();
  }
}

void App::activate(GameObject& object) { wake(object); }

void App::deactivate(GameObject& object) {
  std::vector<GameObject*> tree;
  collectTree(object, tree);
  std::vector<Ref<Component>> comps;
  for (GameObject* o : tree) {
    // Only those that were active until now go to sleep; an inactive child already slept.
    bool wasActive = true;
    // The walk stops short of the object itself, whose own flag does not count here. If B under A
    // is inactive and C under B is active, putting A to sleep skips both B and C: they already
    // slept.
    for (GameObject* n = o; n != &object; n = n->parent_)
      if (!n->active_) {
        wasActive = false;
        break;
      }
    if (!wasActive) continue;
    for (auto& c : o->components_) comps.emplace_back(c.get());
  }
  for (auto& c : comps) {
    // A component that never woke had no onEnable, so it gets no onDisable.
    if (!c || c->dead_ || !c->awoken_) continue;
    scheduler_.stopSequences(*c);  // sequences stop when their object sleeps
    c->onDisable();
  }
}

GameObject& App::copyTree(GameObject& original, GameObject* parent) {
  auto obj = std::make_unique<GameObject>(*this, original.name_, nextId());
  GameObject& o = *obj;
  o.copyFrom(original);
  // Has to come before registerObject(), which files the object under its tag.
  o.tag_ = original.tag_;
  registerObject(std::move(obj));
  if (parent != nullptr) o.setParent(parent);
  bool wasBuilding = building_;
  // The copies are put straight into both lists, past componentAttached(), so none wakes here;
  // clone() wakes the finished tree.
  building_ = true;  // components wake once the whole copy exists
  for (auto& c : original.components_) {
    if (c->dead_) continue;
    auto copy = c->cloneComponent();
    copy->owner_ = &o;
    Component& ref = *copy;
    o.components_.push_back(std::move(copy));
    components_.push_back(&ref);
  }
  building_ = wasBuilding;
  std::vector<GameObject*> kids = original.children_;
  for (GameObject* ch : kids)
    if (!ch->destroyed_) copyTree(*ch, &o);
  return o;
}

// The copy gets its parent first and its world position next, and wakes last, so awake already
// finds it in its final place. Only the root's name gains the suffix; the children keep theirs.
GameObject& App::clone(GameObject& original, Vec3 worldPosition, GameObject* parent) {
  // Cloned while a scene is built, the copy wakes with the rest of the scene.
  GameObject& root = copyTree(original, parent);
  root.name_ = original.name_ + "(Clone)";
  root.setPosition(worldPosition);
  if (!building_ && usable(root)) wake(root);
  return root;
}

// Ends the tree's life at once but leaves its memory to flush(), so a component may destroy its
// own object in the middle of an update. A second call does nothing.
void App::destroy(GameObject& object) {
  if (object.destroyed_) return;
  // Comes before the marking, because deactivate() passes over dead components and they would miss
  // their onDisable.
  if (usable(object)) deactivate(object);
  std::vector<GameObject*> tree;
  collectTree(object, tree);
  for (GameObject* o : tree) {
    o->destroyed_ = true;
    for (auto& c : o->components_) {
      c->dead_ = true;
      c->markDead();
    }
    o->markDead();
    if (AudioSource* a = o->audio()) a->stop();
  }
  // Only the top is unlinked, from a parent that lives on; the links inside the tree stay, as all
  // of it is freed together.
  if (object.parent_ != nullptr) {
    auto& sib = object.parent_->children_;
    sib.erase(std::remove(sib.begin(), sib.end(), &object), sib.end());
    object.parent_ = nullptr;
    ++hierarchyChanges_;
  }
  anyDestroyed_ = true;
}

void App::keepAcrossLoads(GameObject& object) {
  // The whole tree is marked from its root, because a scene load looks at the root's flag to
  // decide what goes.
  GameObject* root = &object;
  while (root->parent_ != nullptr) root = root->parent_;
  std::vector<GameObject*> tree;
  collectTree(*root, tree);
  for (GameObject* o : tree) o->persistent_ = true;
}

void App::tagChanged(GameObject& object, const std::string& oldTag) {
  // Expects the object to carry its new tag already. It joins the end of the new list, so
  // findWithTag() prefers objects that have had the tag for longer.
  auto& old = byTag_[oldTag];
  old.erase(std::remove(old.begin(), old.end(), &object), old.end());
  byTag_[object.tag_].push_back(&object);
}

void App::flush() {
  if (!anyDestroyed_) return;
  anyDestroyed_ = false;
  // The lists of plain pointers are cleaned first: their tests read the objects and components,
  // whose memory goes when objects_ is cleaned at the end.
  components_.erase(std::remove_if(components_.begin(), components_.end(), [](Component* c) { return c->dead_; }),
                    components_.end());
  for (auto& [tag, list] : byTag_)
    list.erase(std::remove_if(list.begin(), list.end(), [](GameObject* o) { return o->destroyed_; }), list.end());
  withParts_.erase(std::remove_if(withParts_.begin(), withParts_.end(), [](GameObject* o) { return o->destroyed_; }),
                   withParts_.end());
  // Children of a destroyed object were destroyed with it; a parent link never points at freed memory.
  objects_.erase(std::remove_if(objects_.begin(), objects_.end(), [](const auto& o) { return o->destroyed_; }),
                 objects_.end());
}

// ---- searches ----

GameObject* App::find(const std::string& name) const {
  // Walks all objects in the order they were made and returns the first usable one, so with equal
  // names the oldest wins.
  for (const auto& o : objects_)
    if (o->name_ == name && usable(*o)) return o.get();
  return nullptr;
}

std::vector<GameObject*> App::findAllWithTag(const std::string& tag) const {
  std::vector<GameObject*> out;
  auto it = byTag_.find(tag);
  if (it == byTag_.end()) return out;
  for (GameObject* o : it->second)
    if (usable(*o)) out.push_back(o);
  return out;
}

GameObject* App::findWithTag(const std::string& tag) const {
  auto it = byTag_.find(tag);
  if (it == byTag_.end()) return nullptr;
  for (GameObject* o : it->second)
    if (usable(*o)) return o;
  return nullptr;
}

// Inactive objects and templates are included, unlike in the searches by name and tag, which
// return usable objects only.
std::vector<GameObject*> App::objects() const {
  std::vector<GameObject*> out;
  for (const auto& o : objects_)
    if (!o->destroyed_) out.push_back(o.get());
  return out;
}

// Leaves templates out, so it can be less than the size of objects().
std::size_t App::objectCount() const {
  return static_cast<std::size_t>(
      std::count_if(objects_.begin(), objects_.end(), [](const auto& o) { return !o->destroyed_ && !o->template_; }));
}

// ---- cameras and layout ----

std::vector<Camera*> App::cameras() const {
  std::vector<Camera*> out;
  for (GameObject* o : withParts_)
    if (o->camera_ && o->camera_->on && usable(*o)) out.push_back(&*o->camera_);
  return out;
}

Camera* App::mainCamera() const {
  // The first object with the tag may have no camera, so the search goes on until one has. Unlike
  // cameras(), this does not ask whether the camera is on.
  for (GameObject* o : findAllWithTag("MainCamera"))
    if (o->camera()) return o->camera();
  return nullptr;
}

float App::canvasScale() const {
  ScreenSize s = screen();
  // The layout is drawn for 1280 by 720, and the smaller ratio makes it fit both ways: 2560 by
  // 1080 gives 2 and 1.5, so 1.5.
  return std::min(static_cast<float>(s.width) / 1280.0f, static_cast<float>(s.height) / 720.0f);
}

Rect App::layoutRect(GameObject& object) const {
  ScreenSize s = screen();
  Rect parent{0, 0, static_cast<float>(s.width), static_cast<float>(s.height)};
  // The parent's rectangle is worked out first, up the tree. A parent without a layout ends the
  // climb, and the whole screen is used.
  if (object.parent_ != nullptr && object.parent_->layout()) parent = layoutRect(*object.parent_);
  const Layout* l = object.layout();
  if (l == nullptr) return parent;
  float k = canvasScale();
  Vec2 amin{parent.x + parent.w * l->anchorMin.x, parent.y + parent.h * l->anchorMin.y};
  Vec2 amax{parent.x + parent.w * l->anchorMax.x, parent.y + parent.h * l->anchorMax.y};
  Vec3 sc = object.localScale();
  // Equal anchors give a fixed size, and anchors apart stretch with the parent. On 1280 by 720,
  // with anchors and pivot at 0.5, size 200 by 100, scale 1 and position (0, 50), the pivot falls
  // on (640, 410) and the rectangle is (540, 360, 200, 100).
  float w = (amax.x - amin.x + l->sizeDelta.x * k) * sc.x;
  float h = (amax.y - amin.y + l->sizeDelta.y * k) * sc.y;
  Vec2 pivot{amin.x + (amax.x - amin.x) * l->pivot.x + l->anchoredPosition.x * k,
             amin.y + (amax.y - amin.y) * l->pivot.y + l->anchoredPosition.y * k};
  return {pivot.x - w * l->pivot.x, pivot.y - h * l->pivot.y, w, h};
}

std::optional<Vec2> App::screenPointOf(GameObject& object) const {
  // The point has a bottom-left origin, so it must be flipped before it goes to pointerDown().
  // Layout objects answer with their centre, even when that is off the screen.
  if (object.layout()) {
    Rect r = layoutRect(object);
    return Vec2{r.x + r.w / 2, r.y + r.h / 2};
  }
  auto cams = cameras();
  // The highest depth is asked first, and the first camera whose rectangle holds the point
  // decides; if none does, the answer is empty.
  std::sort(cams.begin(), cams.end(), [](Camera* a, Camera* b) { return a->depth > b->depth; });
  for (Camera* c : cams) {
    Vec3 p = c->worldToScreen(object.position());
    if (c->pixelRect().contains({p.x, p.y})) return Vec2{p.x, p.y};
  }
  return std::nullopt;
}

// ---- the outside world ----

// Addresses reach the engine from a settings file a person edits: only web and store
// pages leave the app, whatever a caller passes.
void App::openUrl(const std::string& url) {
  if (std::string why = address::refusal(url, false); !why.empty()) {
    log_.error("App: refused to open an address that " + why);
    return;
  }
  device_.openUrl(url);
}
void App::quit() { device_.quit(); }

void App::httpGet(const std::string& url, std::function<void(const HttpResult&)> done) {
  if (std::string refusal = address::refusal(url, true); !refusal.empty()) {
    // Answered like a failed request, and later, as every completion is.
    std::string why = "refused to fetch an address that " + refusal;
    log_.error("App: " + why);
    // Posted rather than called, so done does not run inside httpGet() and the caller can finish
    // setting up first.
    post([done, why] {
      if (done) done(HttpResult{false, 0, why, ""});
    });
    return;
  }
  auto self = weakSelf();
  network_.httpGet(url, [self, done](const HttpResult& r) {
    // The result is copied into the posted call, so it outlives the network's own and done runs
    // within a frame.
    if (auto a = self.lock())
      (*a)->post([done, r] {
        if (done) done(r);
      });
  });
}

// Gives out the posting wrapper, not the host's own service, so ad answers come back through the
// App's loop.
AdService& App::ads() { return *ads_; }

}  // namespace silabeo
