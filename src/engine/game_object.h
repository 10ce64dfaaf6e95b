// A scene object: name, tag, flags, transform, children, optional parts and components.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/animator.h"
#include "engine/audio_source.h"
#include "engine/camera.h"
#include "engine/component.h"
#include "engine/gesture.h"
#include "engine/math.h"
#include "engine/particle_effect.h"
#include "engine/parts.h"
#include "engine/ref.h"

namespace silabeo {

class App;

class GameObject final : public Trackable {
 public:
  GameObject(App& app, std::string name, std::uint32_t id);
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;
  ~GameObject() override;

  App& app() const { return *app_; }
  std::uint32_t id() const { return id_; }

  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void setTag(const std::string& tag);

  bool activeSelf() const { return active_; }
  // Asked many times a frame, so remembered until the app's tree next changes.
  bool activeInHierarchy() const { return activeSeen_ == *hierarchyChanges_ ? activeThen_ : walkActive(); }
  void setActive(bool active);

  bool visible() const { return visible_; }
  void setVisible(bool v) { visible_ = v; }
  int order() const { return order_; }
  void setOrder(int order) { order_ = order; }

  Vec3 localPosition() const { return localPosition_; }
  void setLocalPosition(Vec3 p) { localPosition_ = p; }
  Vec3 position() const;
  void setPosition(Vec3 world);
  Vec3 localScale() const { return localScale_; }
  void setLocalScale(Vec3 s) { localScale_ = s; }
  Vec3 worldScale() const;

  GameObject* parent() const { return parent_; }
  void setParent(GameObject* parent);
  const std::vector<GameObject*>& children() const { return children_; }
  GameObject* child(std::size_t index) const { return index < children_.size() ? children_[index] : nullptr; }
  int childCount() const { return static_cast<int>(children_.size()); }

  // Optional parts: null when absent; add* creates it (or returns the present one).
  Collider* collider() { return collider_ ? &*collider_ : nullptr; }
  Collider& addCollider(Vec2 size = {1, 1}, bool trigger = false);
  Label* label() { return label_ ? &*label_ : nullptr; }
  Label& addLabel(std::string text = "");
  Sprite* sprite() { return sprite_ ? &*sprite_ : nullptr; }
  Sprite& addSprite(std::string picture, Vec2 size = {1, 1});
  // A sprite drawn as a flat rectangle of one colour, with no picture.
  Sprite& addFill(Color color, Vec2 size = {1, 1});
  Layout* layout() { return layout_ ? &*layout_ : nullptr; }
  Layout& addLayout();
  Camera* camera() { return camera_ ? &*camera_ : nullptr; }
  Camera& addCamera();
  AudioSource* audio() { return audio_ ? &*audio_ : nullptr; }
  AudioSource& addAudio();
  Animator* animator() { return animator_ ? &*animator_ : nullptr; }
  Animator& addAnimator();
  ParticleEffect* particles() { return particles_ ? &*particles_ : nullptr; }
  ParticleEffect& addParticles();

  // Collider flag as the games speak of it: off when absent.
  bool colliderOn() const { return collider_ && collider_->enabled; }
  void setColliderOn(bool on) {
    if (collider_) collider_->enabled = on;
  }

  Gesture& addGesture(GestureKind kind);
  std::vector<Gesture*> gestures(GestureKind kind);
  bool hasGesture(GestureKind kind) const;

  template <class T, class... Args>
  T& addComponent(Args&&... args) {
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *c;
    attach(std::move(c));
    return ref;
  }
  template <class T>
  T* getComponent() const {
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t != nullptr && !c->dead_) return t;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  bool destroyed() const { return destroyed_; }
  bool isTemplate() const { return template_; }

 private:
  friend class App;
  void attach(std::unique_ptr<Component> c);
  void bindParts();
  void copyFrom(const GameObject& other);

  App* app_;  // the run this object lives in; it outlives every object
  std::uint32_t id_;
  std::string name_;
  std::string tag_ = "Untagged";
  bool active_ = true;
  bool visible_ = true;
  bool destroyed_ = false;
  bool template_ = false;  // held as a model: never updated, drawn, hit or found
  bool persistent_ = false;
  int order_ = 0;
  Vec3 localPosition_;
  Vec3 localScale_{1, 1, 1};
  GameObject* parent_ = nullptr;
  std::vector<GameObject*> children_;
  // activeInHierarchy as it was when the app's hierarchy count was activeSeen_ (0: never).
  bool inPartsIndex_ = false;  // listed in the app's withParts_
  bool walkActive() const;
  const std::uint64_t* hierarchyChanges_;  // the app's count of changes to its tree
  mutable std::uint64_t activeSeen_ = 0;
  mutable bool activeThen_ = true;

  std::optional<Collider> collider_;
  std::optional<Label> label_;
  std::optional<Sprite> sprite_;
  std::optional<Layout> layout_;
  std::optional<Camera> camera_;
  std::optional<AudioSource> audio_;
  std::optional<Animator> animator_;
  std::optional<ParticleEffect> particles_;
  std::vector<Gesture> gestures_;
  std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace silabeo
