/*
 * Keeps a node of the scene tree: its place, its active state, and the parts and components hung
 * on it. World position and scale are worked out from the parents on each call, while the active
 * state is cached against a counter in App that setActive, setParent and copyFrom advance. Parts
 * are stored inside the object, so bindParts has to name it as their owner once they are made or
 * copied.
 */
#include "engine/game_object.h"

#include <algorithm>

#include "engine/app.h"

namespace silabeo {

GameObject::GameObject(App& app, std::string name, std::uint32_t id)
    : app_(&app), id_(id), name_(std::move(name)), hierarchyChanges_(&app.hierarchyChanges_) {}

GameObject::~GameObject() = default;

void GameObject::setTag(const std::string& tag) {
  if (tag == tag_) return;
  std::string old = tag_;
  tag_ = tag;
  app_->tagChanged(*this, old);
}

bool GameObject::walkActive() const {
  bool active = true;
  // One inactive ancestor settles the answer, so the climb stops there.
  for (const GameObject* o = this; o != nullptr && active; o = o->parent_) active = o->active_;
  activeSeen_ = app_->hierarchyChanges_;
  activeThen_ = active;
  return active;
}

void GameObject::setActive(bool active) {
  if (active_ == active || destroyed_) return;
  // Under an inactive parent both readings are false, so the flag changes without the app being
  // told.
  bool was = activeInHierarchy();
  active_ = active;
  // Must come before the second reading, which would otherwise return the cached answer and make
  // was equal now.
  ++app_->hierarchyChanges_;
  bool now = activeInHierarchy();
  if (was == now || template_) return;
  if (now)
    app_->activate(*this);
  else
    app_->deactivate(*this);
}

Vec3 GameObject::position() const {
  if (parent_ == nullptr) return localPosition_;
  Vec3 p = parent_->position();
  Vec3 s = parent_->worldScale();
  // A local x of 3 under a parent at 10 with world scale 2 lies at 10 + 3 * 2 = 16.
  return {p.x + localPosition_.x * s.x, p.y + localPosition_.y * s.y, p.z + localPosition_.z * s.z};
}

void GameObject::setPosition(Vec3 world) {
  if (parent_ == nullptr) {
    localPosition_ = world;
    return;
  }
  Vec3 p = parent_->position();
  Vec3 s = parent_->worldScale();
  // An axis the parent scales to zero has no inverse; the local value becomes 0 there. Otherwise
  // this undoes position(): (16 - 10) / 2 = 3.
  auto div = [](float a, float b) { return b == 0 ? 0 : a / b; };
  localPosition_ = {div(world.x - p.x, s.x), div(world.y - p.y, s.y), div(world.z - p.z, s.z)};
}

Vec3 GameObject::worldScale() const {
  Vec3 s = localScale_;
  for (const GameObject* o = parent_; o != nullptr; o = o->parent_) {
    s.x *= o->localScale_.x;
    s.y *= o->localScale_.y;
    s.z *= o->localScale_.z;
  }
  return s;
}

// The local position is kept, so the object may shift in the world under its new parent. Null
// makes it a root.
void GameObject::setParent(GameObject* parent) {
  if (parent == parent_ || parent == this) return;
  for (GameObject* p = parent; p != nullptr; p = p->parent_)
    if (p == this) return;  // never under one's own child
  if (parent_ != nullptr) {
    auto& sib = parent_->children_;
    sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
  }
  parent_ = parent;
  ++app_->hierarchyChanges_;
  if (parent_ != nullptr) parent_->children_.push_back(this);
}

Collider& GameObject::addCollider(Vec2 size, bool trigger) {
  // A collider already present keeps its size and trigger flag; the arguments count only when one
  // is created.
  if (!collider_) collider_ = Collider{true, size, trigger};
  app_->partAdded(*this);
  return *collider_;
}

Label& GameObject::addLabel(std::string text) {
  if (!label_) label_ = Label{};
  label_->text = std::move(text);
  return *label_;
}

Sprite& GameObject::addSprite(std::string picture, Vec2 size) {
  if (!sprite_) sprite_ = Sprite{};
  sprite_->picture = std::move(picture);
  sprite_->size = size;
  // Turns a former fill back into a picture, which is why addFill sets flat after this call.
  sprite_->flat = false;
  return *sprite_;
}

Sprite& GameObject::addFill(Color color, Vec2 size) {
  Sprite& s = addSprite("", size);
  s.color = color;
  s.flat = true;
  return s;
}

Layout& GameObject::addLayout() {
  if (!layout_) layout_ = Layout{};
  return *layout_;
}

Camera& GameObject::addCamera() {
  if (!camera_) camera_.emplace();
  bindParts();
  app_->partAdded(*this);
  return *camera_;
}

AudioSource& GameObject::addAudio() {
  if (!audio_) audio_.emplace();
  bindParts();
  return *audio_;
}

Animator& GameObject::addAnimator() {
  if (!animator_) animator_.emplace();
  bindParts();
  app_->partAdded(*this);
  return *animator_;
}

ParticleEffect& GameObject::addParticles() {
  if (!particles_) particles_.emplace();
  bindParts();
  app_->partAdded(*this);
  return *particles_;
}

void GameObject::bindParts() {
  if (camera_) camera_->owner_ = this;
  if (audio_) {
    audio_->owner_ = this;
    audio_->voice_ = 0;
  }
  if (animator_) animator_->owner_ = this;
  if (particles_) {
    particles_->owner_ = this;
    particles_->seed_ ^= id_ * 2654435761u;
  }
}

Gesture& GameObject::addGesture(GestureKind kind) {
  gestures_.emplace_back(kind);
  return gestures_.back();
}

std::vector<Gesture*> GameObject::gestures(GestureKind kind) {
  std::vector<Gesture*> out;
  for (auto& g : gestures_)
    if (g.kind() == kind) out.push_back(&g);
  return out;
}

bool GameObject::hasGesture(GestureKind kind) const {
  return std::any_of(gestures_.begin(), gestures_.end(), [&](const Gesture& g) { return g.kind() == kind; });
}

void GameObject::attach(std::unique_ptr<Component> c) {
  c->owner_ = this;
  // Taken before the move empties c; the app hears of the component only once it is owned and
  // stored.
  Component& ref = *c;
  components_.push_back(std::move(c));
  app_->componentAttached(ref);
}

// Name, tag, id, parent, children and components are not copied here.
void GameObject::copyFrom(const GameObject& o) {
  active_ = o.active_;
  // active_ was written directly, so cached answers must be made stale by hand.
  ++app_->hierarchyChanges_;
  visible_ = o.visible_;
  order_ = o.order_;
  localPosition_ = o.localPosition_;
  localScale_ = o.localScale_;
  collider_ = o.collider_;
  label_ = o.label_;
  sprite_ = o.sprite_;
  layout_ = o.layout_;
  camera_ = o.camera_;
  audio_ = o.audio_;
  animator_ = o.animator_;
  particles_ = o.particles_;
  if (particles_) particles_->stop();
  if (collider_ || camera_ || animator_ || particles_) app_->partAdded(*this);
  gestures_ = o.gestures_;
  bindParts();
}

}  // namespace silabeo
